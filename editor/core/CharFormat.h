#pragma once

#include <QString>
#include <QtGlobal>

// A character format as the font bar sends it to the editor views: the face,
// the height, or both, as the mask says. The face name is kept whole, however
// long it is.
struct CCharFormat
{
    enum : quint32 { CFM_FACE = 0x20000000, CFM_SIZE = 0x80000000 };

    quint32 m_dwMask = 0;
    int m_yHeight = 0; // twips (1/20 point)
    QString m_strFaceName;
};

// Notification codes of the font bar.
enum EFontBarCode : int {
    FontBarApplyFormat = 4096, // apply the format to the whole text and make it the default
    FontBarGetDefault = 4097,  // fill in the view's default format
    FontBarReturn = -4,        // Enter or Escape in the bar (NM_RETURN)
};
