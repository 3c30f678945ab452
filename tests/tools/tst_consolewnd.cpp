// The console window of a tool run: output shows while the program runs, Stop ends the program with
// its whole process group, the end status shows and the window stays; the runner and the tools are
// never taken from the working folder.
#include "tests/support/CleanState.h"
#include "tests/support/PromptRecorder.h"
#include "ToolProbe.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ConsoleWnd.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {
// Whether a process of the group is still alive (a zombie is not).
bool GroupAlive(qint64 nGroup)
{
    // Walks all of /proc, as a group can live on after its leader has ended. Entries that are not
    // processes fail to open or do not match.
    const QStringList listPids = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &strPid : listPids) {
        QFile file("/proc/" + strPid + "/stat");
        // A process may end between the listing and this read; it then counts as gone.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        // The program name stands in parentheses and may itself hold blanks or parentheses, so the
        // split starts after the last one. "12 (a b) S 1 12 0" leaves "S 1 12 0": field 0 is the
        // state, field 2 the group.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == nGroup && fields.at(0) != "Z")
            return true;
    }
    return false;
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
    void errorLinesAreLinks();
};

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

void CConsoleWndTest::errorLinesAreLinks()
{
    CCleanState state;
    const QString strScript =
        WriteScript(state.Path("errs"), "echo 'Bad.java:3: error: bad'; echo 'plain'; echo 'Died at a.pl line 2.'");
    CConsoleWnd wnd(Command({strScript}));
    QVERIFY(wnd.Start(ConsoleRunner::RunnerPath(), state.Dir()));
    wnd.show();
    QTRY_VERIFY(!wnd.IsRunning());
    const auto *pText = wnd.findChild<QPlainTextEdit *>(QString::number(CConsoleWnd::IdOutput));
    QList<bool> underlined;
    for (int i = 0; i < 3; ++i) {
        QTextCursor cursor(pText->document()->findBlockByNumber(i));
        // charFormat() describes the character before the cursor, so the cursor first steps over
        // one.
        cursor.movePosition(QTextCursor::NextCharacter);
        underlined << cursor.charFormat().fontUnderline();
    }
    QCOMPARE(underlined, QList<bool>({true, false, true}));
}

QTEST_MAIN(CConsoleWndTest)
#include "tst_consolewnd.moc"
