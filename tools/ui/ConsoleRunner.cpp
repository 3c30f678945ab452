#include "tools/ui/ConsoleRunner.h"
#include "frame/AppState.h"
#include "base/FileBytes.h"
#include "frame/Prompt.h"
#include "tools/core/ConsoleOutput.h"
#include "tools/ui/ConsoleWnd.h"
#include "tools/ui/ToolErrorMarks.h"
#include "tools/ui/ToolOutputPane.h"
#include "tools/ui/ToolSettings.h"

#include <QCoreApplication>
#include <QDir>

QString ConsoleRunner::RunnerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/runcon");
}

QString ConsoleRunner::WorkFolder()
{
    const QString strStartDir = AppState() ? AppState()->GetStartDir() : QString();
    return strStartDir.isEmpty() ? QDir::currentPath() : strStartDir;
}

namespace {
// What the console window of the last run showed when it was closed.
struct CLastRun
{
    bool m_bValid = false;
    CToolCommand m_command;
    std::shared_ptr<CConsoleOutput> m_pOutput;
    QString m_strStatus;
};

CLastRun &LastRun()
{
    static CLastRun last;
    return last;
}
} // namespace

bool ConsoleRunner::HasLastRun()
{
    return LastRun().m_bValid;
}

void ConsoleRunner::ShowLastRun()
{
    const CLastRun &last = LastRun();
    if (!last.m_bValid)
        return;
    CConsoleWnd wnd(last.m_command, CPrompt::Parent());
    wnd.ShowEnded(last.m_pOutput, last.m_strStatus);
    CPrompt::Exec(wnd);
}

bool ConsoleRunner::RunWithConsoleRunner(const CToolCommand &command)
{
    CToolCommand resolved = command;
    if (!resolved.m_listArgs.isEmpty()) {
        QString strProgram;
        QString strError;
        if (!ToolCommand::ResolveProgram(resolved.m_listArgs.first(), &strProgram, &strError)) {
            CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
            return false;
        }
        resolved.m_listArgs.first() = strProgram;
    }
    LastRun() = CLastRun();
    ToolErrorMarks::Clear();
    CConsoleWnd wnd(resolved, CPrompt::Parent());
    if (!wnd.Start(RunnerPath(), WorkFolder())) {
        CPrompt::MessageBox(QStringLiteral("CreateProcess failed."));
        return false;
    }
    CPrompt::Exec(wnd);
    wnd.Stop();
    LastRun() = CLastRun{true, resolved, wnd.OutputLog(), wnd.Status()};
    if (ToolSettings::IsOn(ToolSettings::RunOutputPane)) {
        if (CToolOutputPane *pPane = CToolOutputPane::Show())
            pPane->AddRun(resolved.m_strShown, wnd.Status(), wnd.OutputLog());
        ToolErrorMarks::SetErrors(CToolErrorList::FromOutput(*wnd.OutputLog()));
    }
    return true;
}

void ConsoleRunner::SaveOutput(const CConsoleOutput &output)
{
    const QString strPath = CPrompt::GetSaveFileName(QStringLiteral("Save Output"),
                                                     QDir(output.WorkDir()).filePath(QStringLiteral("output.txt")),
                                                     QStringLiteral("Text files (*.txt);;All files (*)"));
    if (strPath.isEmpty())
        return;
    QString strError;
    if (!FileBytes::SaveFileSafely(strPath, output.Log().All(), &strError))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
}
