// The splitting of typed command text and the command lines of the Perl and console runs.
#include "tools/core/AppletPage.h"
#include "tools/core/CommandSplitter.h"
#include "tools/core/ErrorLocation.h"
#include "tools/core/JavaCommand.h"
#include "tools/core/ConsoleCommand.h"
#include "tools/core/ConsoleOutput.h"
#include "tools/core/EntryHistory.h"
#include "tools/core/ExitText.h"
#include "tools/core/PerlCommand.h"
#include "tools/core/TerminalChoice.h"
#include "tools/core/ToolError.h"

#include <QTest>

namespace {
// The triple quote, the only quoting mark the splitter knows. The expected lines are put together
// with it, because written out it would need three escapes each time.
const QString Q = QStringLiteral("\"\"\"");
}

// Qt Test runs a slot once for each row of the slot with the same name and "_data". Only
// errorListGoesRound creates files; the other tests pass paths as text.
class CToolCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void shownLineSplitsToTheArguments_data();
    void shownLineSplitsToTheArguments();
    void perl_data();
    void perl();
    void console_data();
    void console();
    void java_data();
    void java();
    void appletPage();
    void errorLocation_data();
    void errorLocation();
    void caretColumn_data();
    void caretColumn();
    void leadingNumber_data();
    void leadingNumber();
    void terminals();
    void entryHistory_data();
    void entryHistory();
    void errorListGoesRound();
    void exitText_data();
    void exitText();
};

// For rows with "ok" false the args and output columns are not compared, so they are left empty.
void CToolCommandsTest::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output"); // "" = no redirect

    // clang-format off
    QTest::newRow("empty") << "" << true << QStringList() << "";
    QTest::newRow("blanks only") << "  \t " << true << QStringList() << "";
    QTest::newRow("blanks and tabs") << " -w\t-T  x " << true << QStringList{"-w", "-T", "x"} << "";
    QTest::newRow("triple quotes") << Q + "/a b/c d.pl" + Q << true << QStringList{"/a b/c d.pl"} << "";
    // A quoted part does not end the word it touches: the "/" before the mark and the text inside
    // it become one argument.
    QTest::newRow("joined to its word") << "/" + Q + "usr/my jdk/javac" + Q << true << QStringList{"/usr/my jdk/javac"} << "";
    // Between the marks blanks and ">" lose their meaning, and the blanks at both ends are kept.
    QTest::newRow("verbatim inside") << Q + " $(id) ; | & * 2> > " + Q << true << QStringList{" $(id) ; | & * 2> > "} << "";
    // Two marks with nothing between them give one empty argument, while an empty text gives none.
    QTest::newRow("empty quoted") << Q + Q << true << QStringList{""} << "";
    // A single quote mark is an ordinary character, so the blank still splits and both halves keep
    // their mark.
    QTest::newRow("lone quote") << "\"-Dx=a b\"" << true << QStringList{"\"-Dx=a", "b\""} << "";
    QTest::newRow("double quote") << "a\"\"b" << true << QStringList{"a\"\"b"} << "";
    QTest::newRow("unbalanced") << Q + "/a b" << false << QStringList() << "";
    // The first two marks form a pair; the third opens a quote that is not closed, so the whole
    // text is refused.
    QTest::newRow("unbalanced third") << Q + "a" + Q + " " + Q << false << QStringList() << "";
    // The word after ">" becomes the output file, and neither of the two goes into the arguments.
    QTest::newRow("redirect") << "-w > out.txt" << true << QStringList{"-w"} << "out.txt";
    QTest::newRow("redirect quoted") << "> " + Q + "o u t" + Q << true << QStringList() << "o u t";
    QTest::newRow("redirect without file") << "-w >" << false << QStringList() << "";
    // An empty name is refused like a missing one. This is also why an empty output column can
    // stand for "no redirect".
    QTest::newRow("redirect to an empty name") << "-w > " + Q + Q << false << QStringList() << "";
    QTest::newRow("two redirects") << "> a > b" << false << QStringList() << "";
    // ">" redirects only as a word of its own. Joined to other characters, as in ">out" or "2>",
    // it is passed on as text.
    QTest::newRow("joined > literal") << ">out 2> err" << true << QStringList{">out", "2>", "err"} << "";
    // Quoting takes the meaning from ">" even when it is the whole word.
    QTest::newRow("quoted > literal") << Q + ">" + Q + " x" << true << QStringList{">", "x"} << "";
    // No shell reads the text, so pipes, variables and backquotes arrive as typed, and only blanks
    // separate.
    QTest::newRow("metacharacters") << "a|b & c; $HOME * `id` ;rm x" << true
                                    << QStringList{"a|b", "&", "c;", "$HOME", "*", "`id`", ";rm", "x"} << "";
    // clang-format on
}

