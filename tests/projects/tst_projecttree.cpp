// The project tree as a user works with it: the folder listed as it opens, new folders with their
// index file, rename, delete to the trash, copy and paste, and moving by dragging.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RawNames.h"
#include "tests/support/TreeItems.h"
#include "base/CommandIds.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/FileEncoding.h"
#include "panes/core/FileClipboard.h"
#include "panes/core/IndexFile.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectTreeCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

// Drives the project tree against real files in a folder the fixture provides, then checks the
// disk, the labels, the messages and the prompts. Begin and End bracket each test and each data
// row, so one row's files and answers are set up apart from the next. Most tests open the small
// site of OpenSite, pick an item, send a command through the router and, where a label is edited,
// end the editor. Order matters: the item is selected and the answer to a prompt queued before the
// step that asks for it, since the question comes up while that step is still running.
class TestProjectTree : public QObject
{
    Q_OBJECT
private:
    // OK is the answer to a prompt nobody prepared; a test that depends on Yes, No or an accepted
    // dialog queues that answer itself.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerOk)};
    QString m_strTrash;

    static void Run(int nCommand) { CCommandRouter::Instance().Execute(nCommand); }
    // Looked up at each call and never stored, because the fixture begins and ends around every
    // test and a kept pointer could outlive its tree.
    static CProjectTreeCtrl *Tree() { return CProjectBar::Get()->ProjectTree(); }
    static QStringList Labels(QTreeWidgetItem *pItem) { return TreeItems::Labels(pItem); }
    // Takes names below the root joined by slashes and gives null when there is no such item,
    // which the tests use to prove that a label is gone. They also rely on the lookup opening
    // folders on its way: openFoldersFollowTheDisk finds Docs and Sub expanded without expanding
    // them itself.
    static QTreeWidgetItem *Item(const QString &strPath) { return TreeItems::ItemAt(Tree()->RootItem(), strPath); }
    // The tree's current item and m_hSelItem are two separate records, so both are set to the same
    // item.
    static void Select(QTreeWidgetItem *pItem)
    {
        Tree()->setCurrentItem(pItem);
        // Written last, so it ends as pItem whatever the change of the current item did to it.
        Tree()->m_hSelItem = pItem;
    }
    // Types into the open label editor and ends with the key.
    static void EndLabel(const QString &strText, Qt::Key nKey)
    {
        // findChild searches at any depth, so the editor need not be a direct child of the tree.
        auto *pEdit = Tree()->findChild<QLineEdit *>();
        // A failed QVERIFY returns from this helper only: the test is marked as failed, but the
        // caller's next lines still run.
        QVERIFY(pEdit);
        // Replaces the whole text, so the argument is the complete new name and an empty one
        // clears the field.
        pEdit->setText(strText);
        QTest::keyClick(pEdit, nKey);
        // Qt may close an editor only once control is back in the event loop, so this waits;
        // callers look at the disk and the labels right afterwards.
        QTRY_VERIFY(!Tree()->IsEditingLabel());
    }
    // A project "Site" in the folder "mysite" (its folder need not carry the project's name).
    QString OpenSite()
    {
        const QString strProject = m_fix.WriteFile(QStringLiteral("mysite/Site.qvp"), "Site\r\n");
        // The only link of the site. Its text also serves as a fingerprint: a test that reads it
        // back under another name knows that a.html was moved or copied there.
        m_fix.WriteFile(QStringLiteral("mysite/a.html"), "<a href=\"b.html\">");
        m_fix.WriteFile(QStringLiteral("mysite/b.html"), "b");
        // Two folders deep, which gives the tests a folder inside a folder for pasting, dropping
        // and refusing a move into itself.
        m_fix.WriteFile(QStringLiteral("mysite/Docs/Sub/deep.txt"), "deep");
        ProjectCommands::OpenProject(strProject);
        // The path has no slash at its end; callers append one with the name.
        return m_fix.Path(QStringLiteral("mysite"));
    }

private Q_SLOTS:
    void init()
    {
        // Comes before the trash path is asked for, so that the path is the one in force during
        // the test.
        m_fix.Begin();
        // Deleted files go to the trash of the test's own data folder.
        m_strTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    }
    void cleanup() { m_fix.End(); }

