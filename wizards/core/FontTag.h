#pragma once
// The Font wizard's text: a BASEFONT tag, a FONT element around a text, or the inside of a FONT tag
// that the user is writing by hand.
#include <QString>

struct CFontTagOptions
{
    bool m_bBaseFont = false;  // 1080 "Basefont"
    bool m_bInsideTag = false; // 1081 "Inside another tag"
    QString m_strFace;         // 1105
    QString m_strBaseFontSize; // 1079 "Basefont Size"
    QString m_strSize;         // 1075
    QString m_strColor;        // 1076
    QString m_strText;         // 1082
};

QString BuildFontTag(const CFontTagOptions &opt);

// The Face field after choosing strFace in the font dialog: the name alone, or the field's list of
// alternative faces with ", " and the name appended.
QString AppendFaceName(const QString &strField, const QString &strFace);
