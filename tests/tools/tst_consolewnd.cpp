// The console window of a tool run: output shows while the program runs, Stop ends the program with
// its whole process group, the end status shows and the window stays; the runner and the tools are
// never taken from the working folder.
#include "tests/support/CleanState.h"
#include "tests/support/PromptRecorder.h"
#include "ToolProbe.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ConsoleWnd.h"
#include "tools/ui/ToolSettings.h"
#include "editor/ui/FileEncoding.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QPushButton>
#include <QTest>

namespace {
// The processes of the group that are alive (a zombie is not).
int GroupMembers(qint64 nGroup)
{
    int nMembers = 0;
    const QStringList listPids = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &strPid : listPids) {
        QFile file("/proc/" + strPid + "/stat");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == nGroup && fields.at(0) != "Z")
            ++nMembers;
    }
    return nMembers;
}

bool GroupAlive(qint64 nGroup)
{
    return GroupMembers(nGroup) > 0;
}

// A Perl script in the folder, run by the perl of PATH.
QStringList PerlScript(const CCleanState &state, const QByteArray &body)
{
    const QString strPath = state.Path("s.pl");
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) < 0)
        return {};
    return {QStandardPaths::findExecutable("perl"), strPath};
}

CToolCommand Command(const QStringList &listArgs)
{
    // The shown text loses the word boundaries; the list keeps them.
    CToolCommand command;
    command.m_strShown = listArgs.join(' ');
    command.m_listArgs = listArgs;
    return command;
}
} // namespace

class CConsoleWndTest : public QObject
{
    Q_OBJECT
private slots:
    void outputShowsLiveAndStopEndsTheGroup();
    void endStatusShowsAndTheWindowStays();
    void runnerAndToolNotFromTheWorkingFolder();
    void errorLinesAreLinks_data();
    void errorLinesAreLinks();
    void manyLinesAreKeptAndMarked();
    void longLinesAreCutForDisplayOnly();
    void gentleStopEndsTheGroup_data();
    void gentleStopEndsTheGroup();
    void nothingOfTheGroupOutlivesTheRun();
    void closingWhileRunningAsks();
    void closesByItselfAfterSuccess_data();
    void closesByItselfAfterSuccess();
    void latin1OutputShowsItsLetters_data();
    void latin1OutputShowsItsLetters();
};

void CConsoleWndTest::latin1OutputShowsItsLetters_data()
{
    QTest::addColumn<bool>("encodings");
    QTest::addColumn<QString>("output");
    QTest::newRow("file encodings on") << true << QStringLiteral("caf\u00e9\n\u00e9t\u00e9\n\u201cq\u201d\n");
    QTest::newRow("off: the system's text") << false << QStringLiteral("caf\ufffd\n\u00e9t\u00e9\n\ufffdq\ufffd\n");
}

// A program writing Latin-1 (or Windows-1252) beside one writing UTF-8: with file encodings on,
// each line shows its letters.
void CConsoleWndTest::latin1OutputShowsItsLetters()
{
    QFETCH(bool, encodings);
    QFETCH(QString, output);
    CCleanState state;
    FileEncoding::SetOn(encodings);
    state.WriteFile("lines", "caf\xE9\n\xC3\xA9t\xC3\xA9\n\x93q\x94\n");
    const QString strScript = WriteScript(state.Path("l1"), "cat lines");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(!wnd.IsRunning());
    QCOMPARE(wnd.ShownLine(0), output.section(QLatin1Char('\n'), 0, 0));
    QCOMPARE(wnd.Output(), output);
}

