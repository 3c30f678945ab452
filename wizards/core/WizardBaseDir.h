#pragma once
// The folder against which the wizards make file links and start their browse dialogs.
#include <QString>

// A file's folder: its path up to, not including, the last "/" ("/" for a file in the root folder,
// empty for a path without "/", such as that of a page never saved).
QString FolderOfPath(const QString &strPath);

// The base directory. While an HTML editor view is active: the folder of the earliest-opened HTML
// page still open (strFirstHtmlPath, empty when none is open), which need not be the active page.
// Otherwise: the folder of the item last selected in a tree, or, when none was selected, the path of
// the project file last opened, as it is (empty when no project was opened).
QString WizardBaseDir(bool bHtmlViewActive, const QString &strFirstHtmlPath, const QString &strSelectedTreePath,
                      const QString &strProjectPath);
