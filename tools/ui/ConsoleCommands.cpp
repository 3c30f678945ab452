// Run console process and Open console window.
#include "frame/AppState.h"
#include "frame/Prompt.h"
#include "tools/core/ConsoleCommand.h"
#include "tools/core/TerminalChoice.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/RunConsoleDlg.h"
#include "tools/ui/ToolCommands.h"

#include <QDir>
#include <QProcess>

void ToolCommands::RunConsoleCommand()
{
    CRunConsoleDlg dlg(CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    if (dlg.m_strExecutable.isEmpty() && dlg.m_strParameters.isEmpty())
        return;
    switch (ToolCommand::LeadingNumber(dlg.m_strParameters)) {
    case 101:
        if (!ChangeExtensions(AppState() ? AppState()->GetSelectedTreePath() : QString()))
            CPrompt::MessageBox(QStringLiteral("Problem, Proceedure un-successful."));
        return;
    case 102: EncryptFileNames(); return;
    case 103: AddExtensionFilter(); return;
    default: break;
    }
    CToolCommand command;
    QString strError;
    if (!ConsoleCommand::Build(dlg.m_strExecutable, dlg.m_strSwitches, dlg.m_strParameters, ConsoleRunner::WorkFolder(),
                               &command, &strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    ConsoleRunner::RunWithConsoleRunner(command);
}

void ToolCommands::OpenConsoleWindow()
{
    const QString strCurrent = AppState() ? AppState()->GetCurrentFile() : QString();
    const qsizetype nSlash = strCurrent.lastIndexOf(QLatin1Char('/'));
    const QString strFolder = nSlash < 0 ? QDir::currentPath() : strCurrent.left(qMax<qsizetype>(nSlash, 1));
    for (const QString &strName : TerminalChoice::Candidates(qEnvironmentVariable("TERMINAL"))) {
        QString strProgram;
        QString strError;
        if (ToolCommand::ResolveProgram(strName, &strProgram, &strError))
            if (QProcess::startDetached(strProgram, QStringList(), strFolder))
                return;
    }
}
