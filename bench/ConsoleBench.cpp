#include "ConsoleBench.h"
#include "BenchTools.h"
#include "tools/ui/ConsoleWnd.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {
QString WriteScript(const QString &strPath, const QByteArray &body)
{
    Bench::WriteFileOrDie(strPath, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(strPath, QFile::permissions(strPath) | QFileDevice::ExeOwner);
    return strPath;
}

// One run of the script in the console window, shown, to its end.
void RunOne(const QString &strRunner, const QString &strScript, const QByteArray &name)
{
    CToolCommand command;
    command.m_strShown = strScript;
    command.m_listArgs = QStringList{strScript};
    CConsoleWnd wnd(command);
    wnd.show();
    if (!QTest::qWaitForWindowExposed(&wnd))
        return;
    // A timer that should tick every 5 ms: the longest gap between its ticks is the longest time
    // the window could not paint.
    QElapsedTimer ticks;
    double dLongest = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        dLongest = std::max(dLongest, Bench::Ms(ticks));
        ticks.restart();
    });
    QElapsedTimer total;
    total.start();
    ticks.start();
    timer.start();
    // The window runs in an event loop as when it is shown modally.
    QEventLoop loop;
    QObject::connect(&wnd, &CConsoleWnd::Ended, &loop, &QEventLoop::quit);
    if (!wnd.Start(strRunner, QFileInfo(strScript).absolutePath()))
        return;
    loop.exec();
    Bench::Print("console_" + name + "_ms", Bench::Ms(total), "ms");
    Bench::Print("console_" + name + "_longest_stall_ms", dLongest, "ms");
}
} // namespace

void ConsoleBench::Run(const QString &strProgram, const QString &strDir)
{
    const QString strRunner = QFileInfo(strProgram).absolutePath() + QStringLiteral("/runcon");
    for (const auto &[nBytes, name] : {std::pair<int, QByteArray>{2000000, "line_2mb"}, {20000000, "line_20mb"}})
        RunOne(strRunner,
               WriteScript(strDir + "/" + name, "head -c " + QByteArray::number(nBytes) + " /dev/zero | tr '\\0' x"),
               name);
    RunOne(strRunner, WriteScript(strDir + "/lines", "seq 1 1000000"), "lines_1m");
}
