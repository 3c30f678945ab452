#pragma once
// The folder trees' rules on paths and names: which folders a tree lists and in what order, which
// mounted volumes it shows at the top, and how a typed path leads to a folder of the tree. Paths
// are split and joined on "/" only.
#include <QString>
#include <QStringList>

namespace FolderTreeRules {
// The order of folder names: without regard to case; names that differ only in case, upper case
// first.
bool FolderNameLess(const QString &strA, const QString &strB);
// The names of the folders in strFolder (links to folders count), dot folders left out, in the
// order above, as the program shows them (NativeName::Shown). Empty when the folder cannot be read.
QStringList SubFolderNames(const QString &strFolder);
// A mount point the user mounted or plugged in: below /media, /run/media or /mnt.
bool IsUserVolume(const QString &strMountPoint);
// "~" and "~/..." with the home folder put in; any other text as it is.
QString ExpandTilde(const QString &strText, const QString &strHome);
// The folder itself when it exists, else its nearest existing parent ("/" at the last). A relative
// path is taken from the working folder. Empty for an empty text.
QString NearestExistingFolder(const QString &strPath);
// strName inside strFolder.
QString ChildPath(const QString &strFolder, const QString &strName);
// Whether strPath is strFolder or lies inside it.
bool IsSameOrBelow(const QString &strPath, const QString &strFolder);
// The names leading from strFolder down to strPath, which lies inside it (none for the folder
// itself).
QStringList NamesBelow(const QString &strPath, const QString &strFolder);
// strPath after the folder or file strOld was renamed to strNew: the same place below strNew when
// it lay below strOld, else unchanged.
QString MovedPath(const QString &strPath, const QString &strOld, const QString &strNew);
// Changes strPath (compared cleaned) to where it is after strOld was renamed to strNew; true when
// it lay at or below strOld.
bool FollowRename(QString &strPath, const QString &strOld, const QString &strNew);
} // namespace FolderTreeRules
