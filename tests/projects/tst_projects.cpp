// Projects end to end: the wizard makes a project on disk and opens it, the project file keeps its
// bytes, Open, Save, Save As and Close act as the user expects, and the next start reopens the project.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SmallDisk.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/View.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "projects/core/RecentProjects.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectDoc.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "projects/ui/ProjectWizPage1.h"
#include "projects/ui/ProjectWizPage2.h"
#include "projects/ui/ProjectWizSheet.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Drives the running program through project commands and checks four things against each other:
// the files on disk, the messages, the open CProjectDoc and the label at the root of the project
// tree. Most actions go through the command router by id, others call ProjectCommands directly.
// Dialogs open inside those calls, so answers are queued in the fixture's recorder beforehand. The
// one fixture object serves the whole class, with Begin and End around each test to separate their
// state.
class TestProjects : public QObject
{
    Q_OBJECT
private:
    // A prompt for which nothing was queued is answered with Cancel. wizardPages relies on this
    // for its two Browse calls.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};

    static void Run(int nCommand) { CCommandRouter::Instance().Execute(nCommand); }
    // The tree is looked up at each call and not kept, because a test may stop and restart the
    // program, after which an old pointer would be stale.
    static CProjectTreeCtrl *Tree() { return CProjectBar::Get()->ProjectTree(); }
    static QString RootLabel() { return Tree()->RootItem()->text(0); }
    // The default "<absent>" tells a key that was never written from one that holds an empty
    // value.
    static QString Setting(const QString &strSection, const QString &strKey)
    {
        return GetProfileString(strSection, strKey, QStringLiteral("<absent>"));
    }
    // The wizard's user types a name and a parent folder, and names a place for more files.
    void QueueWizard(const QString &strName, const QString &strParent, const QString &strMore = QString())
    {
        // The handler runs after QueueWizard has returned, so it captures by value; references to
        // the parameters could be dangling by then.
        m_fix.Prompts().QueueDialog([=](QDialog *pDialog) {
            auto *pSheet = qobject_cast<CProjectWizSheet *>(pDialog);
            // If some other dialog comes up first, it is rejected, and the checks of the test then
            // fail instead of the handler using a null sheet.
            if (!pSheet)
                return int(QDialog::Rejected);
            // The order is that of a user pressing Next. initializePage() fills in defaults such
            // as the parent folder, so it has to come before the texts are set. Page 1 is
            // validated before page 2 is initialized, since page 2 builds on the name and folder.
            pSheet->m_pPage1->initializePage();
            pSheet->m_pPage1->m_pNameEdit->setText(strName);
            pSheet->m_pPage1->m_pParentEdit->setText(strParent);
            pSheet->m_pPage1->validatePage();
            pSheet->m_pPage2->initializePage();
            pSheet->m_pPage2->m_pAdditionalEdit->setText(strMore);
            pSheet->m_pPage2->validatePage();
            // The results of validatePage() are not looked at, so unusable names such as "a/b"
            // also get past the sheet and reach the command, which has to refuse them.
            return int(QDialog::Accepted);
        });
    }
    QString MakeProject(const QString &strName, const QByteArray &content = QByteArray())
    {
        // arg() replaces both %1, so "First" gives First/First.qvp. A name with a slash is
        // repeated whole: "Projects/site" gives Projects/site/Projects/site.qvp.
        const QString strFile = QStringLiteral("%1/%1.qvp").arg(strName);
        // The test is for null, not for empty: leaving the argument out writes the name and a CR
        // LF, while an empty array that is not null would be written as an empty file.
        return m_fix.WriteFile(strFile, content.isNull() ? strName.toLatin1() + "\r\n" : content);
    }
    // Gives null when no project is open, which the tests use as the check for that state.
    static CProjectDoc *ProjectDoc() { return ProjectCommands::FirstProjectDoc(); }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void wizardCreatesAndOpensProject()
    {
        // The extra files include a dot file and a subfolder, because a plain directory listing
        // would miss the first and a flat copy the second.
        m_fix.WriteFile(QStringLiteral("extra/a.html"), "<p>a</p>");
        m_fix.WriteFile(QStringLiteral("extra/.htaccess"), "deny");
        m_fix.WriteFile(QStringLiteral("extra/css/x.css"), "p{}");
        QueueWizard(QStringLiteral("Site"), m_fix.Path(QStringLiteral("web")), m_fix.Path(QStringLiteral("extra")));
        Run(Cmd::ProjectWizard);
        const QString strProject = m_fix.Path(QStringLiteral("web/Site/Site.qvp"));
        // A new project file holds just its name and a CR LF, the same content that MakeProject()
        // writes by default.
        QCOMPARE(CProgramFixture::ReadFile(strProject), QByteArray("Site\r\n"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("web/Site/.htaccess"))), QByteArray("deny"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("web/Site/css/x.css"))), QByteArray("p{}"));
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("Site project directory successfully created."));
        QVERIFY(ProjectDoc());
        QCOMPARE(ProjectDoc()->GetPathName(), strProject);
        QCOMPARE(RootLabel(), QStringLiteral("Site"));
        QCOMPARE(RecentProjects::LastProject(), strProject);

        // Exit writes that a project was open; the next start opens it again.
        m_fix.App()->SaveStateOnExit();
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit")), QStringLiteral("yes"));
        // The state has to be saved before Stop(), since the restarted program learns from the
        // stored settings that a project was open. The document checked after Start() is a new
        // object, found again through ProjectDoc().
        m_fix.Stop();
        QVERIFY(m_fix.Start());
        QVERIFY(ProjectDoc());
        QCOMPARE(ProjectDoc()->GetPathName(), strProject);
        QCOMPARE(RootLabel(), QStringLiteral("Site"));
    }

    void wizardKeepsExistingProjectFile()
    {
        // The parent is the work folder and the name is Old, so the wizard arrives at the very
        // file written here, Old/Old.qvp. Its text differs from the "Old\r\n" of a new project, so
        // overwriting it would show.
        const QString strProject = MakeProject(QStringLiteral("Old"), "my notes\n");
        QueueWizard(QStringLiteral("Old"), m_fix.Dir());
        Run(Cmd::ProjectWizard);
        QCOMPARE(CProgramFixture::ReadFile(strProject), QByteArray("my notes\n"));
        QCOMPARE(ProjectDoc()->GetPathName(), strProject);
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("Old project directory successfully created."));
    }

    // A step that fails says what failed and ends the wizard: no success is reported, and the tree
    // shows the project that is open (none here).
    void wizardFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("opened");
        // The parent is a regular file, so no folder can be created below it.
        QTest::newRow("parent is a file") << "Site"
                                          << "afile"
                                          << ""
                                          << "Create Project failed." << false;
        // This is the one row that ends with an open project: the project is created and opened
        // before the extra files are copied, so a failed copy comes too late to prevent it.
        QTest::newRow("extra files missing") << "Site"
                                             << "web"
                                             << "nowhere"
                                             << "Site project directory copy canceled!" << true;
        QTest::newRow("name with a slash") << "a/b"
                                           << "web"
                                           << ""
                                           << "Create Project failed.\nThe name \"a/b\" cannot contain \"/\"." << false;
        QTest::newRow("name ..") << ".."
                                 << "web"
                                 << ""
                                 << "Create Project failed.\n\"..\" cannot be used as a name." << false;
    }
    void wizardFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, more);
        QFETCH(QString, message);
        QFETCH(bool, opened);
        m_fix.WriteFile(QStringLiteral("afile"), "x");
        QVERIFY(QDir().mkpath(m_fix.Path(QStringLiteral("web"))));
        // An empty entry is passed on as it is and not through Path(), so it still means that no
        // extra files were named.
        QueueWizard(name, m_fix.Path(parent), more.isEmpty() ? more : m_fix.Path(more));
        Run(Cmd::ProjectWizard);
        // Exactly one message may appear, so an additional success message fails the test too.
        // Only its start is compared, which leaves room for details of the failure after it.
        QVERIFY2(m_fix.Messages().size() == 1 && m_fix.Messages()[0].startsWith(message),
                 qPrintable(m_fix.Messages().join('|')));
        // The tree keeps a single root in both outcomes, either the project's name or the text for
        // no project.
        QCOMPARE(Tree()->topLevelItemCount(), 1);
        QCOMPARE(RootLabel(), opened ? name : QStringLiteral("No Open Project"));
        // A refused project must leave nothing in web, not even an empty folder. The row that
        // opened its project is left out, since its folder stays.
        if (!opened)
            QCOMPARE(QDir(m_fix.Path(QStringLiteral("web"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList());
    }

    // Cancel at the save prompt of the switch: the new project is not opened, and that is said; the
    // open project stays open and shown.
    void wizardCancelledSwitchSaysSo()
    {
        const QString strFirst = MakeProject(QStringLiteral("First"));
        ProjectCommands::OpenProject(strFirst);
        CDocument *pPage = m_fix.Open(QStringLiteral("page.html"), "<p>");
        // The typed character makes the page modified, and that is what brings up the save prompt
        // when the project is switched.
        QTest::keyClicks(pPage->GetFirstView()->GetWidget(), QStringLiteral("x"));
        m_fix.WriteFile(QStringLiteral("extra/a.html"), "a");
        QueueWizard(QStringLiteral("Site"), m_fix.Path(QStringLiteral("web")), m_fix.Path(QStringLiteral("extra")));
        // This answers the save prompt that follows the wizard. The wizard itself is accepted, so
        // the cancel hits the switch and not the creation of the project.
        m_fix.Prompts().QueueButton(QMessageBox::Cancel);
        Run(Cmd::ProjectWizard);
        const QString strSite = m_fix.Path(QStringLiteral("web/Site/Site.qvp"));
        QCOMPARE(m_fix.Messages().last(),
                 strSite + QStringLiteral(" was not opened as the project; no files were copied into its folder."));
        QCOMPARE(ProjectDoc()->GetPathName(), strFirst);
        QVERIFY(pPage->IsModified());
        QCOMPARE(RootLabel(), QStringLiteral("First"));
        // The extra files are copied only after the switch. Without it they must not turn up in
        // the folder of a project that is not open.
        QVERIFY(!QFileInfo::exists(m_fix.Path(QStringLiteral("web/Site/a.html"))));
    }

    // A full disk during the copy of the additional files: one message, naming what was not copied
    // (with the reason) and what was.
    void wizardCopyOntoFullDiskGivesOneMessage()
    {
        // Declared before restoreDir, and locals are destroyed in reverse order, so the current
        // folder leaves the disk before the disk object goes.
        CSmallDisk disk(m_fix.Path(QStringLiteral("disk")));
        if (!disk.Mounted())
            QSKIP("needs a small disk of its own (root)");
        // The open project makes its folder the current one; the disk is let go after the test.
        const auto restoreDir = qScopeGuard([this]() { QDir::setCurrent(m_fix.Dir()); });
        m_fix.WriteFile(QStringLiteral("extra/a-first.txt"), "small");
        // These are page00.html to page44.html, 45 times 4096 bytes, or 184320 bytes in all, meant
        // to be more than the disk takes. The small a-first.txt sorts before them, so it can be
        // copied while there is still room.
        for (int i = 0; i < 45; ++i)
            m_fix.WriteFile(QStringLiteral("extra/page%1.html").arg(i, 2, 10, QLatin1Char('0')), QByteArray(4096, 'x'));
        QueueWizard(QStringLiteral("Site"), m_fix.Path(QStringLiteral("disk")), m_fix.Path(QStringLiteral("extra")));
        Run(Cmd::ProjectWizard);
        QCOMPARE(m_fix.Messages().size(), 1);
        const QString strMessage = m_fix.Messages()[0];
        QVERIFY2(strMessage.startsWith(QStringLiteral("Site project directory copy canceled!\nNot copied:\n")),
                 qPrintable(strMessage));
        QVERIFY(strMessage.contains(QStringLiteral("No space left on device")));
        // The copied part is reported as well, with the target folder and the file that did fit,
        // so the user knows what is already there.
        QVERIFY2(strMessage.contains(QStringLiteral("Copied into %1 (").arg(m_fix.Path(QStringLiteral("disk/Site")))) &&
                     strMessage.contains(QStringLiteral("a-first.txt")),
                 qPrintable(strMessage));
        // Running out of space ends the copy but does not close the project, which was open before
        // the copy began.
        QCOMPARE(RootLabel(), QStringLiteral("Site"));
    }

    void wizardPages()
    {
        // The sheet is never shown. Its page methods are called by hand in the order in which a
        // wizard would call them.
        CProjectWizSheet sheet;
        sheet.m_pPage1->initializePage();
        QCOMPARE(sheet.m_pPage1->m_pParentEdit->text(), m_fix.Dir() + QStringLiteral("/Projects"));
        QVERIFY(sheet.m_pPage1->m_pNameEdit->text().isEmpty());
        sheet.m_pPage1->m_pNameEdit->setText(QStringLiteral("Site"));
        sheet.m_pPage1->m_pParentEdit->setText(QStringLiteral("/web"));
        sheet.m_pPage1->validatePage();
        sheet.m_pPage2->initializePage();
        QCOMPARE(sheet.m_pPage2->m_pFileName->text(), QStringLiteral("Site.qvp"));
        QCOMPARE(sheet.m_pPage2->m_pFilePath->text(), QStringLiteral("/web/Site/Site.qvp"));
        // Back, a new name, Next: both lines follow.
        sheet.m_pPage1->m_pNameEdit->setText(QStringLiteral("Shop"));
        // The root folder ends in a slash already, so the path has to come out as /Shop/Shop.qvp
        // and not with two slashes in front.
        sheet.m_pPage1->m_pParentEdit->setText(QStringLiteral("/"));
        sheet.m_pPage1->validatePage();
        sheet.m_pPage2->initializePage();
        QCOMPARE(sheet.m_pPage2->m_pFileName->text(), QStringLiteral("Shop.qvp"));
        QCOMPARE(sheet.m_pPage2->m_pFilePath->text(), QStringLiteral("/Shop/Shop.qvp"));
        // Cancelled folder choices change nothing.
        sheet.m_pPage1->OnBrowse();
        sheet.m_pPage2->OnBrowse();
        // Nothing was queued for the two Browse calls, so both are cancelled, and each reports
        // that once.
        QCOMPARE(m_fix.Messages(), QStringList(2, QStringLiteral("Browse directories canceled")));
        QCOMPARE(sheet.m_pPage1->m_pParentEdit->text(), QStringLiteral("/"));
        QVERIFY(sheet.m_pPage2->m_pAdditionalEdit->text().isEmpty());
        // Validating page 2 is the step that hands its text to the sheet. An empty field has to
        // arrive there as an empty string.
        sheet.m_pPage2->validatePage();
        QVERIFY(sheet.m_strAdditionalFiles.isEmpty());
    }

    void openWebProjectDialog()
    {
        const QString strProject = MakeProject(QStringLiteral("Projects/site"));
        m_fix.Prompts().QueueFile(strProject);
        Run(Cmd::ProjectOpen);
        // The reference points into the recorder's list, so it is used up before the next command
        // can add a request and move the elements.
        const CPromptRequest &req = m_fix.Prompts().m_listRequests.first();
        QCOMPARE(req.m_nKind, CPromptRequest::OpenFile);
        QCOMPARE(req.m_strDir, m_fix.Dir() + QStringLiteral("/Projects"));
        QCOMPARE(req.m_strFilter, QStringLiteral(".qvp Files (*.qvp) |*.QVP|"));
        QCOMPARE(ProjectDoc()->GetPathName(), strProject);
        QCOMPARE(RootLabel(), QStringLiteral("site"));
        // A pattern left in the name field opens nothing.
        m_fix.Prompts().QueueFile(m_fix.Dir() + QStringLiteral("/Projects/*.QVP"));
        Run(Cmd::ProjectOpen);
        // The earlier project must still be open: a pattern must neither open a file nor close
        // what is there.
        QCOMPARE(ProjectDoc()->GetPathName(), strProject);
    }

    void recentProjectsKeepCase()
    {
        // The two names differ only in case, so this needs a file system that keeps them apart.
        const QString strUpper = m_fix.WriteFile(QStringLiteral("A.qvp"), "A\r\n");
        const QString strLower = m_fix.WriteFile(QStringLiteral("a.qvp"), "a\r\n");
        ProjectCommands::OpenProject(strUpper);
        ProjectCommands::OpenProject(strLower);
        ProjectCommands::OpenProject(strLower);
        // The newest entry comes first. Opening a.qvp twice gives one entry, while A.qvp stays a
        // separate one, so duplicates are found by comparing with case.
        QCOMPARE(RecentProjects::Read().Files().mid(0, 2), QStringList({strLower, strUpper}));
    }

    void openProjectCancelKeepsEverything()
    {
        const QString strFirst = MakeProject(QStringLiteral("First"));
        const QString strSecond = MakeProject(QStringLiteral("Second"));
        ProjectCommands::OpenProject(strFirst);
        CDocument *pPage = m_fix.Open(QStringLiteral("page.html"), "<p>");
        QTest::keyClicks(pPage->GetFirstView()->GetWidget(), QStringLiteral("x"));
        QVERIFY(pPage->IsModified());
        m_fix.Prompts().QueueButton(QMessageBox::Cancel);
        ProjectCommands::OpenProject(strSecond);
        // The pointer is looked for in the list of open documents before it is used, because a
        // page closed by mistake would leave it dangling.
        QVERIFY(m_fix.App()->DocManager().AllDocuments().contains(pPage));
        QVERIFY(pPage->IsModified());
        QCOMPARE(ProjectDoc()->GetPathName(), strFirst);
        // No: the page closes unsaved and the second project opens.
        m_fix.Prompts().QueueButton(QMessageBox::No);
        ProjectCommands::OpenProject(strSecond);
        QCOMPARE(ProjectDoc()->GetPathName(), strSecond);
        // The file still lacks the typed x, which shows that the answer No dropped the change and
        // did not save it.
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("page.html"))), QByteArray("<p>"));
    }

    void saveProjectKeepsBytes()
    {
        // The length is given because the first byte is zero and would end a C string at once. The
        // 17 bytes are 4 + 1 + 8 + 1 + 3: four raw bytes that are not valid UTF-8 as a sequence, a
        // lone CR, "line two", another CR and "end" without a line end.
        const QByteArray content("\x00\xff\xc0\x80\rline two\rend", 17);
        const QString strProject = MakeProject(QStringLiteral("Bytes"), content);
        ProjectCommands::OpenProject(strProject);
        // Save is disabled as long as nothing has changed and becomes available with the first
        // typed character.
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::ProjectSave).m_bEnabled);
        QTest::keyClicks(ProjectDoc()->GetFirstView()->GetWidget(), QStringLiteral("z"));
        QVERIFY(CCommandRouter::Instance().Query(Cmd::ProjectSave).m_bEnabled);
        Run(Cmd::ProjectSave);
        // The text cursor starts at the top, so z comes first. The other bytes must follow
        // unchanged, with no conversion of line ends or encoding on the way through the editor.
        QCOMPARE(CProgramFixture::ReadFile(strProject), QByteArray("z") + content);
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("Project save complete."));
        QVERIFY(!ProjectDoc()->IsModified());
    }

    void saveAsCopiesIntoNewFolder()
    {
        const QString strProject = MakeProject(QStringLiteral("Site"));
        m_fix.WriteFile(QStringLiteral("Site/index.html"), "<p>");
        m_fix.WriteFile(QStringLiteral("Site/.htaccess"), "deny");
        ProjectCommands::OpenProject(strProject);
        // The new project inside the old one: the copy leaves its own folder out.
        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("Site/Copy.qvp")));
        Run(Cmd::ProjectSaveAs);
        // Save As makes a folder from the chosen name: Site/Copy.qvp turns into
        // Site/Copy/Copy.qvp.
        const QString strNew = m_fix.Path(QStringLiteral("Site/Copy/Copy.qvp"));
        QCOMPARE(ProjectDoc()->GetPathName(), strNew);
        // The project file keeps its old content under the new name, so it still says Site
        // although the tree now shows Copy.
        QCOMPARE(CProgramFixture::ReadFile(strNew), QByteArray("Site\r\n"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("Site/Copy/index.html"))), QByteArray("<p>"));
        QVERIFY(QFile::exists(m_fix.Path(QStringLiteral("Site/Copy/.htaccess"))));
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("Site/Copy/Copy"))));
        // The old project file is carried over only as Copy.qvp, so the new folder does not end up
        // with two project files.
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("Site/Copy/Site.qvp"))));
        QCOMPARE(RootLabel(), QStringLiteral("Copy"));
    }

    void saveAsRefusals()
    {
        const QString strProject = MakeProject(QStringLiteral("Site"));
        ProjectCommands::OpenProject(strProject);
        QTest::keyClicks(ProjectDoc()->GetFirstView()->GetWidget(), QStringLiteral("q"));
        // Cancel at the save prompt: the project stays open and modified.
        m_fix.Prompts().QueueButton(QMessageBox::Cancel);
        Run(Cmd::ProjectSaveAs);
        // The pointer is tested first, so a project closed by mistake fails the check and does not
        // crash the test.
        QVERIFY(ProjectDoc() && ProjectDoc()->IsModified());
        // No drops the change; a file name without a dot gives no folder.
        QDir().mkpath(m_fix.Path(QStringLiteral("a.b")));
        // The answers follow the order of the questions: the save prompt comes before the file
        // dialog.
        m_fix.Prompts().QueueButton(QMessageBox::No);
        // The only dot is in the folder a.b. A search for a dot through the whole path would cut
        // there and take the wrong part for the name.
        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("a.b/New")));
        Run(Cmd::ProjectSaveAs);
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("OOOPs"));
        QVERIFY(QDir(m_fix.Path(QStringLiteral("a.b"))).isEmpty());
        // The old project was closed before the new name was turned down, so this path ends with
        // no project open, unlike the Cancel above.
        QVERIFY(!ProjectDoc());
        QCOMPARE(CProgramFixture::ReadFile(strProject), QByteArray("Site\r\n"));
    }

    void closeWebProject()
    {
        ProjectCommands::OpenProject(MakeProject(QStringLiteral("Site")));
        // The setting is put to yes first, so the no read below can only come from the Close
        // command.
        WriteProfileString(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit"), QStringLiteral("yes"));
        QVERIFY(CCommandRouter::Instance().Query(Cmd::ProjectClose).m_bEnabled);
        Run(Cmd::ProjectClose);
        QVERIFY(!ProjectDoc());
        QCOMPARE(RootLabel(), QStringLiteral("No Open Project"));
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit")), QStringLiteral("no"));
        // Close is available only while a project is open, so the command turns itself off.
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::ProjectClose).m_bEnabled);
    }

    void missingProjectFileNamesThePath()
    {
        // Neither the folder nor the file exists. The message has to name the full path, and no
        // document or tree label may remain from the attempt.
        ProjectCommands::OpenProject(m_fix.Path(QStringLiteral("gone/gone.qvp")));
        QVERIFY(!ProjectDoc());
        QVERIFY(m_fix.Messages().last().contains(m_fix.Path(QStringLiteral("gone/gone.qvp"))));
        QCOMPARE(RootLabel(), QStringLiteral("No Open Project"));
    }
};

TARNBECK_GUI_TEST_MAIN(TestProjects)
#include "tst_projects.moc"
