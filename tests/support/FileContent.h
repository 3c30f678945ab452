#pragma once
// A file's bytes, read or written in one step, for tests of what the program leaves on disk.
#include <QDir>
#include <QFile>
#include <QStringList>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray FileContent(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool PutFileContent(const QString &strPath, const QByteArray &data)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Every name in the folder, hidden ones included, sorted.
inline QStringList FolderEntries(const QString &strDir)
{
    return QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
