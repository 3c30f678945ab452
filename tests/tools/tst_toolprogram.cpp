// The tool commands in the whole program: the Perl command's enable rule and run, the Perl path,
// and Run console process with its folder codes.
#include "tests/support/Controls.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "ToolProbe.h"
#include "ToolSteps.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "editor/ui/TarnbeckView.h"
#include "panes/core/FileListRules.h"
#include "panes/ui/ListBar.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "tools/core/AppletPage.h"
#include "tools/ui/AddExtFilterDlg.h"
#include "tools/ui/ChangeExtDlg.h"
#include "tools/ui/ConsoleWnd.h"
#include "tools/ui/EncryptNameDlg.h"
#include "tools/ui/JavaOptionsDlg.h"
#include "tools/ui/ToolCommands.h"
#include "tools/ui/PerlArgsDlg.h"
#include "tools/ui/PerlPathDlg.h"
#include "tools/ui/RunConsoleDlg.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

// Each test lines up the answers to the coming dialogs and message boxes, runs a command, then
// compares the recorded captions and messages, the console's text and the files on disk. The
// answers must be queued before the command runs and in the order the prompts appear, because the
// command opens them while it is still running. The fixture's record grows through one test, so a
// second check within a test sees the earlier entries too. State that commands share, such as
// profile settings, the selected tree path and the stored Perl script, is set directly where a
// test needs it.
class CToolProgramTest : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerOk)};

    static void Run(int nCommand) { ToolSteps::Run(nCommand); }
    static bool Enabled(int nCommand) { return ToolSteps::Enabled(nCommand); }
    // The next dialog is filled in with these fields and ended with its accept button.
    void QueueFields(const CFieldMap &fields) { ToolSteps::QueueFields(m_fix.Prompts(), fields); }
    // The next console window is watched until its program ends; its output goes to *pstrOutput.
    void QueueConsole(QString *pstrOutput) { ToolSteps::QueueConsoleUntilEnd(m_fix.Prompts(), pstrOutput); }
    // Hidden entries are listed as well, so a leftover dot file would make a comparison fail.
    // Sorting by name makes the result independent of the order in which the file system returns
    // entries.
    QStringList Names(const QString &strFolder) const
    {
        return QDir(strFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    // Qt Test calls init and cleanup around each test function and, for the data-driven ones,
    // around each row, so every row gets its own Begin and End.
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    // A slot ending in _data fills the table for the slot of the same name without the ending, and
    // Qt Test runs that slot once per row.
    void perlEnabledForPerlFiles_data();
    void perlEnabledForPerlFiles();
    void perlRunsTheScriptWithEveryNameAsOneArgument();
    void perlWithoutPathSaysSo();
    void perlPathDialog();
    void code101ChangesExtensions();
    void code101Cancelled();
    void code102ScramblesTheSelectedFolder();
    void code103SetsTheExtraExtension_data();
    void code103SetsTheExtraExtension();
    void emptyCommandRunsTheRunnerOnly();
    void openConsoleWindowStartsTheTerminalInTheFileFolder();
    void javaCompilesAndWritesTheAppletPage();
    void javaErrorsShowInTheConsole();
    void javaWithoutPathOrDocumentSaysSo();
    void javaOutputFileIsInTheStartFolder();
    void javaFromTheProjectTree();
};

void CToolProgramTest::perlEnabledForPerlFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("pl") << "a.pl" << true;
    // The upper-case row shows that the enable rule ignores case.
    QTest::newRow("PM") << "b.PM" << true;
    QTest::newRow("prl") << "c.prl" << true;
    QTest::newRow("pll") << "d.pll" << true;
    QTest::newRow("html") << "e.html" << false;
}

void CToolProgramTest::perlEnabledForPerlFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    // Asking whether the command is enabled also stores the script's path. The marker text shows
    // that the query leaves the stored path alone while no window is open.
    ToolCommands::SetPerlScript("unchanged");
    QVERIFY(!Enabled(Cmd::PerlRun));
    QCOMPARE(ToolCommands::PerlScript(), "unchanged");
    QVERIFY(m_fix.OpenWindow(name, "print 1;\n"));
    QCOMPARE(Enabled(Cmd::PerlRun), enabled);
    // This holds for e.html too: the active document's path is stored even when its extension
    // keeps the command disabled. An enabled command therefore can't be inferred from a stored
    // path.
    QCOMPARE(ToolCommands::PerlScript(), m_fix.Path(name));
}