void CConsoleWndTest::outputShowsLiveAndStopEndsTheGroup()
{
    CCleanState state;
    // $$ prints the shell's own process number. One sleep runs in the background and one in front,
    // so ending the shell alone would leave children behind.
    const QString strScript = WriteScript(state.Path("slow"), "echo \"first $$\"; sleep 60 & sleep 60; echo second");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    // Waits for the whole line; otherwise "first 41" could be read from "first 4123".
    QTRY_VERIFY(wnd.Output().startsWith("first ") && wnd.Output().contains(QLatin1Char('\n')));
    QVERIFY(wnd.IsRunning());
    // Takes the script's process number as its group number, which holds only if the script leads
    // its group; the GroupAlive() check before Stop confirms that.
    const qint64 nGroup = wnd.Output().section(' ', 1).trimmed().toLongLong();
    QVERIFY(nGroup > 0);
    QVERIFY(GroupAlive(nGroup));
    // Child widgets are found by their command id, written as text in the object name.
    wnd.findChild<QPushButton *>(QString::number(CConsoleWnd::IdStop))->click();
    QVERIFY(!wnd.IsRunning());
    // The window stops counting as running at once, while the killed processes may take a moment
    // to vanish.
    QTRY_VERIFY(!GroupAlive(nGroup));
    QCOMPARE(wnd.Status(), "Stopped.");
    QVERIFY(!wnd.Output().contains("second"));
    QVERIFY(wnd.isVisible());
}

void CConsoleWndTest::endStatusShowsAndTheWindowStays()
{
    CCleanState state;
    // "read x" returns only on a line or at the end of input, so reaching exit 3 shows that the
    // tool is not left waiting for input.
    const QString strScript = WriteScript(state.Path("fail"), "echo out; echo err >&2; read x; exit 3");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_COMPARE(wnd.Status(), "Ended with exit status 3.");
    QCOMPARE(wnd.Output(), "out\nerr\n");
    QVERIFY(wnd.isVisible());
    wnd.reject();
    QVERIFY(!wnd.isVisible());
    CConsoleWnd missing(Command({strScript}));
    QVERIFY(!missing.Start(state.Path("no-runner"), state.Dir()));
}

// "." and an empty entry in PATH, and a runner and a perl planted in the working folder: the runner
// beside the program and the perl of PATH's absolute folders run, nothing planted does.
void CConsoleWndTest::runnerAndToolNotFromTheWorkingFolder()
{
    CCleanState state;
    // Without this, "." in PATH would not mean the folder with the planted files and the test
    // would prove nothing.
    QVERIFY(QDir::current() == QDir(state.Dir()));
    QVERIFY(!WriteScript(state.Path("runcon"), "touch runcon-marker").isEmpty());
    QVERIFY(!WriteScript(state.Path("perl"), "touch perl-marker").isEmpty());
    const QByteArray oldPath = qgetenv("PATH");
    // "/usr/bin" becomes ".::/usr/bin": the working folder, an empty entry that also means the
    // working folder, then the real ones.
    qputenv("PATH", ".::" + oldPath);
    CPromptRecorder prompts;
    QString strOutput;
    // Runs in place of the dialog's modal loop, so it must pump events itself until the tool ends.
    // On a timeout strOutput stays empty and the comparison fails.
    prompts.QueueDialog([&strOutput](QDialog *pDlg) {
        auto *pWnd = qobject_cast<CConsoleWnd *>(pDlg);
        if (pWnd && QTest::qWaitFor([pWnd] { return !pWnd->IsRunning(); }))
            strOutput = pWnd->Output();
        return int(QDialog::Accepted);
    });
    const bool bStarted =
        ConsoleRunner::RunWithConsoleRunner(Command({"perl", "-e", "print qq(real perl $ARGV[0]\\n)", "x; touch m"}));
    // Restored before the first check, because a failing check returns from the function and would
    // leave the changed PATH to later tests.
    qputenv("PATH", oldPath);
    QVERIFY(bStarted);
    QCOMPARE(strOutput, "real perl x; touch m\n");
    QVERIFY(prompts.Messages().isEmpty());
    QVERIFY(!QFile::exists(state.Path("runcon-marker")));
    QVERIFY(!QFile::exists(state.Path("perl-marker")));
    QVERIFY(!QFile::exists(state.Path("m")));
}

