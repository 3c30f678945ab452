#pragma once
// The names and paths of the file operations: which new names can be used, how a name is shown in a
// message, the free name that a Rename answer picks, and the paths of a folder's entries. A path
// always names itself: "folder/*" is the entry named "*", never the whole folder.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace FileOpNames {
// The name as messages show it: line breaks, tabs and other control characters escaped ("\n",
// "\t", "\x1b") so that a message keeps its lines.
QString Shown(const QString &strName);
// Why the name cannot be given to a file or folder, or empty when it can: empty, "." and "..",
// names holding "/" or NUL, names over 255 bytes.
QString CheckNewName(const QString &strName);
// "name (n).ext" for a file ("name (n)" when it has no extension or starts with its only dot),
// "name (n)" for a folder.
QByteArray NumberedName(const QByteArray &name, int nNumber, bool bFolder);
// The native form of a source or target path: without a trailing "/" (the root stays "/").
QByteArray NativePath(const QString &strPath);
// The native forms of the source paths.
QList<QByteArray> NativePaths(const QStringList &listFrom);
// Every entry of the folder (dot entries too, "." and ".." never), as paths. A folder that cannot
// be read gives none and adds "<folder>: <reason>" to *plistErrors.
QList<QByteArray> FolderEntries(const QString &strFolder, QStringList *plistErrors);
} // namespace FileOpNames
