#pragma once
// One row of the List bar: an entry of the shown folder as it was read from disk. Size and time,
// the type description and the icon name are looked up only when the row is first shown or the
// rows are sorted by them.
#include <QByteArray>
#include <QString>

struct CFileListEntry
{
    // The name as shown and handled (escaped when it is not valid UTF-8, NativeName::Shown) and as
    // the folder holds it.
    QString m_strName;
    QByteArray m_nativeName;
    bool m_bFolder = false;
    // Filled by FileListRules::ReadStatus.
    qint64 m_nSize = 0;
    qint64 m_nModified = 0; // last change, milliseconds since 1970 (UTC)
    bool m_bStatusKnown = false;
    // Filled on demand by the list's model ("" until then).
    QString m_strType;
    QString m_strIconName;
    bool m_bTypeKnown = false;
};
