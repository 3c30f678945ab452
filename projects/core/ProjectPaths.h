#pragma once
// How a project's names and folders follow from paths. A project is a folder holding a project file
// (".qvp"); the file's path alone defines the project.
#include <QString>
#include <QStringList>

namespace ProjectPaths {
// The folder of the project file: the path up to its last "/".
QString ProjectDirOf(const QString &strProjectFile);
// The project's name: the path cut before its last ".", then the part after its last "/". A dot in
// a folder name counts too ("/w/my.site/proj" gives "my"), as stored projects rely on.
QString ProjectNameOf(const QString &strProjectFile);
// The parent folder and the name joined with one "/".
QString JoinDir(const QString &strParent, const QString &strName);
// The project file a new project gets: <parent>/<name>/<name>.qvp.
QString NewProjectFile(const QString &strParent, const QString &strName);
// Project Save As: the folder made for the chosen file, the chosen path up to the last "." of its
// file-name part ("/w/a.b/New.qvp" gives "/w/a.b/New"); empty when the file name has no ".".
QString SaveAsFolderOf(const QString &strChosen);
// The file title of a path: its file name without the extension.
QString FileTitleOf(const QString &strPath);
// A chosen file name that holds a wildcard is no file name (the dialogs' pre-filled pattern).
bool IsWildcardName(const QString &strPath);
} // namespace ProjectPaths
