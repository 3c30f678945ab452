#pragma once
// One row of the List bar: an entry of the shown folder as it was read from disk. The type
// description and the icon name are looked up only when the row is first shown or sorted by type.
#include <QDateTime>
#include <QString>

struct CFileListEntry
{
    QString m_strName;
    bool m_bFolder = false;
    qint64 m_nSize = 0;
    QDateTime m_mtime;
    // Filled on demand by the list's model ("" until then).
    QString m_strType;
    QString m_strIconName;
    bool m_bTypeKnown = false;
};
