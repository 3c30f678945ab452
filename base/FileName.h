#pragma once
// File and shell helpers over Qt's file classes: tests on paths, sizes, folders and the trash.
#include <QDateTime>
#include <QString>

// A file's status record: what the panes show and test.
struct CFileStatus
{
    QDateTime m_mtime;
    qint64 m_nSize = 0;
    bool m_bFolder = false;
    bool m_bReadOnly = false;
};

class CFileName
{
public:
    explicit CFileName(const QString &strName = QString()) : m_strName(strName) {}
    // Whether the name this object was made with exists.
    bool Exist() const { return Exist(m_strName); }

    static bool IsFolder(const QString &strPath);
    static bool IsFile(const QString &strPath);
    static bool Exist(const QString &strPath);
    // The folder of a path (the working folder of a program started on it).
    static QString GetRoot(const QString &strPath);
    // Size in bytes; 0 for a name that is not an existing file.
    static qint64 GetFileSize(const QString &strPath);
    static QDateTime GetLastWriteTime(const QString &strPath);
    // False when nothing of that name exists.
    static bool GetFileStatus(const QString &strPath, CFileStatus *pStatus);
    // A file whose content type is text (by its name, then by its first bytes).
    static bool IsTextFile(const QString &strName);
    // An existing local regular file, or an http, https or file address.
    static bool IsBrowsable(const QString &strPathOrUrl);
    static bool CreateNewDirectory(const QString &strPath);
    static bool ChainCreateDirectory(const QString &strPath);
    // Moves a file or folder to the desktop trash; false when the trash cannot take it.
    static bool MoveToTrash(const QString &strPath);
    // Whether the desktop trash works for files in the user's home.
    static bool TrashAvailable();

private:
    QString m_strName;
};
