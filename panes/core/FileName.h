#pragma once
// File and shell helpers over Qt's file classes: tests on paths, sizes, folders and the trash.
#include <QDateTime>
#include <QString>

class CFileName
{
public:
    static bool IsFolder(const QString &strPath);
    static bool IsFile(const QString &strPath);
    static bool Exist(const QString &strPath);
    // The folder of a path (the working folder of a program started on it).
    static QString GetRoot(const QString &strPath);
    // Size in bytes; 0 for a name that is not an existing file.
    static qint64 GetFileSize(const QString &strPath);
    static QDateTime GetLastWriteTime(const QString &strPath);
    // An existing local regular file, or an http, https or file address.
    static bool IsBrowsable(const QString &strPathOrUrl);
    static bool CreateNewDirectory(const QString &strPath);
    static bool ChainCreateDirectory(const QString &strPath);
    // Moves a file or folder to the desktop trash; false when the trash cannot take it.
    static bool MoveToTrash(const QString &strPath);
    // Whether the desktop trash works for files in the user's home.
    static bool TrashAvailable();
};