void CToolCommandsTest::split()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    CSplitCommand result;
    QString strError;
    QCOMPARE(CommandSplitter::Split(text, &result, &strError), ok);
    // A refused text must come with a message; what the result holds then is not looked at.
    if (!ok) {
        QVERIFY(!strError.isEmpty());
        return;
    }
    QCOMPARE(result.m_listArgs, args);
    QCOMPARE(result.m_bRedirect, !output.isEmpty());
    QCOMPARE(result.m_strOutputFile, output);
}

// These rows use absolute work and output names on purpose. Relative ones are completed in the
// arguments but shown as typed, so the two lists would differ.
void CToolCommandsTest::shownLineSplitsToTheArguments_data()
{
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("output");

    QTest::newRow("plain") << ""
                           << ""
                           << "";
    QTest::newRow("switches and redirect") << "-w -T"
                                           << ""
                                           << ">out.txt";
    QTest::newRow("work and output") << "-w"
                                     << "/in put.txt"
                                     << "/out.txt";
}

// For ordinary names the line shown to the user says what really runs.
void CToolCommandsTest::shownLineSplitsToTheArguments()
{
    QFETCH(QString, switches);
    QFETCH(QString, work);
    QFETCH(QString, output);
    // The script path holds a blank, so the shown line splits back into the same arguments only if
    // the path is quoted in it.
    CPerlRun run{"/usr/bin/perl", switches, "/cgi bin/a.pl", work, output, "/start"};
    CToolCommand command;
    QString strError;
    QVERIFY(PerlCommand::Build(run, &command, &strError));
    CSplitCommand split;
    QVERIFY(CommandSplitter::Split(command.m_strShown, &split, &strError));
    QCOMPARE(split.m_listArgs, command.m_listArgs);
    // The shown line keeps the file name as typed, while the command holds the full path.
    // "out.txt" therefore needs "/start/" in front before the two are equal; without a redirect
    // both are empty.
    QCOMPARE(split.m_bRedirect ? "/start/" + split.m_strOutputFile : QString(), command.m_strOutputFile);
}