// A script and a work file with awkward names, "perl" given as a bare name, and a perl planted in
// the start folder, with "." in PATH: the real perl runs the script and gets each name whole.
void CToolProgramTest::perlRunsTheScriptWithEveryNameAsOneArgument()
{
    // The blanks and the quotes around -e are chosen so that a command line glued together and
    // split again could yield a separate -e switch. The script runs only if its name reaches perl
    // as a single argument.
    const QString strScript = "a b\"\"\" -e \"\"\"x.pl";
    // Each argument is printed in brackets on its own line, so a name that was split would show up
    // as extra "ran:" lines.
    QVERIFY(m_fix.OpenWindow(strScript, "$| = 1; print \"ran: [$_]\\n\" for @ARGV;\n"));
    QVERIFY(Enabled(Cmd::PerlRun));
    QVERIFY(!WriteScript(m_fix.Path("perl"), "touch marker").isEmpty());
    // A bare name forces a search for the program, which is what gives the planted perl a chance
    // to be picked.
    CProfileStore::Instance().WriteProfileString("Settings", "Perl path", "perl");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", ".:" + oldPath);
    QueueFields({{CPerlArgsDlg::IdSwitches, "-w"},
                 {CPerlArgsDlg::IdWorkFile, "$(touch m); `touch m`"},
                 {CPerlArgsDlg::IdOutputFile, m_fix.Path("o u t")}});
    QString strOutput;
    QueueConsole(&strOutput);
    Run(Cmd::PerlRun);
    // PATH is put back before the comparisons, because a failing QCOMPARE returns from the
    // function at once and would leave the changed value for the tests that follow.
    qputenv("PATH", oldPath);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Enter command line parameters", "Console"}));
    // The work file was typed without a folder but arrives as a full path, while the output file,
    // already a full path, arrives unchanged. The -w switch is missing from the list because perl
    // takes it for itself and doesn't put it in @ARGV.
    QCOMPARE(strOutput, "ran: [" + m_fix.Path("$(touch m); `touch m`") + "]\nran: [" + m_fix.Path("o u t") +
                            "]\nEnded with exit status 0.");
    QVERIFY(!QFile::exists(m_fix.Path("m")));
    QVERIFY(!QFile::exists(m_fix.Path("marker")));
}

void CToolProgramTest::perlWithoutPathSaysSo()
{
    QVERIFY(m_fix.OpenWindow("a.pl", "print 1;\n"));
    QVERIFY(Enabled(Cmd::PerlRun));
    Run(Cmd::PerlRun);
    QCOMPARE(m_fix.Messages(),
             QStringList("You must first set the PERL path. Close all Tarnbeck files, then the \"Settings\" menu item "
                         "will be available. From the main menu bar of Tarnbeck, under \"Settings\",\" Perl Path\" "
                         "enter the full path to perl.exe"));
    // The missing path is reported before the parameters are asked for, so the user doesn't fill
    // in a dialog in vain.
    QVERIFY(m_fix.Prompts().Dialogs().isEmpty());
}

void CToolProgramTest::perlPathDialog()
{
    QString strShown;
    m_fix.Prompts().QueueDialog([&strShown](QDialog *pDlg) {
        // The field is read before it is overwritten, so strShown holds what the dialog offered:
        // first the text for a missing setting, on the second opening the stored path.
        strShown = FieldText(*pDlg, CPerlPathDlg::IdPath);
        FillIn(*pDlg, {{CPerlPathDlg::IdPath, "/opt/perl 5/bin/perl"}}, {CFieldDlg::IdOk});
        return pDlg->result();
    });
    Run(Cmd::PerlPath);
    QCOMPARE(strShown, "PERL\\BIN path not set");
    QCOMPARE(CProfileStore::Instance().GetProfileString("Settings", "Perl path"), "/opt/perl 5/bin/perl");
    m_fix.Prompts().QueueDialog([&strShown](QDialog *pDlg) {
        strShown = FieldText(*pDlg, CPerlPathDlg::IdPath);
        return int(QDialog::Rejected);
    });
    Run(Cmd::PerlPath);
    QCOMPARE(strShown, "/opt/perl 5/bin/perl");
}