    void listsFolderAsItOpens()
    {
        m_fix.WriteFile(QStringLiteral("p/Site.qvp"), "Site\r\n");
        // Needs a file system that tells case apart: b.txt and B.txt are two files, and site.qvp
        // is a different file from the project's own Site.qvp.
        for (const char *psz : {"p/b.txt", "p/B.txt", "p/a.txt", "p/site.qvp", "p/.htaccess", "p/img/x.gif"})
            m_fix.WriteFile(QLatin1String(psz), "x");
        QDir().mkpath(m_fix.Path(QStringLiteral("p/empty")));
        ProjectCommands::OpenProject(m_fix.Path(QStringLiteral("p/Site.qvp")));
        QTreeWidgetItem *pRoot = Tree()->RootItem();
        QCOMPARE(pRoot->text(0), QStringLiteral("Site"));
        QVERIFY(pRoot->font(0).bold());
        QVERIFY(!pRoot->isExpanded());
        // One child although the folder has seven entries to show: the disk is read only when the
        // root is expanded, and the placeholder gives it something to expand.
        QCOMPARE(pRoot->childCount(), 1); // the placeholder
        pRoot->setExpanded(true);
        // Folders come first, then files by character code, so the dot precedes B and B precedes
        // a. The project file Site.qvp is left out, while site.qvp is listed as an ordinary file.
        QCOMPARE(Labels(pRoot), QStringList({"empty", "img", ".htaccess", "B.txt", "a.txt", "b.txt", "site.qvp"}));
        // An empty folder loses its expand button once opened; a new file shows after reopening.
        QTreeWidgetItem *pEmpty = pRoot->child(0);
        pEmpty->setExpanded(true);
        QCOMPARE(pEmpty->childCount(), 0);
        // Written while img is still closed, so its first opening already reads both files;
        // closing and opening again must leave two labels, not repeat them.
        m_fix.WriteFile(QStringLiteral("p/img/y.gif"), "y");
        QTreeWidgetItem *pImg = pRoot->child(1);
        pImg->setExpanded(true);
        pImg->setExpanded(false);
        pImg->setExpanded(true);
        QCOMPARE(Labels(pImg), QStringList({"x.gif", "y.gif"}));
    }

    // The project is called Site but lives in mysite, next to a folder Site with its own a.html. A
    // path built from the project's name instead of its folder would delete the wrong file.
    void rootIsTheProjectFolder()
    {
        // A sibling folder named like the project is never touched.
        m_fix.WriteFile(QStringLiteral("Site/a.html"), "other");
        const QString strDir = OpenSite();
        QCOMPARE(Tree()->GetItemPath(Tree()->RootItem()), strDir);
        Select(Item(QStringLiteral("a.html")));
        QCOMPARE(Tree()->SelectedPath(), strDir + QStringLiteral("/a.html"));
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        Run(Cmd::TreeDelete);
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/a.html")));
        QVERIFY(QFile::exists(m_fix.Path(QStringLiteral("Site/a.html"))));
        // A trash folder keeps the deleted items under "files", here with the name unchanged.
        QVERIFY(QFile::exists(m_strTrash + QStringLiteral("/files/a.html")));
        QVERIFY(!Item(QStringLiteral("a.html")));
    }

