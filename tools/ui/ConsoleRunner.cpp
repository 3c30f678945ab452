#include "tools/ui/ConsoleRunner.h"
#include "app/frame/AppState.h"
#include "app/frame/Prompt.h"
#include "tools/ui/ConsoleWnd.h"

#include <QCoreApplication>
#include <QDir>

QString ConsoleRunner::RunnerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/runcon");
}

QString ConsoleRunner::WorkFolder()
{
    const QString strStartDir = AppState() ? AppState()->m_strStartDir : QString();
    return strStartDir.isEmpty() ? QDir::currentPath() : strStartDir;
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
    CConsoleWnd wnd(resolved, CPrompt::Parent());
    if (!wnd.Start(RunnerPath(), WorkFolder())) {
        CPrompt::MessageBox(QStringLiteral("CreateProcess failed."));
        return false;
    }
    CPrompt::Exec(wnd);
    wnd.Stop();
    return true;
}
