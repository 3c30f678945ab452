// One running window: a second start with files hands them (and its folder, for relative names) to
// the running program, which opens them and comes to the front; --new-instance starts another; a
// process of another user is refused.
#include "tests/support/OwnHome.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "frame/Document.h"
#include "app/MainFrame.h"
#include "app/SingleWindow.h"
#include "app/TarnbeckApp.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// Options for setpriv that switch user and group to 65534 and drop the supplementary groups. The
// closing "--" ends setpriv's own options, so the program path and arguments appended after it are
// passed on as they are.
const QStringList kAsNobody{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

// In the first two tests this process plays the running program: a CSingleWindow listens on the
// socket and its signal is connected by hand to the application, while the second start is a real
// TARNBECK_EXE process. The user check instead runs a small peer program on both sides, because
// there each end may need its own user.
class TestHandover : public QObject
{
    Q_OBJECT
    CProgramFixture m_fix;
    // Shared by the listener here and the started program. Both must see the same folder, or they
    // would work out different socket paths and never meet.
    QTemporaryDir m_runtime;

    QStringList OpenPaths() const
    {
        QStringList list;
        for (CDocument *pDoc : m_fix.App()->DocManager().AllDocuments())
            list << pDoc->GetPathName();
        return list;
    }

    // The program as a second start from the desktop session: its own home, the same runtime
    // folder and display.
    void StartSecond(QProcess &second, const QStringList &listArgs)
    {
        // The inserts below come after the base environment is taken, so they replace values of
        // the same name in it.
        QProcessEnvironment env = OwnHomeEnvironment(m_fix);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Relative names on the command line count from here: "page.html" has to arrive as
        // site/page.html of the fixture.
        second.setWorkingDirectory(m_fix.Path(QStringLiteral("site")));
        second.start(QStringLiteral(TARNBECK_EXE), listArgs);
        // A failure here leaves only this helper; the calling test goes on, with the failure
        // recorded.
        QVERIFY(second.waitForStarted());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // Has to be set before a test asks for the socket path, which is checked to lie in this
        // folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void secondStartOpensInTheFirst()
    {
        const QString strSocket = CSingleWindow::SocketPath(QStringLiteral("xcb"));
        QVERIFY2(strSocket.startsWith(m_runtime.path() + QLatin1Char('/')), qPrintable(strSocket));
        CSingleWindow single;
        QVERIFY2(single.Listen(strSocket), qPrintable(single.ErrorString()));
        connect(&single, &CSingleWindow::FilesHanded, m_fix.App(), &CTarnbeckApp::OpenHandedFiles);
        const QString strPage = m_fix.WriteFile(QStringLiteral("site/page.html"), "<p>page</p>\n");
        const QString strStyle = m_fix.WriteFile(QStringLiteral("site/css/site.css"), "p {}\n");
        // Minimized first, so that coming to the front shows as a change of state at the end of
        // the test.
        m_fix.Frame()->showMinimized();
        QTRY_VERIFY(m_fix.Frame()->isMinimized());

        QProcess second;
        StartSecond(second, {QStringLiteral("page.html"), QStringLiteral("css/site.css")});
        // Waits with the event loop running, since the listener lives in this same process;
        // waitForFinished() would block it while the second start hands over its files.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(OpenPaths().size(), 2);
        QStringList listOpen = OpenPaths();
        // The order of opening does not matter here. Sorted, site/css/site.css comes before
        // site/page.html.
        listOpen.sort();
        QCOMPARE(listOpen, (QStringList{strStyle, strPage}));
        QTRY_VERIFY(!m_fix.Frame()->isMinimized());
    }

    void newInstanceStartsAnother()
    {
        CSingleWindow single;
        // A listener is ready here too; without one, finding no documents opened below would prove
        // nothing.
        QVERIFY(single.Listen(CSingleWindow::SocketPath(QStringLiteral("xcb"))));
        connect(&single, &CSingleWindow::FilesHanded, m_fix.App(), &CTarnbeckApp::OpenHandedFiles);
        m_fix.WriteFile(QStringLiteral("site/page.html"), "<p>page</p>\n");
        QProcess second;
        StartSecond(second, {QStringLiteral("--new-instance"), QStringLiteral("page.html")});
        // The second program runs on its own: its session of unsaved work is there.
        const QString strRoot = m_fix.Path(QStringLiteral("home/state/Kestrelon/Tarnbeck/recovery"));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(strRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), 30000);
        QCOMPARE(second.state(), QProcess::Running);
        // Looked at only after the second program has its recovery folder, so it is past the point
        // of choosing between handing over and running.
        QVERIFY(OpenPaths().isEmpty());
        second.kill();
        QVERIFY(second.waitForFinished());
    }

    // Who may hand files over: the running program takes them only from its own user, also when the
    // other user could reach its socket.
    void onlyTheSameUser_data()
    {
        QTest::addColumn<bool>("listenerIsNobody");
        QTest::addColumn<bool>("senderIsNobody");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same user") << false << false << true;
        // The sender stays root, whom file permissions do not stop, so the refusal has to come
        // from comparing users.
        QTest::newRow("another user reaching the socket") << true << false << false;
        QTest::newRow("another user's socket out of reach") << false << true << false;
    }
    void onlyTheSameUser()
    {
        QFETCH(bool, listenerIsNobody);
        QFETCH(bool, senderIsNobody);
        QFETCH(bool, taken);
        // The row with one user for both ends runs without root.
        if ((listenerIsNobody || senderIsNobody) && ::geteuid() != 0)
            QSKIP("changing to another user needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir makes a folder for its owner alone; others need read and search rights
        // here to get as far as the socket.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        // The listener creates its socket in this folder, so the folder must belong to the user it
        // runs as.
        if (listenerIsNobody)
            QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
        const QString strSocket = dir.filePath(QStringLiteral("tarnbeck.socket"));
        const auto start = [](QProcess &process, bool bNobody, const QStringList &listArgs) {
            const QString strPeer = QStringLiteral(HANDOVER_PEER);
            // setpriv replaces itself with the peer, so the QProcess still stands for the peer and
            // kill() reaches it.
            if (bNobody)
                process.start(QStringLiteral("setpriv"), kAsNobody + QStringList{strPeer} + listArgs);
            else
                process.start(strPeer, listArgs);
        };
        QProcess listener;
        start(listener, listenerIsNobody, {QStringLiteral("listen"), strSocket});
        // Also ends when the peer dies early; the line read next is then empty and the comparison
        // fails at once instead of after the full wait. The "listening" line tells that the sender
        // may start.
        QTRY_VERIFY_WITH_TIMEOUT(listener.canReadLine() || listener.state() == QProcess::NotRunning, 20000);
        QCOMPARE(listener.readLine(), QByteArray("listening\n"));
        QProcess sender;
        start(sender, senderIsNobody,
              {QStringLiteral("send"), strSocket, QStringLiteral("/w"), QStringLiteral("a.html")});
        QVERIFY(sender.waitForFinished(20000));
        QCOMPARE(sender.exitCode(), taken ? 0 : 1);
        if (taken) {
            QTRY_VERIFY(listener.canReadLine());
            QCOMPARE(listener.readLine(), QByteArray("handed /w a.html\n"));
        }
        listener.kill();
        QVERIFY(listener.waitForFinished());
        // The expected lines have been read already, so output left here would be a handover that
        // should have been refused, or a second one.
        QCOMPARE(listener.readAll(), QByteArray());
    }
};

TARNBECK_GUI_TEST_MAIN(TestHandover)
#include "tst_handover.moc"
