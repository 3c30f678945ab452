#pragma once
// Renaming a file or folder within its folder, checked before anything is called: the new name must
// be usable (FileOpNames::CheckNewName) and must not name an existing entry, except the same file
// under another case (a file system that ignores case). The rename itself never replaces. A path
// holding a name shown escaped (not valid UTF-8, NativeName) is refused.
#include <QString>

namespace FileRename {
// strTo is the full new path in strFrom's folder; a "/" after that folder makes the name unusable.
// False with the message in *pstrError when nothing was renamed.
bool Rename(const QString &strFrom, const QString &strTo, QString *pstrError);
} // namespace FileRename