void CToolProgramTest::code101ChangesExtensions()
{
    // Each file's content is its own original name, so after the renaming the content tells which
    // file a name came from.
    for (const char *psz : {"site/a.htm", "site/a.html", "site/b.HTM"})
        m_fix.WriteFile(psz, psz);
    AppState()->SetSelectedTreePath(m_fix.Path("site"));
    QueueFields({{CRunConsoleDlg::IdParameters, "101"}});
    // Two files match .htm, since case is ignored: b.HTM becomes b.html, but a.htm stays because
    // a.html is taken. That gives "1 of 2 files renamed", and a.html is not overwritten.
    QueueFields({{CChangeExtDlg::IdFrom, ".htm"}, {CChangeExtDlg::IdTo, ".html"}});
    Run(Cmd::RunConsole);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Run console command", "Change file extention"}));
    QCOMPARE(Names(m_fix.Path("site")), QStringList({"a.htm", "a.html", "b.html"}));
    QCOMPARE(m_fix.ReadFile(m_fix.Path("site/b.html")), "site/b.HTM");
    QCOMPARE(m_fix.Messages(),
             QStringList({"File operation failed!\n1 of 2 files renamed; a.htm skipped: a.html exists",
                          "Problem, Proceedure un-successful."}));
}

void CToolProgramTest::code101Cancelled()
{
    m_fix.WriteFile("site/a.htm", "a");
    AppState()->SetSelectedTreePath(m_fix.Path("site"));
    // The code is still recognised with a blank before it and text after it. It also takes
    // precedence over the executable: /bin/true is filled in, yet no console window follows.
    QueueFields({{CRunConsoleDlg::IdParameters, " 101.txt"}, {CRunConsoleDlg::IdExecutable, "/bin/true"}});
    // No answer is queued for the extension dialog, so it ends without being accepted. The file
    // keeps its name and only the general failure message appears.
    Run(Cmd::RunConsole);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Run console command", "Change file extention"}));
    QCOMPARE(Names(m_fix.Path("site")), QStringList({"a.htm"}));
    QCOMPARE(m_fix.Messages(), QStringList({"Problem, Proceedure un-successful."}));
}

void CToolProgramTest::code102ScramblesTheSelectedFolder()
{
    m_fix.WriteFile("p/Site.qvp", "Site\r\n");
    m_fix.WriteFile("p/docs/a.txt", "a");
    m_fix.WriteFile("p/docs/b.txt", "b");
    ProjectCommands::OpenProject(m_fix.Path("p/Site.qvp"));
    CProjectTreeCtrl *pTree = CProjectBar::Get()->ProjectTree();
    pTree->RootItem()->setExpanded(true);
    QTreeWidgetItem *pDocs = pTree->RootItem()->child(0);
    QCOMPARE(pDocs->text(0), "docs");
    pTree->setCurrentItem(pDocs);
    pTree->m_hSelItem = pDocs;
    // The folder is confirmed before the command runs, because the command renames the files in
    // whatever folder is selected.
    QCOMPARE(CProjectBar::Get()->GetCurrentSelectedPath(), m_fix.Path("p/docs"));

    QueueFields({{CRunConsoleDlg::IdParameters, "102"}});
    // The question comes between the two dialogs. Buttons and dialogs are recorded in separate
    // lists, so the checks below show the order within each list but not between them.
    m_fix.Prompts().QueueButton(QMessageBox::Yes);
    QueueFields({{CEncryptNameDlg::IdValue, "1"}});
    Run(Cmd::RunConsole);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Run console command", "Encrypt filename"}));
    QCOMPARE(m_fix.Messages(), QStringList({"Are you sure you want to encrypt the all filenames in this directory?",
                                            "Dir Cmd completed OK"}));
    // With the value 1 each letter of the base name moves on by one and the extension stays: a.txt
    // becomes b.txt and b.txt becomes c.txt. The first new name is still in use when the run
    // starts, so reading "a" from b.txt proves that neither file was overwritten.
    QCOMPARE(Names(m_fix.Path("p/docs")), QStringList({"b.txt", "c.txt"}));
    QCOMPARE(m_fix.ReadFile(m_fix.Path("p/docs/b.txt")), "a");

    // Answered No: nothing changes and nothing more is asked.
    QueueFields({{CRunConsoleDlg::IdParameters, "102"}});
    m_fix.Prompts().QueueButton(QMessageBox::No);
    Run(Cmd::RunConsole);
    QCOMPARE(Names(m_fix.Path("p/docs")), QStringList({"b.txt", "c.txt"}));
    // The one count is from the first run, as the record isn't cleared between the two.
    QCOMPARE(m_fix.Prompts().CountDialogs("Encrypt filename"), 1);
}