void CToolCommandsTest::perl_data()
{
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("redirect");

    // The fields are joined with blanks and an empty work file still leaves its blank, which is
    // why the first row shows two blanks before ">". The comparison is exact, so these blanks
    // count.
    const QString strPerl = "/usr/bin/perl";
    const QString strScript = "/cgi/a.pl";
    // clang-format off
    QTest::newRow("redirect") << "-w" << "" << ">out.txt"
        << strPerl + " -w " + Q + strScript + Q + " " + " > " + Q + "out.txt" + Q
        << QStringList{strPerl, "-w", strScript} << "/start/out.txt";
    // An output name without ">" is used only together with a work file. Here there is none, so
    // the name appears neither in the shown line nor in the arguments.
    QTest::newRow("output without >") << "-w" << "" << "out.txt"
        << strPerl + " -w " + Q + strScript + Q + " " << QStringList{strPerl, "-w", strScript} << "";
    // With a work file both names are handed to the script as arguments, and the output is not
    // redirected.
    QTest::newRow("work and output") << "" << "/in.txt" << "/out.txt"
        << strPerl + " " + Q + strScript + Q + " " + Q + "/in.txt" + Q + " " + Q + "/out.txt" + Q
        << QStringList{strPerl, strScript, "/in.txt", "/out.txt"} << "";
    // Relative names are completed with the start folder in the arguments. The script thus gets
    // "/start/--help", a path, and not something it could take for a switch. The shown line keeps
    // the typed form.
    QTest::newRow("relative files") << "" << "-x.txt" << "--help"
        << strPerl + " " + Q + strScript + Q + " " + Q + "-x.txt" + Q + " " + Q + "--help" + Q
        << QStringList{strPerl, strScript, "/start/-x.txt", "/start/--help"} << "";
    // Blanks between ">" and the name are dropped, both in the shown line and in the path.
    QTest::newRow("blanks after >") << "" << "" << ">   o.txt"
        << strPerl + " " + Q + strScript + Q + "  > " + Q + "o.txt" + Q << QStringList{strPerl, strScript} << "/start/o.txt";
    // The work file's own name holds triple quotes. Splitting the shown line would give "/a b",
    // "-e" and "x; touch m", but the arguments are expected to hold the name whole, so they may
    // not be taken from that line.
    QTest::newRow("awkward work file") << "" << "/a b\"\"\" -e \"\"\"x; touch m" << ""
        << strPerl + " " + Q + strScript + Q + " " + Q + "/a b\"\"\" -e \"\"\"x; touch m" + Q
        << QStringList{strPerl, strScript, "/a b\"\"\" -e \"\"\"x; touch m"} << "";
    // clang-format on
}

void CToolCommandsTest::perl()
{
    QFETCH(QString, switches);
    QFETCH(QString, work);
    QFETCH(QString, output);
    QFETCH(QString, shown);
    QFETCH(QStringList, args);
    QFETCH(QString, redirect);
    CToolCommand command;
    QString strError;
    QVERIFY(PerlCommand::Build(CPerlRun{"/usr/bin/perl", switches, "/cgi/a.pl", work, output, "/start"}, &command,
                               &strError));
    QCOMPARE(command.m_strShown, shown);
    QCOMPARE(command.m_listArgs, args);
    QCOMPARE(command.m_strOutputFile, redirect);
}

// The executable and the switches are split at blanks, but the parameters are handed over as one
// argument whatever they hold: "a b" stays one word.
void CToolCommandsTest::console_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("args");

    // clang-format off
    QTest::newRow("parameters one argument") << "/bin/tool" << "" << "a b" << "/bin/tool " + Q + "a b" + Q
                                             << QStringList{"/bin/tool", "a b"};
    // The shown line repeats the typed blanks, even those around the executable, while the
    // arguments are free of them.
    QTest::newRow("switches") << " /bin/tool " << "-x  -y" << "$(id)" << " /bin/tool  -x  -y " + Q + "$(id)" + Q
                              << QStringList{"/bin/tool", "-x", "-y", "$(id)"};
    // Without an executable Build still succeeds, but with an empty command: switches and
    // parameters alone run nothing.
    QTest::newRow("no executable") << "" << "-x" << "7" << "" << QStringList();
    // Empty parameters add no argument, not even an empty one; only the joining blank stays in the
    // shown line.
    QTest::newRow("no parameters") << "/bin/tool" << "" << "" << "/bin/tool " << QStringList{"/bin/tool"};
    // clang-format on
}

void CToolCommandsTest::console()
{
    QFETCH(QString, exe);
    QFETCH(QString, switches);
    QFETCH(QString, params);
    QFETCH(QString, shown);
    QFETCH(QStringList, args);
    CToolCommand command;
    QString strError;
    QVERIFY(ConsoleCommand::Build(exe, switches, params, "/start", &command, &strError));
    QCOMPARE(command.m_strShown, shown);
    QCOMPARE(command.m_listArgs, args);
    // A quote left open in the switches makes Build fail. The call uses no column, so it is
    // repeated unchanged for each row.
    QVERIFY(!ConsoleCommand::Build("/bin/tool", Q + "x", "", "/start", &command, &strError));
}

