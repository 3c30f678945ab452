#pragma once
// A most-recent-first list of file paths kept in the settings store under one section, with entry
// keys made from a format such as "File%d" or "Project%d" (1-based). Paths are compared with case
// (ComparablePath): on Linux /s/Index.html and /s/index.html are two files.
#include <QString>
#include <QStringList>

class CProfileStore;

class CRecentFileList
{
public:
    CRecentFileList(const QString &strSection, const QString &strEntryFormat, int nSize);

    void ReadList(const CProfileStore &store);
    void WriteList(CProfileStore &store) const;
    void Add(const QString &strPath);
    void Remove(int nIndex);
    QString operator[](int nIndex) const { return nIndex < m_listFiles.size() ? m_listFiles[nIndex] : QString(); }
    const QStringList &Files() const { return m_listFiles; }

    // Absolute and clean, with its case: the form a path is stored and shown in.
    static QString NormalizePath(const QString &strPath);
    // The form two paths are compared in: the canonical path of an existing file (links and "."
    // resolved), else the normalised path. Case counts.
    static QString ComparablePath(const QString &strPath);

private:
    QString EntryKey(int nIndex) const;

    QString m_strSection;
    QString m_strEntryFormat;
    int m_nSize;
    QStringList m_listFiles;
};