// The extension is kept as typed and compared with the row's lower-cased extension.
void CToolProgramTest::code103SetsTheExtraExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<bool>>("shown"); // photo.png, PHOTO.PNG, photo.gif
    QTest::newRow("lower case") << ".png" << QList<bool>({true, true, true});
    // Even PHOTO.PNG is refused here: its extension is lowered to .png, which differs from the
    // typed .PNG.
    QTest::newRow("upper case") << ".PNG" << QList<bool>({false, false, true});
    QTest::newRow("without dot") << "png" << QList<bool>({false, false, true});
    QTest::newRow("blank before") << " .png" << QList<bool>({false, false, true});
}

void CToolProgramTest::code103SetsTheExtraExtension()
{
    QFETCH(QString, typed);
    QFETCH(QList<bool>, shown);
    QueueFields({{CRunConsoleDlg::IdParameters, "103"}});
    QueueFields({{CAddExtFilterDlg::IdExt, typed}});
    Run(Cmd::RunConsole);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Run console command", "Add Extension filters"}));
    QCOMPARE(CListBar::Get()->ExtraBrowseExt(), typed);
    // photo.gif is accepted in every row, which shows that the extra extension adds to the
    // built-in ones and doesn't replace them.
    QList<bool> accepted;
    for (const char *psz : {"/site/photo.png", "/site/PHOTO.PNG", "/site/photo.gif"})
        accepted << FileListRules::IsListBrowsable(psz, CListBar::Get()->ExtraBrowseExt());
    QCOMPARE(accepted, shown);
}

void CToolProgramTest::emptyCommandRunsTheRunnerOnly()
{
    // 7 is not one of the folder codes, so an ordinary run goes ahead with no executable filled
    // in. The program prints nothing, and the console's text is just its status line.
    QueueFields({{CRunConsoleDlg::IdParameters, "7"}});
    QString strOutput;
    QueueConsole(&strOutput);
    Run(Cmd::RunConsole);
    QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Run console command", "Console"}));
    QCOMPARE(strOutput, "Ended with exit status 0.");
    QVERIFY(m_fix.Messages().isEmpty());
}

void CToolProgramTest::openConsoleWindowStartsTheTerminalInTheFileFolder()
{
    const QString strTerminal = WriteScript(m_fix.Path("term"), "pwd > \"$0.where\"");
    // The blank and the semicolon would break the folder name apart if it went through a shell
    // unquoted. Only the folder is created; index.html itself need not exist.
    QVERIFY(QDir().mkpath(m_fix.Path("site; x")));
    AppState()->SetCurrentFile(m_fix.Path("site; x/index.html"));
    const QByteArray oldTerminal = qgetenv("TERMINAL");
    qputenv("TERMINAL", strTerminal.toUtf8());
    Run(Cmd::OpenConsole);
    qputenv("TERMINAL", oldTerminal);
    // The terminal runs as a separate process that no console window waits for, so the check is
    // repeated until the file has been written or the time is up.
    QTRY_COMPARE(m_fix.ReadFile(strTerminal + ".where"), m_fix.Path("site; x").toUtf8() + "\n");
}

void CToolProgramTest::javaCompilesAndWritesTheAppletPage()
{
    const QString strJavac = QStandardPaths::findExecutable("javac");
    if (strJavac.isEmpty())
        QSKIP("no Java compiler");
    // The setting names the folder of javac, not the program. The canonical path resolves links,
    // so it is the folder where the compiler really lies.
    CProfileStore::Instance().WriteProfileString("Settings", "Java path", QFileInfo(strJavac).canonicalPath());
    QVERIFY(m_fix.OpenWindow("Hello.java", "public class Hello { }\n"));
    m_fix.Prompts().QueueDialog([](QDialog *pDlg) {
        ClickRadio(Control<QRadioButton>(*pDlg, CJavaOptionsDlg::IdCreateHtml));
        ChooseItem(*pDlg, CJavaOptionsDlg::IdWidth, "300");
        Click(*pDlg, CFieldDlg::IdOk);
        return pDlg->result();
    });
    QString strOutput;
    QueueConsole(&strOutput);
    QVERIFY(Enabled(Cmd::JavaCompileButton));
    Run(Cmd::JavaCompileButton);
    QCOMPARE(strOutput, "Ended with exit status 0.");
    QVERIFY(m_fix.Messages().isEmpty());
    QVERIFY(QFile::exists(m_fix.Path("Hello.class")));
    // Only the width was chosen in the dialog; the height of 200 is what the dialog offers by
    // itself.
    QCOMPARE(m_fix.ReadFile(m_fix.Path("html_Hello.html")), AppletPage::Text(m_fix.Path("Hello.class"), "300", "200"));
}

