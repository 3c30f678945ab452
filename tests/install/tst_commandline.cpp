// The command line: the program's options, the toolkit's options passed on, files; and the answers
// to help, version and a refused option, given before any window (the program runs here without a
// display).
#include "app/CommandLine.h"

#include <QProcess>
#include <QTest>

// Checks the command line at two levels: parse() calls the parser directly and compares its
// fields, while answersBeforeAnyWindow() starts the built program and compares its exit code and
// both output streams. Each test takes its rows from the function of the same name ending in
// _data, which Qt Test runs first, and then runs once per row.
class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        // QFETCH finds a column by this name and type, and each row streams its values in the
        // order the columns are added here.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("dataFolder");
        QTest::addColumn<bool>("newInstance");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("nothing") << QStringList() << int(CCommandLine::Run) << false << false << QStringList();
        QTest::newRow("files") << QStringList{"a.html", "b.css"} << int(CCommandLine::Run) << false << false
                               << QStringList{"a.html", "b.css"};
        // The option is a switch without a value: the path after it stays in the files.
        QTest::newRow("the desktop's start") << QStringList{"--data-folder", "/w/a.qvp"} << int(CCommandLine::Run)
                                             << true << false << QStringList{"/w/a.qvp"};
        QTest::newRow("another window") << QStringList{"--new-instance", "a.html"} << int(CCommandLine::Run) << false
                                        << true << QStringList{"a.html"};
        // After "--" even "--help" is a file, so the action stays Run.
        QTest::newRow("names like options after --") << QStringList{"--", "-x.html", "--help"} << int(CCommandLine::Run)
                                                     << false << false << QStringList{"-x.html", "--help"};
        QTest::newRow("a lone dash is a name")
            << QStringList{"-"} << int(CCommandLine::Run) << false << false << QStringList{"-"};
        // "-platform" takes the next argument as its value, "--style=Fusion" carries its own and
        // "-reverse" has none, which leaves a.html as the one file.
        QTest::newRow("the toolkit's options")
            << QStringList{"-platform", "xcb", "--style=Fusion", "-reverse", "a.html"} << int(CCommandLine::Run)
            << false << false << QStringList{"a.html"};
        QTest::newRow("help") << QStringList{"a.html", "--help"} << int(CCommandLine::ShowHelp) << false << false
                              << QStringList{"a.html"};
        QTest::newRow("-h") << QStringList{"-h"} << int(CCommandLine::ShowHelp) << false << false << QStringList();
        QTest::newRow("version") << QStringList{"--version"} << int(CCommandLine::ShowVersion) << false << false
                                 << QStringList();
        // A refused line gives no files, even when a name follows the bad option.
        QTest::newRow("unknown option") << QStringList{"--bogus", "a.html"} << int(CCommandLine::Refuse) << false
                                        << false << QStringList();
        // The same name is accepted after "--", as in the row above.
        QTest::newRow("a name like an option")
            << QStringList{"-x.html"} << int(CCommandLine::Refuse) << false << false << QStringList();
        // Nothing follows "-style", so there is no value to take and the line is refused.
        QTest::newRow("toolkit option without its value")
            << QStringList{"-style"} << int(CCommandLine::Refuse) << false << false << QStringList();
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(bool, dataFolder);
        QFETCH(bool, newInstance);
        QFETCH(QStringList, files);
        const CCommandLine line = CCommandLine::Parse(args);
        // The column holds an int, so the enum is compared as one and needs no registration as a
        // meta type.
        QCOMPARE(int(line.m_nAction), action);
        QCOMPARE(line.m_bDataFolder, dataFolder);
        QCOMPARE(line.m_bNewInstance, newInstance);
        QCOMPARE(line.m_listFiles, files);
    }

    void answersBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // The expected text comes from the program's own function, so these rows check the stream
        // and exit code, not the wording.
        const QByteArray help = CCommandLine::HelpText().toUtf8();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QByteArray();
        QTest::newRow("-h with files") << QStringList{"a.html", "-h"} << 0 << help << QByteArray();
        // The version macro must be a string literal, as it is joined to its neighbours at compile
        // time.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("Tarnbeck " TARNBECK_VERSION "\n")
                                   << QByteArray();
        // A refusal exits with 2, leaves standard output empty and puts both lines on standard
        // error.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QByteArray()
            << QByteArray("tarnbeck: unknown option '--bogus'\nTry 'tarnbeck --help' for more information.\n");
        QTest::newRow("value missing")
            << QStringList{"a.html", "-display"} << 2 << QByteArray()
            << QByteArray("tarnbeck: option '-display' needs a value\nTry 'tarnbeck --help' for more information.\n");
    }
    void answersBeforeAnyWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // No display to open a window on: a program that tried would fail.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Naming the platform replaces a value inherited from the caller, such as offscreen, which
        // could open windows without a display. The changes are made to a copy that only the child
        // process gets.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TARNBECK_EXE), args);
        // This also fails when the program could not be started or still runs after 30 seconds,
        // and it has to come before the exit code and output are read.
        QVERIFY(program.waitForFinished(30000));
        // Checked first because the exit code means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(program.readAllStandardOutput(), out);
        QCOMPARE(program.readAllStandardError(), err);
    }
};

// The guiless main creates a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