    void selectingFolderShowsItAndOpensFiles()
    {
        const QString strDir = OpenSite();
        // Only the current item is set here, because the change itself must update the selected
        // path and the working directory without any command.
        Tree()->setCurrentItem(Item(QStringLiteral("Docs")));
        QCOMPARE(AppState()->GetSelectedTreePath(), strDir + QStringLiteral("/Docs"));
        // The working directory belongs to the whole process, so relative paths resolve inside the
        // selected folder from here on.
        QCOMPARE(QDir::currentPath(), strDir + QStringLiteral("/Docs"));
        Select(Item(QStringLiteral("b.html")));
        // Query reads a command's state without running it; the same two commands are asked again
        // below with a folder selected, where both must be off.
        QVERIFY(CCommandRouter::Instance().Query(Cmd::TreeEditFile).m_bEnabled);
        QVERIFY(CCommandRouter::Instance().Query(Cmd::ShowPage).m_bEnabled);
        Run(Cmd::TreeEditFile);
        QVERIFY(m_fix.App()->DocManager().FindOpenDocument(strDir + QStringLiteral("/b.html")));
        Select(Item(QStringLiteral("Docs")));
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::TreeEditFile).m_bEnabled);
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::ShowPage).m_bEnabled);
    }

    void newFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("created");
        QTest::newRow("named") << "Pics" << int(Qt::Key_Return) << "Pics";
        // Escape discards the typed name but does not undo the command: the folder stays under its
        // default name.
        QTest::newRow("escape keeps the default") << "Pics" << int(Qt::Key_Escape) << "New_Folder";
        QTest::newRow("empty keeps the default") << "" << int(Qt::Key_Return) << "New_Folder";
        // Blanks, quotes and the number sign are legal in file names and must reach the disk
        // unchanged.
        QTest::newRow("blank and quotes") << "my \"old\" #1" << int(Qt::Key_Return) << "my \"old\" #1";
    }
    void newFolder()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, created);
        const QString strDir = OpenSite();
        Select(Tree()->RootItem());
        Run(Cmd::TreeNewFolder);
        EndLabel(typed, Qt::Key(key));
        // Reading the index file under the final name proves two things at once: the folder
        // carries that name, and the index file is in it.
        QCOMPARE(CProgramFixture::ReadFile(strDir + QLatin1Char('/') + created + QStringLiteral("/Index.txt")),
                 IndexFile::Text());
        QVERIFY(Item(created));
        // Folders stand above files: with Pics the labels are Docs, Pics, a.html, so 1 < 2. A
        // missing label would give -1 and pass too, which is why the item is verified first.
        QCOMPARE(Labels(Tree()->RootItem()).indexOf(created) < Labels(Tree()->RootItem()).indexOf("a.html"), true);
    }

    void newFolderOnExistingNameWritesNothing()
    {
        const QString strDir = OpenSite();
        m_fix.WriteFile(QStringLiteral("mysite/Docs/Index.txt"), "mine");
        // With a file selected the new folder belongs in that file's folder, here the root, where
        // a Docs already exists.
        Select(Item(QStringLiteral("b.html")));
        Run(Cmd::TreeNewFolder);
        EndLabel(QStringLiteral("Docs"), Qt::Key_Return);
        // The existing index file must keep its own text, so a refused name may not write the
        // standard one over it.
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/Docs/Index.txt")), QByteArray("mine"));
        QCOMPARE(Labels(Tree()->RootItem()).count(QStringLiteral("Docs")), 1);
        QVERIFY(m_fix.Messages().last().contains(strDir + QStringLiteral("/Docs")));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("onDisk"); // what a.html is called afterwards
        QTest::newRow("renamed") << "c.html" << int(Qt::Key_Return) << "c.html";
        QTest::newRow("escape") << "c.html" << int(Qt::Key_Escape) << "a.html";
        QTest::newRow("unchanged") << "a.html" << int(Qt::Key_Return) << "a.html";
        // b.html is taken, so a.html keeps its name; the test reads b.html as well, to see that it
        // was not overwritten.
        QTest::newRow("existing name") << "b.html" << int(Qt::Key_Return) << "a.html";
        // A slash would turn the name into a path, and the two dots of the next row would mean the
        // parent folder; both are refused.
        QTest::newRow("slash") << "x/y" << int(Qt::Key_Return) << "a.html";
        QTest::newRow("dot dot") << ".." << int(Qt::Key_Return) << "a.html";
        QTest::newRow("empty") << "" << int(Qt::Key_Return) << "a.html";
        // A change of case alone is a real rename and must not be mistaken for an unchanged or an
        // existing name.
        QTest::newRow("case only") << "A.html" << int(Qt::Key_Return) << "A.html";
        // A backslash is an ordinary character in a name here, not a separator, so it is kept.
        QTest::newRow("backslash") << "a\\b.html" << int(Qt::Key_Return) << "a\\b.html";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, onDisk);
        const QString strDir = OpenSite();
        Select(Item(QStringLiteral("a.html")));
        Run(Cmd::TreeRename);
        EndLabel(typed, Qt::Key(key));
        // Compares the content, not mere existence, so the file found under the expected name is
        // surely the former a.html.
        QCOMPARE(CProgramFixture::ReadFile(strDir + QLatin1Char('/') + onDisk), QByteArray("<a href=\"b.html\">"));
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/b.html")), QByteArray("b"));
        QVERIFY(Item(onDisk));
    }

    // Two names that read alike once decoded are both listed, each under its own label; the one that
    // is not valid UTF-8 is shown escaped and refused with a message naming it.
    void namesNotValidUtf8_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("command");
        QTest::newRow("delete the valid one: only it goes") << RawNames::ReplacementShown() << int(Cmd::TreeDelete);
        QTest::newRow("delete the escaped one") << RawNames::Latin1Shown() << int(Cmd::TreeDelete);
        QTest::newRow("open the escaped one") << RawNames::Latin1Shown() << int(Cmd::TreeEditFile);
        QTest::newRow("rename the escaped one") << RawNames::Latin1Shown() << int(Cmd::TreeRename);
    }
    void namesNotValidUtf8()
    {
        QFETCH(QString, item);
        QFETCH(int, command);
        const QString strDir = m_fix.Path(QStringLiteral("raw"));
        m_fix.WriteFile(QStringLiteral("raw/Site.qvp"), "Site\r\n");
        // Set up before the pair is written, so it runs after the pair is destroyed, and on every
        // way out, including the early return of a failed check.
        const auto empty = qScopeGuard([&strDir] { RawNames::EmptyFolder(strDir); });
        const RawNames::CPair pair(strDir);
        // Without both files on disk the checks below would prove nothing about telling them
        // apart.
        QVERIFY(pair.m_bWritten);
        ProjectCommands::OpenProject(strDir + QStringLiteral("/Site.qvp"));
        Tree()->RootItem()->setExpanded(true);
        QCOMPARE(Labels(Tree()->RootItem()), QStringList({RawNames::Latin1Shown(), RawNames::ReplacementShown()}));
        // Counted before the command; an equal count afterwards shows that the refused Edit opened
        // no document.
        const int nDocuments = int(m_fix.App()->DocManager().AllDocuments().size());
        Select(Item(item));
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        Run(command);
        // Only Rename opens an editor, and EndLabel fails without one. So the escaped name can be
        // edited, and the refusal comes after the new name is entered.
        if (command == Cmd::TreeRename)
            EndLabel(QStringLiteral("renamed.txt"), Qt::Key_Return);
        // Holds for all rows: the undecodable file stays even when the other one, which reads
        // alike once decoded, is deleted.
        QVERIFY(pair.Latin1Kept());
        QCOMPARE(int(m_fix.App()->DocManager().AllDocuments().size()), nDocuments);
        // The one row whose command is allowed: its file goes to the trash and the escaped label
        // remains. The other rows must end in a refusal with both files in place.
        if (item == RawNames::ReplacementShown()) {
            QVERIFY(!RawNames::Exists(pair.m_replacement));
            QVERIFY(QFile::exists(m_strTrash + QStringLiteral("/files/") + RawNames::ReplacementShown()));
            QVERIFY(!Item(RawNames::ReplacementShown()) && Item(RawNames::Latin1Shown()));
            return;
        }
        QVERIFY2(RawNames::IsRefusal(m_fix.Messages(), strDir), qPrintable(m_fix.Messages().join('|')));
        QVERIFY(pair.ReplacementKept());
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/renamed.txt")));
        QVERIFY(Item(RawNames::Latin1Shown()) && Item(RawNames::ReplacementShown()));
    }

    void renameOffersToMendLinks()
    {
        const QString strDir = OpenSite();
        Select(Item(QStringLiteral("b.html")));
        Run(Cmd::TreeRename);
        // Queued before the key is sent, because the dialog opens while the rename is being
        // carried out; afterwards would be too late.
        m_fix.Prompts().QueueDialog([](QDialog *) { return int(QDialog::Accepted); });
        EndLabel(QStringLiteral("c.html"), Qt::Key_Return);
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList(QStringLiteral("Update links")));
        // The renamed file is b.html, yet the page that changes is a.html, whose link pointed to
        // it.
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/a.html")), QByteArray("<a href=\"c.html\">"));
    }

    // With file encodings on, a Latin-1 page's links are read and written in Latin-1: a folder
    // renamed to a name beyond ASCII is written in the page's bytes, a percent-encoded link stays
    // percent-encoded, and every other byte stays.
    void renameRewritesLatin1Page()
    {
        FileEncoding::SetOn(true);
        const QString strDir = OpenSite();
        // E9 followed by 85 and a "<" is not valid UTF-8, so a page decoded and saved as UTF-8
        // would not get these bytes back.
        const QByteArray head("<meta charset=\"iso-8859-1\"><p>\xE9\x85</p>");
        // The second link leads to a file named by a single blank, which does not exist. It must
        // be rewritten all the same, since the renamed folder is part of its path.
        const QString strPage =
            m_fix.WriteFile(QStringLiteral("mysite/l1.html"),
                            head + "<a href=\"Docs/Sub/deep.txt\">x</a><a href=\"Docs/Sub/%20\">y</a>");
        // The page was written after the project was opened, so the tree is read again before the
        // rename.
        Tree()->RebuildTree();
        Select(Item(QStringLiteral("Docs")));
        Run(Cmd::TreeRename);
        m_fix.Prompts().QueueDialog([](QDialog *) { return int(QDialog::Accepted); });
        EndLabel(QStringLiteral("Dossi\u00e9s"), Qt::Key_Return);
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList(QStringLiteral("Update links")));
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Dossi\u00e9s/Sub/deep.txt")));
        // The same letter is written in two ways. In the plain link it is the single Latin-1 byte
        // E9; in the link that already holds %20 it becomes %C3%A9, its UTF-8 bytes C3 A9
        // percent-encoded.
        QCOMPARE(CProgramFixture::ReadFile(strPage),
                 head + "<a href=\"Dossi\xE9s/Sub/deep.txt\">x</a><a href=\"Dossi%C3%A9s/Sub/%20\">y</a>");
        QVERIFY(m_fix.Messages().isEmpty());
    }

    // Every file a page links to is followed, not only pages: a style sheet renamed in the tree, a
    // picture moved from the List bar (Move-Cut, then Paste on a folder of the tree).
    void anyFileRenamedOrMovedOffersToMendLinks_data()
    {
        QTest::addColumn<bool>("fromListBar");
        QTest::addColumn<QByteArray>("fixed");
        // In each row exactly one of the two links changes and the other must stay byte for byte,
        // as the whole page is compared.
        QTest::newRow("style sheet renamed in the tree")
            << false << QByteArray("<link rel=stylesheet href=\"code.css\"><img src=\"logo.png\">");
        QTest::newRow("picture moved from the List bar")
            << true << QByteArray("<link rel=stylesheet href=\"pygments.css\"><img src=\"Docs/logo.png\">");
    }
    void anyFileRenamedOrMovedOffersToMendLinks()
    {
        QFETCH(bool, fromListBar);
        QFETCH(QByteArray, fixed);
        const QString strDir = OpenSite();
        const QString strIndex = m_fix.WriteFile(QStringLiteral("mysite/index.html"),
                                                 "<link rel=stylesheet href=\"pygments.css\"><img src=\"logo.png\">");
        m_fix.WriteFile(QStringLiteral("mysite/pygments.css"), "p{}");
        const QString strLogo = m_fix.WriteFile(QStringLiteral("mysite/logo.png"), "png");
        // The style sheet and the picture were added after opening; without a new reading the
        // lookup by label could miss them.
        Tree()->RebuildTree();
        m_fix.Prompts().QueueDialog([](QDialog *) { return int(QDialog::Accepted); });
        if (fromListBar) {
            // Sets up by hand what a Move-Cut leaves behind: the file noted as cut, and its path
            // as text on the system clipboard.
            CFileClipboard::Get()->Cut({strLogo});
            QApplication::clipboard()->setText(strLogo);
            Select(Item(QStringLiteral("Docs")));
            Run(Cmd::TreePaste);
            QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/logo.png")));
        } else {
            Select(Item(QStringLiteral("pygments.css")));
            Run(Cmd::TreeRename);
            EndLabel(QStringLiteral("code.css"), Qt::Key_Return);
        }
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList(QStringLiteral("Update links")));
        QCOMPARE(CProgramFixture::ReadFile(strIndex), fixed);
    }

    void labelsEditOnlyAfterTheCommand()
    {
        const QString strDir = OpenSite();
        QTreeWidgetItem *pItem = Item(QStringLiteral("a.html"));
        Select(pItem);
        // A double click opens the file; it never starts editing the label.
        const QRect rc = Tree()->visualItemRect(pItem);
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, rc.center());
        QVERIFY(!Tree()->IsEditingLabel());
        QVERIFY(m_fix.App()->DocManager().FindOpenDocument(strDir + QStringLiteral("/a.html")));
        // F2 is the Rename command.
        Tree()->setFocus();
        // Sets the current item alone, as moving with the keyboard would; the key below has to
        // work from that.
        Tree()->setCurrentItem(Item(QStringLiteral("b.html")));
        QTest::keyClick(Tree(), Qt::Key_F2);
        QVERIFY(Tree()->IsEditingLabel());
        EndLabel(QStringLiteral("d.html"), Qt::Key_Return);
        QVERIFY(QFile::exists(strDir + QStringLiteral("/d.html")));
    }

    void commandsNeedAProject()
    {
        for (int nCommand : {Cmd::TreeNewFolder, Cmd::TreeRename, Cmd::TreeDelete})
            Run(nCommand);
        // One message for each of the three commands, and nothing else.
        QCOMPARE(m_fix.Messages(), QStringList(3, QStringLiteral("No open project, command canceled!")));
    }

    void deleteAsksAndKeepsOnNo()
    {
        const QString strDir = OpenSite();
        Select(Item(QStringLiteral("Docs")));
        m_fix.Prompts().QueueButton(QMessageBox::No);
        Run(Cmd::TreeDelete);
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/Sub/deep.txt")));
        QVERIFY(Item(QStringLiteral("Docs")));
        // The same command on the same folder again, so that the answer is all that differs
        // between keeping and deleting.
        Select(Item(QStringLiteral("Docs")));
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        Run(Cmd::TreeDelete);
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/Docs")));
        // The folder goes to the trash as one entry with its whole content below it, not file by
        // file.
        QVERIFY(QFile::exists(m_strTrash + QStringLiteral("/files/Docs/Sub/deep.txt")));
        // The desktop trash standard keeps an info file beside each entry, recording where it came
        // from; without it the folder could not be restored to its place.
        QVERIFY(QFile::exists(m_strTrash + QStringLiteral("/info/Docs.trashinfo")));
        QVERIFY(!Item(QStringLiteral("Docs")));
    }

    void copyAndPaste()
    {
        const QString strDir = OpenSite();
        Select(Item(QStringLiteral("a.html")));
        Run(Cmd::TreeCopy);
        QCOMPARE(QApplication::clipboard()->text(), strDir + QStringLiteral("/a.html"));
        // A file is selected, so the paste goes into that file's folder, Docs/Sub.
        Select(Item(QStringLiteral("Docs/Sub/deep.txt")));
        Run(Cmd::TreePaste);
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/Docs/Sub/a.html")),
                 QByteArray("<a href=\"b.html\">"));
        QVERIFY(Item(QStringLiteral("Docs/Sub/a.html")));
        // A folder path with a line end after it, from another program.
        const QString strOutside = m_fix.WriteFile(QStringLiteral("outside/o.css"), "o");
        // The line end must be stripped before the path is used, or no such folder would be found.
        // The path names a folder, so it is copied whole and appears as "outside" below the root.
        QApplication::clipboard()->setText(m_fix.Path(QStringLiteral("outside")) + QLatin1Char('\n'));
        Select(Tree()->RootItem());
        Run(Cmd::TreePaste);
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/outside/o.css")), QByteArray("o"));
        QVERIFY(QFile::exists(strOutside));
    }

    void pasteTakesOverPendingCopyAndMove()
    {
        const QString strDir = OpenSite();
        const QString strOne = m_fix.WriteFile(QStringLiteral("list/one.txt"), "1");
        const QString strTwo = m_fix.WriteFile(QStringLiteral("list/two.txt"), "2");
        CFileClipboard::Get()->Copy({strOne, strTwo});
        Select(Item(QStringLiteral("Docs")));
        Run(Cmd::TreePaste);
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/one.txt")));
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/two.txt")));
        // Cleared by the paste, so that a later paste does not copy the same two files again.
        QVERIFY(!CFileClipboard::Get()->IsCopyPending());
        // A pending move: the files move, the flag clears.
        CFileClipboard::Get()->Cut({strOne});
        QApplication::clipboard()->setText(strOne);
        Select(Item(QStringLiteral("Docs/Sub")));
        Run(Cmd::TreePaste);
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/Sub/one.txt")));
        QVERIFY(!QFile::exists(strOne));
        QVERIFY(!CFileClipboard::Get()->IsMovePending());
    }

    void listRowsDroppedCopyIntoTheFolder()
    {
        const QString strDir = OpenSite();
        const QString strRow = m_fix.WriteFile(QStringLiteral("list/row.txt"), "row");
        // Null stands for a drop beside all items: there is no folder to copy to, so a message is
        // shown.
        Tree()->DropListRows(nullptr, {strRow});
        QCOMPARE(m_fix.Messages(), QStringList(QStringLiteral("Drop on an item!")));
        // Onto a file: into that file's folder; the row's file stays where it was.
        Tree()->DropListRows(Item(QStringLiteral("Docs/Sub/deep.txt")), {strRow});
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/Docs/Sub/row.txt")), QByteArray("row"));
        QVERIFY(QFile::exists(strRow));
        QVERIFY(Item(QStringLiteral("Docs/Sub/row.txt")));
        // The source does not exist, so the drop ends with a message instead of a copied file.
        Tree()->DropListRows(Item(QStringLiteral("Docs")), {m_fix.Path(QStringLiteral("list/gone.txt"))});
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("Action canceled!"));
    }

    void removedProjectFolderNamesIt()
    {
        const QString strDir = OpenSite();
        // The root has not been expanded yet, so the loss of the folder shows only when the next
        // line makes the tree read it.
        QVERIFY(QDir(strDir).removeRecursively());
        Tree()->RootItem()->setExpanded(true);
        QCOMPARE(m_fix.Messages(), QStringList(QStringLiteral("Cannot read %1: No such folder").arg(strDir)));
    }

    void dragMovesAndRefusesIntoItself()
    {
        const QString strDir = OpenSite();
        QTreeWidgetItem *pDocs = Item(QStringLiteral("Docs"));
        // Onto itself, into its own child, or onto its own folder: nothing changes.
        Tree()->OnDropItem(pDocs, pDocs);
        // Items are looked up again for each drop, so no pointer is carried over a call that may
        // change the tree.
        Tree()->OnDropItem(Item(QStringLiteral("Docs")), Item(QStringLiteral("Docs/Sub")));
        Tree()->OnDropItem(Item(QStringLiteral("Docs")), Tree()->RootItem());
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/Sub/deep.txt")));
        // Three drops but a single message: the other two change nothing and say nothing.
        QCOMPARE(m_fix.Messages(), QStringList(QStringLiteral("Cannot move %1/Docs into itself.").arg(strDir)));
        // A drag begins with the item's path as the current item path.
        QVERIFY(Tree()->BeginDrag(Item(QStringLiteral("b.html"))));
        QCOMPARE(AppState()->GetCurrentFile(), strDir + QStringLiteral("/b.html"));
        // A file onto a folder moves it there.
        Tree()->OnDropItem(Item(QStringLiteral("b.html")), Item(QStringLiteral("Docs/Sub")));
        QVERIFY(QFile::exists(strDir + QStringLiteral("/Docs/Sub/b.html")));
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/b.html")));
        QVERIFY(!Item(QStringLiteral("b.html")));
        QVERIFY(Item(QStringLiteral("Docs/Sub/b.html")));
    }

    void emptiedTreeKeepsNoItem_data()
    {
        QTest::addColumn<bool>("project");
        QTest::newRow("no project") << false;
        QTest::newRow("open project") << true;
    }
    void emptiedTreeKeepsNoItem()
    {
        // The Project Wizard empties the tree first; here it is cancelled.
        QFETCH(bool, project);
        if (project) {
            OpenSite();
            // Two selections in a row, so that an earlier item as well as the present one can be
            // on record when the tree is emptied.
            Select(Item(QStringLiteral("Docs")));
            Select(Item(QStringLiteral("a.html")));
        } else {
            Select(Tree()->RootItem());
        }
        Run(Cmd::ProjectWizard);
        QCOMPARE(Tree()->topLevelItemCount(), 0);
        // Emptying the tree deletes its items, so a pointer still held here or in m_hOldItem would
        // lead to freed memory.
        QVERIFY(!Tree()->m_hSelItem);
        QVERIFY(!Tree()->m_hOldItem);
        // A right click on the empty tree shows the menu; its commands find nothing to act on.
        QVERIFY(TreeItems::ContextMenuAt(Tree(), QPoint(20, 20)).contains(QStringLiteral("&Delete Item")));
        // With nothing selected each command must return without acting: no editor opens and no
        // item appears.
        for (int nCommand : {Cmd::TreeDelete, Cmd::TreeRename, Cmd::TreeEditFile, Cmd::TreeCopy, Cmd::TreePaste})
            Run(nCommand);
        QVERIFY(!Tree()->IsEditingLabel());
        QCOMPARE(Tree()->topLevelItemCount(), 0);
    }

    void contextMenuShowsTheRulesOfTheClickedItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("off"); // the entries shown disabled
        // The entries are given in menu order, because the lists are compared as a whole.
        QTest::newRow("page") << "a.html" << QStringList{"Compile &Java file", "Find in This F&older"};
        QTest::newRow("java") << "X.java" << QStringList{"&Show page", "Find in This F&older"};
        QTest::newRow("folder") << "Docs" << QStringList{"&Edit", "&Show page", "Compile &Java file"};
    }
    void contextMenuShowsTheRulesOfTheClickedItem()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, off);
        // Written before the project is opened, so the tree lists it without being rebuilt.
        m_fix.WriteFile(QStringLiteral("mysite/X.java"), "class X {}");
        OpenSite();
        QTreeWidgetItem *pItem = Item(item);
        // Another item was chosen before, with the left button.
        Tree()->setCurrentItem(Item(QStringLiteral("b.html")));
        const QStringList listMenu = TreeItems::ContextMenuAt(Tree(), Tree()->visualItemRect(pItem).center());
        QStringList listOff;
        // A disabled entry comes with " (off)" at its end, six characters, which are cut off
        // again: "&Edit (off)" gives "&Edit".
        for (const QString &strEntry : listMenu)
            if (strEntry.endsWith(QLatin1String(" (off)")))
                listOff << strEntry.chopped(6);
        QCOMPARE(listOff, off);
        // The clicked item is the one the menu acts on, and it shows as selected.
        QCOMPARE(Tree()->m_hSelItem, pItem);
        QCOMPARE(Tree()->currentItem(), pItem);
    }

    void draggingANameWithStarsMovesOnlyThatFile_data()
    {
        QTest::addColumn<QString>("name");
        // Both names are legal for a file but are also wildcards. A move that expanded them would
        // carry other files of the folder along.
        QTest::newRow("*") << "*";
        QTest::newRow("*.*") << "*.*";
    }
    void draggingANameWithStarsMovesOnlyThatFile()
    {
        QFETCH(QString, name);
        m_fix.WriteFile(QStringLiteral("mysite/") + name, "star");
        const QString strDir = OpenSite();
        Tree()->OnDropItem(Item(name), Item(QStringLiteral("Docs")));
        QCOMPARE(CProgramFixture::ReadFile(strDir + QStringLiteral("/Docs/") + name), QByteArray("star"));
        // Hidden entries are included, so nothing left behind by the move goes unnoticed; only the
        // dragged file may be missing.
        QCOMPARE(QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"Docs", "Site.qvp", "a.html", "b.html"}));
        QCOMPARE(QDir(strDir + QStringLiteral("/Docs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({name, "Sub"}));
        QCOMPARE(Labels(Tree()->RootItem()), QStringList({"Docs", "a.html", "b.html"}));
    }

    void openFoldersFollowTheDisk()
    {
        const QString strDir = OpenSite();
        // These pointers are used again after the disk has changed, so the tree must update around
        // its existing items; rebuilding would leave them pointing at deleted ones.
        QTreeWidgetItem *pDocs = Item(QStringLiteral("Docs"));
        QTreeWidgetItem *pSub = Item(QStringLiteral("Docs/Sub"));
        QTreeWidgetItem *pDeep = Item(QStringLiteral("Docs/Sub/deep.txt"));
        Select(pDeep);
        // Made, renamed and removed by another program.
        m_fix.WriteFile(QStringLiteral("mysite/Docs/new.html"), "n");
        QVERIFY(QFile::rename(strDir + QStringLiteral("/a.html"), strDir + QStringLiteral("/z.html")));
        QVERIFY(QDir().mkdir(strDir + QStringLiteral("/Aa")));
        QVERIFY(QFile::remove(strDir + QStringLiteral("/b.html")));
        // Changes on disk are noticed through the event loop, so the comparison is repeated until
        // it holds or times out.
        QTRY_COMPARE(Labels(Tree()->RootItem()), QStringList({"Aa", "Docs", "z.html"}));
        QTRY_COMPARE(Labels(pDocs), QStringList({"Sub", "new.html"}));
        // What was open and selected stays so.
        QVERIFY(pDocs->isExpanded() && pSub->isExpanded());
        // Compares pointers, not labels: the very same item must still be selected.
        QCOMPARE(Tree()->currentItem(), pDeep);
        QCOMPARE(Tree()->m_hSelItem, pDeep);
        // The selected file removed: its folder is selected.
        QVERIFY(QFile::remove(strDir + QStringLiteral("/Docs/Sub/deep.txt")));
        // Waits for the deleted file to leave the tree first; the selection is meaningful only
        // after that.
        QTRY_COMPARE(pSub->childCount(), 0);
        QCOMPARE(Tree()->m_hSelItem, pSub);
        QCOMPARE(Tree()->currentItem(), pSub);
        // A closed folder is not watched: it is read when it opens.
        pDocs->setExpanded(false);
        m_fix.WriteFile(QStringLiteral("mysite/Docs/later.html"), "l");
        pDocs->setExpanded(true);
        // Compared at once, without waiting, because opening the folder reads it. Docs is child 1
        // now that Aa stands before it.
        QCOMPARE(Labels(Tree()->RootItem()->child(1)), QStringList({"Sub", "later.html", "new.html"}));
    }

    void renamedItemMovesToItsPlace()
    {
        // A second folder, so that a renamed folder has another one to change places with.
        m_fix.WriteFile(QStringLiteral("mysite/Img/p.gif"), "gif");
        OpenSite();
        QTreeWidgetItem *pSub = Item(QStringLiteral("Docs/Sub"));
        Select(Item(QStringLiteral("a.html")));
        Run(Cmd::TreeRename);
        EndLabel(QStringLiteral("c.html"), Qt::Key_Return);
        // The former a.html now stands behind b.html, not in its old place, and the next check
        // wants it still current.
        QCOMPARE(Labels(Tree()->RootItem()), QStringList({"Docs", "Img", "b.html", "c.html"}));
        QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("c.html"));
        // A folder moves among the folders and keeps what is open in it.
        Select(Item(QStringLiteral("Docs")));
        Run(Cmd::TreeRename);
        EndLabel(QStringLiteral("Zeta"), Qt::Key_Return);
        // Zeta moves behind Img but stays ahead of the files.
        QCOMPARE(Labels(Tree()->RootItem()), QStringList({"Img", "Zeta", "b.html", "c.html"}));
        QCOMPARE(Tree()->currentItem(), Tree()->RootItem()->child(1));
        // pSub was taken before the renames and is still used, so the items inside a moved folder
        // must survive along with their open state.
        QVERIFY(Tree()->RootItem()->child(1)->isExpanded() && pSub->isExpanded());
        // The path of a file two levels down must already contain the new folder name.
        QCOMPARE(Tree()->GetItemPath(pSub->child(0)), m_fix.Path(QStringLiteral("mysite/Zeta/Sub/deep.txt")));
    }
};

// The class is defined in this source file, so its moc output is included after it; without that
// the meta-object code would not be linked in.
TARNBECK_GUI_TEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
