// The Perl commands.
#include "frame/CmdTarget.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/TarnbeckView.h"
#include "tools/core/PerlCommand.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/PerlArgsDlg.h"
#include "tools/ui/PerlPathDlg.h"
#include "tools/ui/ToolCommands.h"
#include "tools/ui/ToolSettings.h"

namespace {
// The active editor's path as the enable rule of the Perl command last saw it: the script it runs.
QString g_strPerlScript;

// Compares the text from the last dot on, in lower case: "Tool.PM" gives ".pm" and matches,
// "a.pl.txt" gives ".txt" and does not. A path without a dot gives an empty extension and is
// refused.
bool IsPerlFile(const QString &strPath)
{
    const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.'));
    const QString strExt = nDot < 0 ? QString() : strPath.mid(nDot).toLower();
    return strExt == QLatin1String(".pl") || strExt == QLatin1String(".pll") || strExt == QLatin1String(".prl") ||
           strExt == QLatin1String(".pm");
}
} // namespace

void ToolCommands::EditPerlPath()
{
    CPerlPathDlg dlg(CPrompt::Parent());
    // The dialog fills m_strPath in accept(), so it is read only after OK; a cancel leaves the
    // stored setting alone.
    if (CPrompt::Exec(dlg) == QDialog::Accepted)
        ToolSettings::SetPerlPath(dlg.m_strPath);
}

void ToolCommands::UpdatePerlRun(CCmdUI &ui)
{
    const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain || !pMain->MDIGetActive()) {
        ui.Enable(false);
        return;
    }
    const auto *pView = dynamic_cast<CTarnbeckView *>(pMain->GetActiveView());
    const QString strPath = pView && pView->GetDocument() ? pView->GetDocument()->GetPathName() : QString();
    ui.Enable(pView && IsPerlFile(strPath));
    g_strPerlScript = strPath;
}

QString ToolCommands::PerlScript()
{
    return g_strPerlScript;
}

void ToolCommands::SetPerlScript(const QString &strPath)
{
    g_strPerlScript = strPath;
}

void ToolCommands::RunPerlScript()
{
    const QString strScript = g_strPerlScript;
    if (strScript.isEmpty())
        return;
    const QString strPerl = ToolSettings::PerlPath();
    if (strPerl.isEmpty()) {
        CPrompt::MessageBox(QStringLiteral(
            "You must first set the PERL path. Close all Tarnbeck files, then the \"Settings\" menu item will be "
            "available. From the main menu bar of Tarnbeck, under \"Settings\",\" Perl Path\" enter the full path "
            "to perl.exe"));
        return;
    }
    CPerlArgsDlg dlg(strPerl, CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    CPerlRun run;
    run.m_strPerl = strPerl;
    run.m_strSwitches = dlg.m_strSwitches;
    run.m_strScript = strScript;
    run.m_strWorkFile = dlg.m_strWorkFile;
    run.m_strOutputFile = dlg.m_strOutputFile;
    run.m_strBaseDir = ConsoleRunner::WorkFolder();
    CToolCommand command;
    QString strError;
    if (!PerlCommand::Build(run, &command, &strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    ConsoleRunner::RunWithConsoleRunner(command);
}