// A modified Java page is offered for saving first. The compiler's error line is a link: Enter on it
// puts the editor's caret on the line it names, at the column its caret line marks, in the console window and, after it was closed, in
// the last run's output shown again from the Window menu, which stays until the next run.
void CToolProgramTest::javaErrorsShowInTheConsole()
{
    const QString strJavac = QStandardPaths::findExecutable("javac");
    if (strJavac.isEmpty())
        QSKIP("no Java compiler");
    // The slash at the end shows that the folder is accepted with or without one.
    CProfileStore::Instance().WriteProfileString("Settings", "Java path", QFileInfo(strJavac).canonicalPath() + "/");
    CMDIChildWnd *pChild = m_fix.OpenWindow("Bad.java", "public class Bad {\n}\n");
    QVERIFY(pChild);
    CTarnbeckView *pView = m_fix.HtmlView(pChild);
    pView->insertAt("  int x = ;\n", 1, 0);
    m_fix.Prompts().QueueButton(QMessageBox::Yes);
    QueueFields({{CJavaOptionsDlg::IdSwitches, "-g"}});
    QString strOutput;
    // Both the live console and the reopened output are handled by this function. It gives up if
    // the dialog is of another kind or the program doesn't end in time, leaving strOutput as it
    // was.
    auto followFirstLine = [&strOutput](QDialog *pDlg) {
        auto *pWnd = qobject_cast<CConsoleWnd *>(pDlg);
        if (!pWnd || !QTest::qWaitFor([pWnd] { return !pWnd->IsRunning(); }))
            return int(QDialog::Rejected);
        strOutput = pWnd->Output() + pWnd->Status();
        pWnd->SetCurrentLine(0);
        QTest::keyClick(pWnd->findChild<QWidget *>(QString::number(CConsoleWnd::IdOutput)), Qt::Key_Return);
        return int(QDialog::Accepted);
    };
    m_fix.Prompts().QueueDialog(followFirstLine);
    Run(Cmd::JavaCompileButton);
    // The file holds the inserted line, so the page was saved before the compiler read it.
    QCOMPARE(m_fix.ReadFile(m_fix.Path("Bad.java")), "public class Bad {\n  int x = ;\n}\n");
    QVERIFY2(strOutput.startsWith(m_fix.Path("Bad.java") + ":2: error"), qPrintable(strOutput));
    QVERIFY(strOutput.endsWith("Ended with exit status 1."));
    QVERIFY(!QFile::exists(m_fix.Path("Bad.class")));
    int nLine = -1;
    int nIndex = -1;
    pView->getCursorPosition(&nLine, &nIndex);
    QCOMPARE(nLine, 1);
    // In "  int x = ;" the semicolon stands at index 10, counted from 0, which is where the
    // compiler's caret points.
    QCOMPARE(nIndex, 10);

    const QString strFirstRun = strOutput;
    // The caret is moved away first; otherwise the second check would pass even if following the
    // link did nothing.
    pView->setCursorPosition(2, 0);
    QVERIFY(Enabled(Cmd::LastToolOutput));
    m_fix.Prompts().QueueDialog(followFirstLine);
    Run(Cmd::LastToolOutput);
    QCOMPARE(strOutput, strFirstRun);
    pView->getCursorPosition(&nLine, &nIndex);
    QCOMPARE(nLine, 1);
    QCOMPARE(nIndex, 10);

    // The next run replaces it.
    bool bKeptDuringRun = true;
    QueueFields({});
    // The flag starts as true, so the test also fails if this console never opens. While the new
    // run's window is up, the previous output can no longer be called up.
    m_fix.Prompts().QueueDialog([&bKeptDuringRun](QDialog *) {
        bKeptDuringRun = Enabled(Cmd::LastToolOutput);
        return int(QDialog::Rejected);
    });
    Run(Cmd::JavaCompileButton);
    QVERIFY(!bKeptDuringRun);
}

