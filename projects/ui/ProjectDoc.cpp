/*
 * Connects a project file to the project tree and carries the wizard's answers through to a new
 * project on disk. Opening loads the bytes first, so a file that cannot be read leaves the tree as
 * it was. CreateProject checks the name, makes the folder, makes and opens the project file, and
 * copies the additional files last, so that nothing is copied for a project that did not open.
 */
#include "projects/ui/ProjectDoc.h"
#include "base/FileBytes.h"
#include "base/FileName.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/core/ProjectPaths.h"
#include "projects/core/RecentProjects.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectFilesCopy.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "projects/ui/ProjectWizSheet.h"

#include <QDir>
#include <QFileInfo>

bool CProjectDoc::OnOpenDocument(const QString &strPath)
{
    if (!LoadFile(strPath))
        return false;
    if (CProjectBar *pBar = CProjectBar::Get()) {
        // SetProjectFile has to come first: RebuildTree makes the root from the name and folder
        // stored by it.
        pBar->ProjectTree()->SetProjectFile(strPath);
        pBar->ProjectTree()->RebuildTree();
    }
    return true;
}

void CProjectDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    // The recent-project list takes the path whatever bAddToMRU says; the flag goes just to the
    // base class.
    RecentProjects::Add(strPath);
    CEditorDoc::SetPathName(strPath, bAddToMRU);
}

bool CProjectDoc::CreateProjectDirectory(const QString &strDir, const QString &)
{
    // A folder that is already there counts as success, so a project can be made around existing
    // files.
    if (CFileName::IsFolder(strDir) || CFileName::ChainCreateDirectory(strDir))
        return true;
    CPrompt::MessageBox(QStringLiteral("Create Project failed."));
    return false;
}

bool CProjectDoc::CreateProjectFile(const QString &strDir, const QString &strName)
{
    const QString strFile = strDir + QLatin1Char('/') + strName + QStringLiteral(".qvp");
    QString strError;
    // An existing project file is kept and opened as it is. A new one holds its name and CR LF:
    // "Shop" in /p/Shop gives /p/Shop/Shop.qvp with the 6 bytes "Shop\r\n".
    if (CFileName::Exist(strFile)) {
        if (CAppState *pState = AppState())
            pState->SetProjectPath(strFile);
    } else if (!FileBytes::ReplaceFile(strFile, strName.toLocal8Bit() + "\r\n", &strError)) {
        CPrompt::MessageBox(QStringLiteral("Create Project failed.\n") + strError, QMessageBox::Ok,
                            QMessageBox::Warning);
        return false;
    }
    if (ProjectCommands::OpenProject(strFile))
        return true;
    CPrompt::MessageBox(QStringLiteral("%1 was not opened as the project; no files were copied into its folder.")
                            .arg(QDir::toNativeSeparators(strFile)),
                        QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

// CreateProject empties the tree before it shows the wizard, so a failed step calls this to fill
// it again from the document that is still open.
void CProjectDoc::ShowOpenProjectInTree()
{
    CProjectBar *pBar = CProjectBar::Get();
    if (!pBar)
        return;
    CProjectDoc *pOpen = ProjectCommands::FirstProjectDoc();
    if (pOpen && !pOpen->GetPathName().isEmpty()) {
        pBar->ProjectTree()->SetProjectFile(pOpen->GetPathName());
        pBar->ProjectTree()->RebuildTree();
    } else {
        pBar->ProjectTree()->ResetToNoProject();
    }
}

void CProjectDoc::CreateProject()
{
    if (CProjectBar *pBar = CProjectBar::Get())
        pBar->ProjectTree()->RemoveAllItems();
    CProjectWizSheet sheet;
    if (CPrompt::Exec(sheet) != QDialog::Accepted)
        return;
    const QString strName = sheet.m_strProjectName;
    // The name is that of one folder and of its project file (an empty one makes the parent folder
    // the project).
    QString strProblem;
    // The folder name and the file name differ by ".qvp", so one may pass the check and the other
    // not. The second check is skipped when the first found a problem, which keeps the first
    // message.
    if (!strName.isEmpty())
        strProblem = CShellFileOps::CheckNewName(strName);
    if (!strName.isEmpty() && strProblem.isEmpty())
        strProblem = CShellFileOps::CheckNewName(strName + QStringLiteral(".qvp"));
    if (!strProblem.isEmpty()) {
        CPrompt::MessageBox(QStringLiteral("Create Project failed.\n") + strProblem, QMessageBox::Ok,
                            QMessageBox::Warning);
        ShowOpenProjectInTree();
        return;
    }
    // The two steps below run in this order because the project file is written into the folder; a
    // folder that fails stops the file step.
    const QString strDir = ProjectPaths::JoinDir(sheet.m_strParentDir, strName);
    // After a failure the tree shows the project that is open, or none; its message has been shown.
    if (!CreateProjectDirectory(strDir, strName) || !CreateProjectFile(strDir, strName)) {
        ShowOpenProjectInTree();
        return;
    }
    // OpenProject has closed the earlier project documents, which can include the one this method
    // runs on. From here on the code uses locals and no members of the document.
    CProjectFilesCopy copy;
    const bool bCopied = copy.Run(CMDIFrameWnd::Get(), sheet.m_strAdditionalFiles, strDir);
    CPrompt::MessageBox(strName + (bCopied ? QStringLiteral(" project directory successfully created.")
                                           : QStringLiteral(" project directory copy canceled!") + copy.Report()),
                        QMessageBox::Ok, QMessageBox::Information);
}