void CToolCommandsTest::java_data()
{
    QTest::addColumn<QString>("bin");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // In the shown lines the opening mark stands after the first slash of the compiler's path, as
    // in /"""jdk1.2/bin/javac""". The splitter joins both parts again, so the line still names one
    // program.
    const QString strSource = "/site/Hello.java";
    // clang-format off
    QTest::newRow("example") << "/jdk1.2/bin" << "-g" << "/" + Q + "jdk1.2/bin/javac" + Q + " -g " + Q + strSource + Q
                             << QStringList{"/jdk1.2/bin/javac", "-g", strSource} << "";
    // A slash at the end of the folder is not doubled.
    QTest::newRow("ends in slash") << "/jdk1.2/bin/" << "" << "/" + Q + "jdk1.2/bin/javac" + Q + " " + Q + strSource + Q
                                   << QStringList{"/jdk1.2/bin/javac", strSource} << "";
    // The slash that joins folder and tool is the first one here, so the mark comes after it. The
    // relative path is not completed with the start folder.
    QTest::newRow("no slash") << "jdk" << "" << "jdk/" + Q + "javac" + Q + " " + Q + strSource + Q
                              << QStringList{"jdk/javac", strSource} << "";
    // A redirect typed among the switches is taken out of the arguments, and the source file still
    // comes last. The relative output name is completed with the start folder.
    QTest::newRow("output in the start folder") << "/jdk/bin" << "-g > out.txt"
                                                << "/" + Q + "jdk/bin/javac" + Q + " -g > out.txt " + Q + strSource + Q
                                                << QStringList{"/jdk/bin/javac", "-g", strSource} << "/start/out.txt";
    // An absolute output name is kept as it is, without the start folder.
    QTest::newRow("absolute output") << "/jdk/bin" << "> /tmp/o" << "/" + Q + "jdk/bin/javac" + Q + " > /tmp/o " + Q + strSource + Q
                                     << QStringList{"/jdk/bin/javac", strSource} << "/tmp/o";
    // clang-format on
}

void CToolCommandsTest::java()
{
    QFETCH(QString, bin);
    QFETCH(QString, switches);
    QFETCH(QString, shown);
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    CToolCommand command;
    QString strError;
    QVERIFY(JavaCommand::Build(bin, "javac", switches, "/site/Hello.java", "/start", &command, &strError));
    QCOMPARE(command.m_strShown, shown);
    QCOMPARE(command.m_listArgs, args);
    QCOMPARE(command.m_strOutputFile, output);
}

void CToolCommandsTest::appletPage()
{
    // The page lies in the folder of the class file, with "html_" before the base name and ".html"
    // in place of ".class".
    QCOMPARE(AppletPage::PathFor("/site/Hello.class"), "/site/html_Hello.html");
    // The whole text is compared, with its CR LF line ends. The title names Hello.java although
    // the class file is passed in.
    QCOMPARE(AppletPage::Text("/site/Hello.class", "300", "200"),
             "<HTML>\r\n<!-- This file was generated by Tarnbeck.-->\r\n<HEAD>\r\n\t<TITLE>Hello.java</TITLE>\r\n"
             "</HEAD>\r\n<BODY>\r\n<HR>\r\n<APPLET CODEBASE=\".\" CODE=Hello.class WIDTH=300 HEIGHT=200 VSPACE=10 "
             "HSPACE=10 ></APPLET>\r\n<BR>\r\n<P>\r\n<HR>\r\n<HR>\r\n</BODY>\r\n</HTML>\r\n");
    // An empty width or height falls back to 200.
    QVERIFY(AppletPage::Text("/site/Hello.class", "", "").contains(" WIDTH=200 HEIGHT=200 "));
}

