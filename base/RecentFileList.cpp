/*
 * Keeps a bounded list of paths in memory, newest first, and copies it from and to numbered keys
 * of a settings store. Add and Remove change only the memory; the caller must run WriteList to
 * keep the result.
 */
#include "base/RecentFileList.h"
#include "base/ProfileStore.h"

#include <QDir>
#include <QFileInfo>

CRecentFileList::CRecentFileList(const QString &strSection, const QString &strEntryFormat, int nSize)
    : m_strSection(strSection), m_strEntryFormat(strEntryFormat), m_nSize(nSize)
{
}

QString CRecentFileList::EntryKey(int nIndex) const
{
    QString strKey = m_strEntryFormat;
    // Index 0 with the format "File%d" gives "File1".
    return strKey.replace(QStringLiteral("%d"), QString::number(nIndex + 1));
}

QString CRecentFileList::NormalizePath(const QString &strPath)
{
    if (strPath.isEmpty())
        return strPath;
    return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

QString CRecentFileList::ComparablePath(const QString &strPath)
{
    const QString strCanonical = strPath.isEmpty() ? QString() : QFileInfo(strPath).canonicalFilePath();
    return strCanonical.isEmpty() ? NormalizePath(strPath) : strCanonical;
}

void CRecentFileList::ReadList(const CProfileStore &store)
{
    m_listFiles.clear();
    for (int i = 0; i < m_nSize; ++i) {
        // Gaps close up: with only File1 and File3 stored the list has two entries, and the next
        // WriteList stores them as File1 and File2 and removes File3.
        const QString strPath = store.GetProfileString(m_strSection, EntryKey(i));
        if (!strPath.isEmpty())
            m_listFiles.append(strPath);
    }
}

void CRecentFileList::WriteList(CProfileStore &store) const
{
    for (int i = 0; i < m_nSize; ++i) {
        if (i < m_listFiles.size())
            store.WriteProfileString(m_strSection, EntryKey(i), m_listFiles[i]);
        else if (store.HasKey(m_strSection, EntryKey(i)))
            store.RemoveKey(m_strSection, EntryKey(i));
    }
}

void CRecentFileList::Add(const QString &strPath)
{
    const QString strNew = NormalizePath(strPath);
    if (strNew.isEmpty())
        return;
    const QString strSame = ComparablePath(strNew);
    // Runs from the end, so that a removal does not shift entries still to be compared. Dropping
    // the same file first makes adding it again a move to the front.
    for (int i = m_listFiles.size() - 1; i >= 0; --i)
        if (ComparablePath(m_listFiles[i]) == strSame)
            m_listFiles.removeAt(i);
    m_listFiles.prepend(strNew);
    while (m_listFiles.size() > m_nSize)
        m_listFiles.removeLast();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_listFiles.size())
        m_listFiles.removeAt(nIndex);
}