void CToolProgramTest::javaWithoutPathOrDocumentSaysSo()
{
    ToolCommands::CompileActiveJava();
    QCOMPARE(m_fix.Messages(), QStringList("No active .java document!"));
    QVERIFY(m_fix.OpenWindow("a.java", "class a {}\n"));
    Run(Cmd::JavaCompileButton);
    // The first message was checked above and is skipped. A missing path yields two messages, the
    // cause and then the general failure.
    QCOMPARE(m_fix.Messages().mid(1),
             QStringList({"Tarnbeck has no path information for your \"\\java\\bin\" directory. Close all opened "
                          "Tarnbeck files and go to the \"Settings\" menu item and register the path there.",
                          "Problem encountered compiling java document!"}));
}

// A "> file" among the Java switches names a file in the start folder, where the runner runs, not in
// the folder that a tree click made the current one.
void CToolProgramTest::javaOutputFileIsInTheStartFolder()
{
    const QString strBin = m_fix.Path("jdk/bin");
    QVERIFY(QDir().mkpath(strBin));
    // The script stands in for the compiler and echoes its arguments, so the test needs no Java
    // installation and the output file reveals what was passed.
    QVERIFY(!WriteScript(strBin + "/javac", "echo compiled \"$@\"").isEmpty());
    CProfileStore::Instance().WriteProfileString("Settings", "Java path", strBin);
    m_fix.WriteFile("tree/out.txt", "keep");
    QVERIFY(m_fix.OpenWindow("site/Hello.java", "class Hello {}\n"));
    // The current folder holds an out.txt of its own. Resolving the relative name there would
    // replace its "keep".
    QDir::setCurrent(m_fix.Path("tree"));
    QueueFields({{CJavaOptionsDlg::IdSwitches, "-g > out.txt"}});
    QString strOutput;
    QueueConsole(&strOutput);
    Run(Cmd::JavaCompileButton);
    QCOMPARE(strOutput, "Ended with exit status 0.");
    QCOMPARE(m_fix.ReadFile(m_fix.Path("tree/out.txt")), "keep");
    // The redirection is taken out of the arguments: only -g and the source file reach the
    // program, and its output goes to the file, leaving the console empty.
    QCOMPARE(m_fix.ReadFile(QDir(AppState()->GetStartDir()).filePath("out.txt")),
             "compiled -g " + m_fix.Path("site/Hello.java").toUtf8() + "\n");
}

// The tree's command is enabled for a selected Java file, and works on the active document, not on
// the tree's selection.
void CToolProgramTest::javaFromTheProjectTree()
{
    m_fix.WriteFile("p/Site.qvp", "Site\r\n");
    m_fix.WriteFile("p/Hello.JAV", "class Hello {}\n");
    m_fix.WriteFile("p/a.html", "a");
    ProjectCommands::OpenProject(m_fix.Path("p/Site.qvp"));
    CProjectTreeCtrl *pTree = CProjectBar::Get()->ProjectTree();
    pTree->RootItem()->setExpanded(true);
    QList<bool> enabled;
    for (int i = 0; i < pTree->RootItem()->childCount(); ++i) {
        // The selection is set directly, without a click, so no document is opened or activated by
        // it.
        pTree->m_hSelItem = pTree->RootItem()->child(i);
        if (pTree->m_hSelItem->text(0) != "Site.qvp")
            enabled << Enabled(Cmd::JavaCompile);
    }
    // The project file's own row is skipped, leaving Hello.JAV and then a.html. The first shows
    // that .jav counts as a Java extension and that case is ignored.
    QCOMPARE(enabled, QList<bool>({true, false}));
    pTree->m_hSelItem = pTree->RootItem()->child(0);
    QCOMPARE(pTree->m_hSelItem->text(0), "Hello.JAV");
    // The project's own window stays hidden and is never the active one: no window is active.
    Run(Cmd::JavaCompile);
    QCOMPARE(m_fix.Messages(), QStringList("No active .java document!"));
    // An HTML page is now active while Hello.JAV is still selected in the tree. The same message
    // again proves that the selection is not used in place of the active document.
    QVERIFY(m_fix.OpenWindow("p/a.html", "a"));
    Run(Cmd::JavaCompile);
    QCOMPARE(m_fix.Messages(), QStringList({"No active .java document!", "No active .java document!"}));
}

// The class with Q_OBJECT is declared in a source file, not a header, so the moc output has to be
// included after it.
TARNBECK_GUI_TEST_MAIN(CToolProgramTest)
#include "tst_toolprogram.moc"