void CToolCommandsTest::errorLocation_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    // clang-format off
    QTest::newRow("javac") << "/site/Bad.java:12: error: ';' expected" << "/site/Bad.java" << 12 << 0;
    // The file name may hold blanks: it is what stands between " at " and " line ".
    QTest::newRow("perl") << "syntax error at /cgi/a b.pl line 7, near \"x\"" << "/cgi/a b.pl" << 7 << 0;
    QTest::newRow("perl died") << "Died at a.pl line 3." << "a.pl" << 3 << 0;
    QTest::newRow("column form") << "src/x.c:4:17: warning: unused" << "src/x.c" << 4 << 17;
    QTest::newRow("status") << "Ended with exit status 1." << "" << 0 << 0;
    // A line of quoted source is no message, although it holds text and punctuation.
    QTest::newRow("indented") << "  int x = ;" << "" << 0 << 0;
    // Lines count from 1, so a line number of 0 is taken as no location.
    QTest::newRow("line 0") << "a.c:0: x" << "" << 0 << 0;
    // clang-format on
}

void CToolCommandsTest::errorLocation()
{
    QFETCH(QString, line);
    QFETCH(QString, file);
    QFETCH(int, number);
    QFETCH(int, column);
    CErrorLocation location;
    // Parse has to succeed exactly for the rows with a line number. The fields are compared after
    // a failure too, so a failed call may not leave half a result in them.
    QCOMPARE(ErrorLocation::Parse(line, &location), number > 0);
    QCOMPARE(location.m_strFile, file);
    QCOMPARE(location.m_nLine, number);
    QCOMPARE(location.m_nColumn, column);
}

// Columns count from 1, and 0 means that the line is not a caret line.
void CToolCommandsTest::caretColumn_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("blanks") << "          ^" << 11;
    // A tab counts as one character, not by its width: one tab and eight blanks put the caret in
    // column 10. Blanks after it do no harm.
    QTest::newRow("tab") << "\t        ^ " << 10;
    QTest::newRow("first") << "^" << 1;
    // Other text beside the caret makes it an ordinary line.
    QTest::newRow("text after") << "   ^ here" << 0;
    QTest::newRow("source line") << "  int x = ;" << 0;
    QTest::newRow("empty") << "" << 0;
}

void CToolCommandsTest::caretColumn()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QCOMPARE(ErrorLocation::CaretColumn(line), column);
}

void CToolCommandsTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("code") << "101" << 101;
    // Blanks in front are skipped, and reading ends at the first character that is no digit.
    QTest::newRow("blanks and rest") << "  103.txt" << 103;
    QTest::newRow("no digits") << "a b" << 0;
    QTest::newRow("empty") << "" << 0;
    // A number too large for an int is held at INT_MAX and does not wrap round.
    QTest::newRow("huge") << "99999999999999" << INT_MAX;
}

void CToolCommandsTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(ToolCommand::LeadingNumber(text), number);
}

void CToolCommandsTest::terminals()
{
    // The user's own terminal comes first, without its outer blanks, and the usual one follows.
    // Only these two are compared, so the rest of the list may change.
    QCOMPARE(TerminalChoice::Candidates(" st ").mid(0, 2), QStringList({"st", "x-terminal-emulator"}));
    // An empty setting adds no empty candidate in front.
    QCOMPARE(TerminalChoice::Candidates("").first(), "x-terminal-emulator");
}

void CToolCommandsTest::entryHistory_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("after");
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QString::number(i);
    QTest::newRow("first") << QStringList() << "-w" << QStringList{"-w"};
    QTest::newRow("newest first") << QStringList{"-w"} << "-T" << QStringList{"-T", "-w"};
    // An entry already in the list moves to the front and is not added a second time; the others
    // keep their order.
    QTest::newRow("once") << QStringList{"-T", "-w", "-c"} << "-w" << QStringList{"-w", "-T", "-c"};
    // The list is full with "0" to "9", so "new" pushes out the last one, "9".
    QTest::newRow("ten at most") << ten << "new" << (QStringList{"new"} + ten.mid(0, 9));
    QTest::newRow("empty not kept") << QStringList{"-w"} << "" << QStringList{"-w"};
    // An entry with a line break is dropped and the list stays as it was.
    QTest::newRow("line break not kept") << QStringList{"-w"} << "a\nb" << QStringList{"-w"};
    // Blanks at the ends belong to the entry and are not trimmed.
    QTest::newRow("blanks kept") << QStringList() << " a b " << QStringList{" a b "};
}

