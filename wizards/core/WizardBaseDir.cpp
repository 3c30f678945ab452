/*
 * Picks one folder from the editor, tree and project paths; an active HTML view wins even when its
 * path gives an empty folder.
 */
#include "wizards/core/WizardBaseDir.h"

#include "base/PathRules.h"

QString FolderOfPath(const QString &strPath)
{
    QString strFolder = PathRules::FolderWithSlash(strPath);
    // "/site/a.html" gives "/site", but the root's lone slash must stay.
    if (strFolder.size() > 1)
        strFolder.chop(1);
    return strFolder;
}

QString WizardBaseDir(bool bHtmlViewActive, const QString &strFirstHtmlPath, const QString &strSelectedTreePath,
                      const QString &strProjectPath)
{
    if (bHtmlViewActive)
        return FolderOfPath(strFirstHtmlPath);
    if (strSelectedTreePath.isEmpty())
        return strProjectPath;
    return FolderOfPath(strSelectedTreePath);
}
