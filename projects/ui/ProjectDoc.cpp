#include "projects/ui/ProjectDoc.h"
#include "app/core/FileBytes.h"
#include "app/core/FileName.h"
#include "app/frame/AppState.h"
#include "app/frame/MDIFrameWnd.h"
#include "app/frame/Prompt.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/core/ProjectPaths.h"
#include "projects/core/RecentProjects.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "projects/ui/ProjectWizSheet.h"

#include <QFileInfo>

bool CProjectDoc::OnOpenDocument(const QString &strPath)
{
    if (!LoadFile(strPath))
        return false;
    if (CProjectBar *pBar = CProjectBar::Get()) {
        pBar->ProjectTree()->SetProjectFile(strPath);
        pBar->ProjectTree()->RebuildTree();
    }
    return true;
}

void CProjectDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    RecentProjects::Add(strPath);
    CEditorDoc::SetPathName(strPath, bAddToMRU);
}

bool CProjectDoc::CreateProjectDirectory(const QString &strDir, const QString &)
{
    if (CFileName::IsFolder(strDir) || CFileName::ChainCreateDirectory(strDir))
        return true;
    CPrompt::MessageBox(QStringLiteral("Create Project failed."));
    return false;
}

bool CProjectDoc::CreateProjectFile(const QString &strDir, const QString &strName)
{
    const QString strFile = strDir + QLatin1Char('/') + strName + QStringLiteral(".qvp");
    if (CFileName::Exist(strFile)) {
        if (CAppState *pState = AppState())
            pState->m_strProjectPath = strFile;
        ProjectCommands::OpenProject(strFile);
        return true;
    }
    QString strError;
    if (!FileBytes::ReplaceFile(strFile, strName.toLocal8Bit() + "\r\n", &strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return true;
    }
    ProjectCommands::OpenProject(strFile);
    return true;
}

void CProjectDoc::CreateProject()
{
    if (CProjectBar *pBar = CProjectBar::Get())
        pBar->ProjectTree()->RemoveAllItems();
    CProjectWizSheet sheet;
    if (CPrompt::Exec(sheet) != QDialog::Accepted)
        return;
    const QString strName = sheet.m_strProjectName;
    const QString strDir = ProjectPaths::JoinDir(sheet.m_strParentDir, strName);
    if (!CreateProjectDirectory(strDir, strName))
        return;
    CreateProjectFile(strDir, strName);
    // The additional files: a folder gives its content, a file itself.
    const QString strFrom = sheet.m_strAdditionalFiles;
    const bool bCopied =
        QFileInfo(strFrom).isDir()
            ? CShellFileOps::ShellCopyFolderContent(CMDIFrameWnd::Get(), strFrom, strDir)
            : CShellFileOps::ShellCopyFiles(CMDIFrameWnd::Get(), strFrom.isEmpty() ? QStringList() : QStringList(strFrom),
                                            strDir);
    CPrompt::MessageBox(strName + (bCopied ? QStringLiteral(" project directory successfully created.")
                                           : QStringLiteral(" project directory copy canceled!")),
                        QMessageBox::Ok, QMessageBox::Information);
}