// Added entries come back from their kept text as they were.
void CToolCommandsTest::entryHistory()
{
    QFETCH(QStringList, before);
    QFETCH(QString, entry);
    QFETCH(QStringList, after);
    const QStringList list = EntryHistory::Added(before, entry);
    QCOMPARE(list, after);
    QCOMPARE(EntryHistory::Split(EntryHistory::Joined(list)), after);
}

// Next and previous go round; an error removed before or at the current one keeps the next one next.
void CToolCommandsTest::errorListGoesRound()
{
    QTemporaryDir dir;
    // Only a.pl is created, because the list keeps errors whose file exists: the line about
    // missing.pl gives no entry.
    QFile a(dir.filePath("a.pl"));
    QVERIFY(a.open(QIODevice::WriteOnly));
    a.close();
    CConsoleOutput output(dir.path());
    output.Append("a.pl:3: one\nno error\nx at a.pl line 5.\nmissing.pl:1: gone\n" + dir.filePath("a.pl").toUtf8() +
                  ":7:2: three\n");
    output.Finish();
    CToolErrorList list = CToolErrorList::FromOutput(output);
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.At(0).m_strPath, dir.filePath("a.pl"));
    QCOMPARE(list.At(1).m_nLine, 5);
    QCOMPARE(list.At(1).m_strMessage, "x at a.pl line 5.");
    QCOMPARE(list.At(2).m_nColumn, 2);
    // A new list stands before its first error, so the first Next gives 0; after the last one it
    // starts again at 0.
    QCOMPARE(list.Next(), 0);
    QCOMPARE(list.Next(), 1);
    QCOMPARE(list.Next(), 2);
    QCOMPARE(list.Next(), 0);
    QCOMPARE(list.Previous(), 2);
    QCOMPARE(list.Previous(), 1);
    list.Remove(1);
    QCOMPARE(list.Next(), 1);
    QCOMPARE(list.At(1).m_nLine, 7);
    // The result holds positions in the list, counted after the removal.
    QCOMPARE(list.InFile(dir.filePath("a.pl")), QList<int>({0, 1}));
    // With no errors there is nothing to go round, and both directions give -1.
    CToolErrorList empty;
    QCOMPARE(empty.Next(), -1);
    QCOMPARE(empty.Previous(), -1);
}

// The code is a signal number when "signalled" is set, and an exit status otherwise.
void CToolCommandsTest::exitText_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<QString>("text");
    QTest::newRow("status") << false << false << 3 << false << "Ended with exit status 3.";
    QTest::newRow("signal") << false << true << 11 << false << "Ended by signal SIGSEGV.";
    // A stop by the user hides the cause, signal 9 here, unless the detailed text is asked for.
    QTest::newRow("stopped") << true << true << 9 << false << "Stopped.";
    QTest::newRow("stopped, detailed") << true << true << 15 << true << "Stopped. Ended by signal SIGTERM.";
    QTest::newRow("stopped, exited") << true << false << 1 << true << "Stopped. Ended with exit status 1.";
    // A signal without a known name is told by its number.
    QTest::newRow("no name") << false << true << 200 << false << "Ended by signal 200.";
}

void CToolCommandsTest::exitText()
{
    QFETCH(bool, stopped);
    QFETCH(bool, signalled);
    QFETCH(int, code);
    QFETCH(bool, detailed);
    QFETCH(QString, text);
    QCOMPARE(ExitText::Status(stopped, signalled, code, detailed), text);
}

// These tests need no display either, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CToolCommandsTest)
#include "tst_toolcommands.moc"