// A line is a link when it names a line of a file that exists (relative names in the working
// folder).
void CConsoleWndTest::errorLinesAreLinks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("link");
    // clang-format off
    QTest::newRow("javac") << "Bad.java:3: error: bad" << true;
    QTest::newRow("perl") << "Died at a.pl line 2." << true;
    QTest::newRow("column form") << "x.c:4:17: warning: unused" << true;
    QTest::newRow("plain") << "plain" << false;
    QTest::newRow("clock") << "12:30:45 server started" << false;
    QTest::newRow("missing file") << "Gone.java:3: error: bad" << false;
    QTest::newRow("folder") << "sub:3: x" << false;
    // clang-format on
}

void CConsoleWndTest::errorLinesAreLinks()
{
    QFETCH(QString, line);
    QFETCH(bool, link);
    CCleanState state;
    for (const char *psz : {"Bad.java", "a.pl", "x.c"})
        state.WriteFile(psz, "x\n");
    QVERIFY(QDir(state.Dir()).mkdir("sub"));
    QFile lines(state.Path("lines"));
    QVERIFY(lines.open(QIODevice::WriteOnly) && lines.write(line.toUtf8() + "\nlast\n") > 0);
    lines.close();
    const QString strScript = WriteScript(state.Path("errs"), "cat lines");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(!wnd.IsRunning());
    QCOMPARE(wnd.ShownLine(0), line);
    QCOMPARE(wnd.IsLink(0), link);
    QVERIFY(!wnd.IsLink(1));
}

// A warning near the start of a long run stays, and stays a link.
void CConsoleWndTest::manyLinesAreKeptAndMarked()
{
    CCleanState state;
    state.WriteFile("w.pl", "x\n");
    const QString strScript =
        WriteScript(state.Path("many"), "echo start; echo 'w.pl:1: warning: x'; seq 1 30000; echo 'w.pl:1: again'");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(!wnd.IsRunning());
    QCOMPARE(wnd.Status(), "Ended with exit status 0.");
    QVERIFY(wnd.Output().startsWith("start\nw.pl:1: warning: x\n1\n2\n"));
    QVERIFY(wnd.LineCount() >= 30003);
    QCOMPARE(wnd.ShownLine(1), "w.pl:1: warning: x");
    QCOMPARE(wnd.ShownLine(30001), "30000");
    QVERIFY(wnd.IsLink(1));
    QVERIFY(!wnd.IsLink(2));
    QVERIFY(wnd.IsLink(30002));
}

// A line of 20 MB without a break: the run ends, the window shows the line's start, the output
// keeps every byte (most of it in a file), and Save Output writes it all.
void CConsoleWndTest::longLinesAreCutForDisplayOnly()
{
    CCleanState state;
    const qint64 nLong = 20 * 1000 * 1000;
    const QString strScript = WriteScript(state.Path("long"), "head -c " + QByteArray::number(nLong) +
                                                                  " /dev/zero | tr '\\0' x; printf '\\nend\\n'");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY_WITH_TIMEOUT(!wnd.IsRunning(), 30000);
    QCOMPARE(wnd.Status(), "Ended with exit status 0.");
    QCOMPARE(wnd.ShownLine(1), "end");
    const QString strShown = wnd.ShownLine(0);
    QVERIFY(strShown.startsWith("xxxxxxxx"));
    QVERIFY(strShown.size() < 10000);

    CPromptRecorder prompts;
    prompts.QueueFile(state.Path("saved.txt"));
    auto *pSave = wnd.findChild<QPushButton *>(QString::number(CConsoleWnd::IdSave));
    QVERIFY(pSave);
    pSave->click();
    QFile saved(state.Path("saved.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.size(), nLong + 5);
    const QByteArray data = saved.readAll();
    QCOMPARE(data.count('x'), nLong);
    QVERIFY(data.endsWith("x\nend\n"));
    QVERIFY(prompts.Messages().isEmpty());
}

void CConsoleWndTest::gentleStopEndsTheGroup_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("members");
    QTest::newRow("END block runs") << QByteArray("$SIG{TERM} = sub { exit 1 }; END { print \"END ran\\n\" } sleep 60;")
                                    << "END ran\n"
                                    << "Stopped. Ended with exit status 1." << 1;
    QTest::newRow("forked sleep ends too") << QByteArray("exec 'sleep', '60' unless fork(); sleep 60;") << ""
                                           << "Stopped. Ended by signal SIGTERM." << 2;
    QTest::newRow("SIGTERM ignored: SIGKILL") << QByteArray("$SIG{TERM} = 'IGNORE'; sleep 60;") << ""
                                              << "Stopped. Ended by signal SIGKILL." << 1;
}

// With the gentle stop, Stop sends SIGTERM to the group and SIGKILL two seconds later: an END block
// gets to run, and no process of the group is left.
void CConsoleWndTest::gentleStopEndsTheGroup()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, output);
    QFETCH(QString, status);
    QFETCH(int, members);
    CCleanState state;
    if (QStandardPaths::findExecutable("perl").isEmpty())
        QSKIP("no perl");
    ToolSettings::SetOn(ToolSettings::RunGentleStop, true);
    CConsoleWnd wnd(Command(PerlScript(state, "$| = 1; print \"started $$\\n\"; " + script)));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(wnd.Output().endsWith(QLatin1Char('\n')));
    const qint64 nGroup = wnd.Output().section(' ', 1).trimmed().toLongLong();
    QVERIFY(nGroup > 0);
    QTRY_COMPARE(GroupMembers(nGroup), members);
    wnd.findChild<QPushButton *>(QString::number(CConsoleWnd::IdStop))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!wnd.IsRunning(), 10000);
    QTRY_VERIFY(!GroupAlive(nGroup));
    QCOMPARE(wnd.Output(), "started " + QString::number(nGroup) + "\n" + output);
    QCOMPARE(wnd.Status(), status);
}

