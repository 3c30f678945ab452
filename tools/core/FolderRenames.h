#pragma once
// Folder-wide renames of the console codes, on the regular files directly in one folder (no
// sub-folders, no recursion). Names are handled as bytes, so any name a folder holds is kept intact,
// and no rename ever replaces an entry.
#include <QByteArray>
#include <QString>

namespace FolderRenames {
// Renames every regular file whose name ends in strFrom (compared without regard to case) to the
// rest of its name followed by strTo. A file whose new name exists, or was given to an earlier file
// of this run, is skipped. False when anything was skipped or failed, when strFrom is empty, when
// strTo holds "/" or when the folder is empty or cannot be read; the rest is renamed anyway.
bool ChangeExtensions(const QString &strFolder, const QString &strFrom, const QString &strTo);

// The name scrambled by nShift: in the part before the last "." (a name's leading dot counts as its
// extension's), letters move nShift places within their case and digits nShift places (wrapping
// round); other bytes stay. ScrambledName(ScrambledName(n, s), -s) == n.
QByteArray ScrambledName(const QByteArray &name, int nShift);

// Scrambles the names of the regular files in the folder, all or nothing: every file moves to a
// unique temporary name first, then to its new name. A new name held by an entry that stays (a
// sub-folder, a link) keeps that file, and any file whose new name is that file's, where they are.
// Any failure renames everything back and gives false.
bool ScrambleNames(const QString &strFolder, int nShift);
} // namespace FolderRenames
