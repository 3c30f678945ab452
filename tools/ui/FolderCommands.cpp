// The folder codes of Run console process.
#include "frame/Prompt.h"
#include "panes/ui/ListBar.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "tools/core/FolderRenames.h"
#include "tools/ui/AddExtFilterDlg.h"
#include "tools/ui/ChangeExtDlg.h"
#include "tools/ui/EncryptNameDlg.h"
#include "tools/ui/ToolCommands.h"
#include "tools/ui/WorkProgress.h"

#include <QFileInfo>

bool ToolCommands::ChangeExtensions(const QString &strFolder)
{
    CChangeExtDlg dlg(CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;
    FolderRenames::CExtensionChange change;
    {
        CWorkProgress progress(QStringLiteral("Changing file extensions..."));
        change = FolderRenames::ChangeExtensions(strFolder, dlg.m_strFrom, dlg.m_strTo, progress.Function());
    }
    if (!change.Succeeded()) {
        CPrompt::MessageBox(QStringLiteral("File operation failed!\n") + change.Summary());
        return false;
    }
    return true;
}

void ToolCommands::EncryptFileNames()
{
    if (CPrompt::MessageBox(QStringLiteral("Are you sure you want to encrypt the all filenames in this directory?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Question) != QMessageBox::Yes)
        return;
    CEncryptNameDlg dlg(CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    CProjectBar *pBar = CProjectBar::Get();
    const QString strPath = pBar ? pBar->GetCurrentSelectedPath() : QString();
    if (strPath.isEmpty() || !QFileInfo(strPath).isDir())
        return;
    bool bDone = false;
    {
        CWorkProgress progress(QStringLiteral("Encrypting file names..."));
        bDone = FolderRenames::ScrambleNames(strPath, dlg.m_nValue, progress.Function());
    }
    if (!bDone)
        return;
    // The tree reads the folder's new names when it is opened again.
    if (pBar->CurrentTab() == CProjectBar::ProjectTab && pBar->ProjectTree())
        pBar->ProjectTree()->CollapseSelectedFolder();
    CPrompt::MessageBox(QStringLiteral("Dir Cmd completed OK"), QMessageBox::Ok, QMessageBox::Information);
}

void ToolCommands::AddExtensionFilter()
{
    CAddExtFilterDlg dlg(CPrompt::Parent());
    if (CPrompt::Exec(dlg) == QDialog::Accepted)
        if (CListBar *pBar = CListBar::Get())
            pBar->SetExtraBrowseExt(dlg.m_strExt);
}