// A child the program forked and left behind ends with the run.
void CConsoleWndTest::nothingOfTheGroupOutlivesTheRun()
{
    CCleanState state;
    const QString strScript = WriteScript(state.Path("fork"), "echo \"$$\"; sleep 60 & exit 0");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    QTRY_VERIFY(!wnd.IsRunning());
    QCOMPARE(wnd.Status(), "Ended with exit status 0.");
    QTRY_VERIFY(!GroupAlive(wnd.Output().trimmed().toLongLong()));
}

// With the gentle stop, closing the window while the program runs asks first: No keeps it running,
// Yes stops it and the window closes once it has ended.
void CConsoleWndTest::closingWhileRunningAsks()
{
    CCleanState state;
    ToolSettings::SetOn(ToolSettings::RunGentleStop, true);
    CConsoleWnd wnd(Command({WriteScript(state.Path("slow"), "sleep 60")}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    CPromptRecorder prompts;
    prompts.QueueButton(QMessageBox::No);
    wnd.reject();
    QCOMPARE(prompts.Messages(), QStringList("The tool is still running. Stop it and close the console window?"));
    QVERIFY(wnd.isVisible());
    QVERIFY(wnd.IsRunning());
    prompts.QueueButton(QMessageBox::Yes);
    wnd.reject();
    QTRY_VERIFY(!wnd.IsRunning());
    QVERIFY(!wnd.isVisible());
    QCOMPARE(wnd.result(), int(QDialog::Rejected));
}

void CConsoleWndTest::closesByItselfAfterSuccess_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on, status 0") << true << QByteArray("exit 0") << true;
    QTest::newRow("on, status 1") << true << QByteArray("exit 1") << false;
    QTest::newRow("on, killed") << true << QByteArray("kill -KILL $$") << false;
    QTest::newRow("off, status 0") << false << QByteArray("exit 0") << false;
}

void CConsoleWndTest::closesByItselfAfterSuccess()
{
    QFETCH(bool, on);
    QFETCH(QByteArray, script);
    QFETCH(bool, closes);
    CCleanState state;
    ToolSettings::SetOn(ToolSettings::RunCloseOnSuccess, on);
    CConsoleWnd wnd(Command({WriteScript(state.Path("run"), "echo done; " + script)}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(!wnd.IsRunning());
    QCOMPARE(wnd.isVisible(), !closes);
    QCOMPARE(wnd.Output(), "done\n");
}

QTEST_MAIN(CConsoleWndTest)
#include "tst_consolewnd.moc"
