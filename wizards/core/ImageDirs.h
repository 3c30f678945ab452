#pragma once
// The Image wizard's list of the folders where the user last picked pictures, most recent first,
// kept under the keys "ImageDir1" to "ImageDir4" of section "LastDirectory" ("empty" for none).
#include <QString>
#include <QStringList>

constexpr int IMAGE_DIR_COUNT = 4;

// The folders stored under ImageDir1 to ImageDir4, in order, leaving out "empty" and empty values.
QStringList ReadImageDirs();
// The folder stored under ImageDir1; empty when it holds "empty" or nothing.
QString ReadFirstImageDir();
// strDir in front, every entry exactly equal to it (with case) dropped, at most four entries.
QStringList AddImageDir(const QStringList &listDirs, const QString &strDir);
// The first four entries to ImageDir1..; an empty entry is written as "empty"; keys beyond the
// entries are left as they are.
void SaveImageDirs(const QStringList &listDirs);
