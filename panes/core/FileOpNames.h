#pragma once
// The names and paths of the file operations: which new names can be used, how a name is shown in a
// message, the free name that a Rename answer picks, and the source and target forms the callers
// pass ("folder/*.*" and "folder/*" stand for every entry of the folder).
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
// A target folder as callers pass it: "folder/*.*", "folder/*" and "folder/" all name the folder.
QByteArray TargetFolder(const QString &strTo);
// The sources with each "folder/*.*" or "folder/*" replaced by every entry of the folder (dot
// entries too, "." and ".." never). A folder that cannot be read adds "<folder>: <reason>" to
// *plistErrors.
QList<QByteArray> ExpandSources(const QStringList &listFrom, QStringList *plistErrors);
} // namespace FileOpNames
