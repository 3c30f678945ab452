// The keyword tree as a user works with it: the library listed with its keywords, keywords added,
// renamed and deleted (the keywords file compared byte for byte), new keywords files, paste, and
// keywords dragged onto another folder or into a page.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TreeItems.h"
#include "base/CommandIds.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/MenuResources.h"
#include "app/TarnbeckApp.h"
#include "panes/core/FileClipboard.h"
#include "panes/core/IndexFile.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckView.h"
#include "projects/ui/KeywordTreeCtrl.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/TreeImages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

// Drives the running program through a fixture and checks three things after each action: the
// tree's labels, the bytes on disk and the messages shown. A test usually writes a small library,
// loads it into the tree, looks up an item and selects it. It then runs a command through the
// router and finishes any label edit with a key press. Items are looked up after the library is
// loaded, because loading builds the tree anew. Answers to dialogs and questions have to be queued
// before the command that opens them. The fixture is shared by the tests but begun and ended
// around each one.
class TestKeywordTree : public QObject
{
    Q_OBJECT
private:
    // A prompt for which no answer was queued is answered with OK, so a test that expects a
    // message only has to look at Messages() afterwards.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerOk)};

    static void Run(int nCommand) { CCommandRouter::Instance().Execute(nCommand); }
    static CKeywordTreeCtrl *Tree() { return CProjectBar::Get()->KeywordTree(); }
    static QStringList Labels(QTreeWidgetItem *pItem) { return TreeItems::Labels(pItem); }
    // Covers the direct children only, in tree order, so the result lines up index by index with
    // the labels of the same folder.
    static QList<int> Images(QTreeWidgetItem *pItem)
    {
        QList<int> list;
        for (int i = 0; i < pItem->childCount(); ++i)
            list << CFileTreeCtrl::ItemImage(pItem->child(i));
        return list;
    }
    // The path is made of labels below the root, so it reaches keywords as well as files: "k/x" is
    // the keyword x shown in folder k.
    static QTreeWidgetItem *Item(const QString &strPath) { return TreeItems::ItemAt(Tree()->RootItem(), strPath); }
    static void Select(QTreeWidgetItem *pItem)
    {
        // A failed QVERIFY in a helper returns from the helper only; the test is marked failed but
        // runs on with the old selection.
        QVERIFY(pItem);
        Tree()->setCurrentItem(pItem);
        // m_hSelItem is set by hand along with the current item, so that both name the same item
        // before a command runs. Tests of the highlight alone call setCurrentItem() directly.
        Tree()->m_hSelItem = pItem;
    }
    // Types into the open label editor (unless text is null) and ends with the key.
    static void EndLabel(const QString &strText, Qt::Key nKey)
    {
        auto *pEdit = Tree()->findChild<QLineEdit *>();
        QVERIFY(pEdit);
        // Null and empty differ here: QString() leaves the editor's text as it is, while
        // QString("") clears it.
        if (!strText.isNull())
            pEdit->setText(strText);
        QTest::keyClick(pEdit, nKey);
        // Waits with the event loop running, so that callers compare files and labels only after
        // the edit has ended.
        QTRY_VERIFY(!Tree()->IsEditingLabel());
    }
    // Writes files under the library folder and builds the tree anew.
    void Library(std::initializer_list<std::pair<const char *, QByteArray>> files)
    {
        for (const auto &file : files)
            m_fix.WriteFile(QStringLiteral("Keywords/") + QLatin1String(file.first), file.second);
        Tree()->LoadKeywordLibrary();
    }
    // Takes a path below the Keywords folder and returns the raw bytes. It serves for other files
    // there too, such as README or page.tpt.
    QByteArray Kwd(const QString &strName) const { return m_fix.ReadFile(m_fix.Path("Keywords/" + strName)); }
    // The next New Keywords File dialog gets the name typed and OK.
    void QueueFileName(const QString &strName)
    {
        // The name is captured by value because the dialog opens later, when the string passed in
        // may be gone.
        m_fix.Prompts().QueueDialog([strName](QDialog *pDialog) {
            auto *pEdit = pDialog->findChild<QLineEdit *>(QStringLiteral("1182"));
            // Without the name field the dialog is rejected, so the test fails on its result
            // instead of using a null pointer.
            if (!pEdit)
                return int(QDialog::Rejected);
            pEdit->setText(strName);
            pDialog->accept();
            return int(QDialog::Accepted);
        });
    }

    // As a drag from the tree: the view accepts it as it enters, then takes the drop; false when
    // the view refused it.
    static bool Drop(CTarnbeckView *pView, const QPoint &pt, const QMimeData *pMime)
    {
        // The point is in viewport coordinates, because the events go to the viewport. sendEvent()
        // delivers at once, so the accepted flag can be read straight after it.
        QDragEnterEvent enter(pt, Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pView->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(pt, Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pView->viewport(), &drop);
        return drop.isAccepted();
    }

private Q_SLOTS:
    // QtTest calls init() and cleanup() around every test function, and once more for each row of
    // a data-driven one.
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void listsFoldersFilesAndKeywords()
    {
        // Filled when the bar was made, from the start folder's library.
        QCOMPARE(Tree()->GetItemPath(Tree()->RootItem()), m_fix.Path(QStringLiteral("Keywords")));
        QCOMPARE(Tree()->RootItem()->text(0), QStringLiteral("Keywords"));
        Library(
            {{"k/a.kwd", "&nbsp;\r\n\r\n&copy;\r\n"}, {"k/b.kwd", "x\ny"}, {"k/README", "r"}, {"k/sub/z.txt", "z"}});
        QCOMPARE(Tree()->GetItemPath(Tree()->RootItem()), m_fix.Path(QStringLiteral("Keywords")));
        QVERIFY(Tree()->RootItem()->font(0).bold());
        QTreeWidgetItem *pFolder = Item(QStringLiteral("k"));
        // Folders come first, then files, then the keywords of a.kwd and b.kwd in file order. The
        // blank line in a.kwd is a keyword with an empty label, but the final line break adds
        // none. In b.kwd a bare LF separates lines too, and the last line needs no ending. README
        // is listed but its text gives no keywords.
        QCOMPARE(Labels(pFolder), QStringList({"sub", "README", "a.kwd", "b.kwd", "&nbsp;", "", "&copy;", "x", "y"}));
        // One image for the subfolder, three for the files and five for the keywords, matching the
        // nine labels above.
        QCOMPARE(Images(pFolder), QList<int>({5, 2, 2, 2, 8, 8, 8, 8, 8}));
        // Selecting a folder shows it in the List bar; a keyword names no file.
        Tree()->setCurrentItem(pFolder);
        QCOMPARE(AppState()->GetSelectedTreePath(), m_fix.Path(QStringLiteral("Keywords/k")));
        // Child 4 is the first keyword, after one folder and three files. Its path is just the
        // folder's path with the label added; no such file exists.
        QCOMPARE(Tree()->GetItemPath(pFolder->child(4)), m_fix.Path(QStringLiteral("Keywords/k/&nbsp;")));
        // The context menu is the keyword tree's; its entries are always available.
        const std::unique_ptr<QMenu> pMenu(MenuResources::BuildPopup(MenuResources::KeywordTreeContextMenu));
        QStringList listTexts;
        for (QAction *pAction : pMenu->actions())
            listTexts << pAction->text();
        QCOMPARE(listTexts, QStringList({"New &Folder", "New &Keyword", "New &Keywords File", "", "&Copy", "&Paste",
                                         "Edit &Label", "", "Pr&oject bar window", "", "&Delete Item"}));
        for (int nCommand : {Cmd::KwdNewFolder, Cmd::KwdNewKeyword, Cmd::KwdNewFile, Cmd::KwdCopy, Cmd::KwdPaste,
                             Cmd::KwdEditLabel, Cmd::KwdDelete})
            QVERIFY(CCommandRouter::Instance().Query(nCommand).m_bEnabled);
    }

    void newKeywordIsAppendedToTheFile_data()
    {
        QTest::addColumn<QString>("typed");
        // The key travels as an int and is cast back to Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("typed") << QStringLiteral("<b>") << int(Qt::Key_Return) << QByteArray("<b>");
        QTest::newRow("esc keeps the default")
            << QStringLiteral("<i>") << int(Qt::Key_Escape) << QByteArray("New_keyword");
        // QString("") is empty but not null, so EndLabel() really clears the editor; QString()
        // would leave the default name standing and test nothing new.
        QTest::newRow("empty keeps the default") << QString("") << int(Qt::Key_Return) << QByteArray("New_keyword");
    }
    void newKeywordIsAppendedToTheFile()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QByteArray, line);
        // The lone byte A9 is not valid UTF-8, so the comparison below would show any re-encoding
        // of the lines already there.
        const QByteArray old("<a href=\"i.html\">\r\n\xA9\r\n");
        Library({{"k/a.kwd", old}, {"k/README", "readme\n"}});
        Select(Item(QStringLiteral("k")));
        // The command opens the label editor on a new keyword. Esc drops only the typed text, not
        // the keyword: "<i>" with Esc still appends New_keyword and CRLF to a.kwd.
        Run(Cmd::KwdNewKeyword);
        EndLabel(typed, Qt::Key(key));
        QCOMPARE(Kwd(QStringLiteral("k/a.kwd")), old + line + "\r\n");
        QCOMPARE(Kwd(QStringLiteral("k/README")), QByteArray("readme\n"));
        QVERIFY(m_fix.Messages().isEmpty());
    }

    void renamingAKeywordRewritesOnlyTheKeywordsFile()
    {
        // The keywords bear the names of a real file and a real folder on purpose: a rename that
        // took a keyword for a path would touch them.
        Library({{"k/k.kwd", "index.html\r\nimages\r\n"}, {"k/index.html", "page"}, {"k/images/p.gif", "gif"}});
        Select(Item(QStringLiteral("k/index.html"))); // the file comes first
        // The children are images, index.html and k.kwd, then the keywords index.html (3) and
        // images (4). Only the index tells the keyword from the file, as a lookup by label finds
        // the file.
        QTreeWidgetItem *pKeyword = Item(QStringLiteral("k"))->child(3);
        QCOMPARE(pKeyword->text(0), QStringLiteral("index.html"));
        QCOMPARE(CFileTreeCtrl::ItemImage(pKeyword), int(TreeImages::Keyword));
        Select(pKeyword);
        Run(Cmd::KwdEditLabel);
        EndLabel(QStringLiteral("home.html"), Qt::Key_Return);
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("home.html\r\nimages\r\n"));
        QCOMPARE(Kwd(QStringLiteral("k/index.html")), QByteArray("page"));
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("Keywords/k/home.html"))));
        // Esc on a rename of the keyword "images" leaves the label, the file and the folder alone.
        QTreeWidgetItem *pImages = Item(QStringLiteral("k"))->child(4);
        QCOMPARE(pImages->text(0), QStringLiteral("images"));
        Select(pImages);
        Run(Cmd::KwdEditLabel);
        EndLabel(QStringLiteral("pictures"), Qt::Key_Escape);
        QCOMPARE(pImages->text(0), QStringLiteral("images"));
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("home.html\r\nimages\r\n"));
        QVERIFY(QFile::exists(m_fix.Path(QStringLiteral("Keywords/k/images/p.gif"))));
    }

    void longKeywordConfirmedUnchangedKeepsItsLine()
    {
        // 399 letters and one byte A9 make 400; with the odd byte at the end, a cut or a changed
        // encoding would show in the file.
        const QByteArray longKeyword = QByteArray(399, 'a') + '\xA9';
        const QByteArray data = "short\r\n" + longKeyword + "\r\n";
        Library({{"k/k.kwd", data}});
        Select(Item(QStringLiteral("k"))->child(2));
        Run(Cmd::KwdEditLabel);
        // Without file encodings switched on, each byte is one character in the editor, so all 400
        // must be there.
        QCOMPARE(Tree()->findChild<QLineEdit *>()->text().size(), 400);
        // The null string leaves the editor's text alone, so Return confirms exactly what was
        // shown.
        EndLabel(QString(), Qt::Key_Return);
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), data);
    }

    void deletingAKeywordRemovesEveryEqualLine()
    {
        Library({{"k/k.kwd", "x\r\ny\nx\r\n"}});
        // The Delete key on the highlighted keyword.
        Tree()->setCurrentItem(Item(QStringLiteral("k"))->child(1));
        QTest::keyClick(Tree(), Qt::Key_Delete);
        // Both x lines go although only one was highlighted, and y, which ended in a bare LF, is
        // written back with CRLF.
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("y\r\n"));
        QCOMPARE(Labels(Item(QStringLiteral("k"))), QStringList({"k.kwd", "y"}));
        // A file goes to the trash after the question.
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        Select(Item(QStringLiteral("k/k.kwd")));
        Run(Cmd::KwdDelete);
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("Keywords/k/k.kwd"))));
        // Follows the freedesktop trash layout, where deleted files lie in Trash/files under the
        // user's data folder.
        const QString strTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(QFile::exists(strTrash + QStringLiteral("/Trash/files/k.kwd")));
    }

    void folderWithoutKeywordsFileWritesNothing()
    {
        Library({{"k/a.html", "<p>"}, {"w/w.kwd", "kw\r\n"}});
        Select(Item(QStringLiteral("k")));
        // The refusal comes before any editing: no editor opens and no new item stays in the
        // folder.
        Run(Cmd::KwdNewKeyword);
        QCOMPARE(m_fix.Messages(), QStringList({"This folder does not have an keywords file"}));
        QVERIFY(!Tree()->IsEditingLabel());
        QCOMPARE(Labels(Item(QStringLiteral("k"))), QStringList({"a.html"}));
        // A keyword dropped there: the same message, the page untouched.
        Tree()->OnDropItem(Item(QStringLiteral("w"))->child(1), Item(QStringLiteral("k/a.html")));
        // One message from New Keyword and one from the drop.
        QCOMPARE(m_fix.Messages().size(), 2);
        QCOMPARE(Kwd(QStringLiteral("k/a.html")), QByteArray("<p>"));
        QCOMPARE(Kwd(QStringLiteral("w/w.kwd")), QByteArray("kw\r\n"));
    }

    void draggingInTheTreeCopies()
    {
        Library({{"a/a.kwd", "one\r\n"}, {"a/page.tpt", "tpt"}, {"b/b.kwd", "two\r\n"}});
        // Child 2 is the keyword, after a.kwd and page.tpt.
        QTreeWidgetItem *pOne = Item(QStringLiteral("a"))->child(2);
        QCOMPARE(pOne->text(0), QStringLiteral("one"));
        // A keyword dropped on a folder becomes a line at the end of that folder's keywords file,
        // while a file dropped there is copied as a file. The source keeps its own in both cases.
        Tree()->OnDropItem(pOne, Item(QStringLiteral("b")));
        QCOMPARE(Kwd(QStringLiteral("b/b.kwd")), QByteArray("two\r\none\r\n"));
        QCOMPARE(Kwd(QStringLiteral("a/a.kwd")), QByteArray("one\r\n"));
        Tree()->OnDropItem(Item(QStringLiteral("a/page.tpt")), Item(QStringLiteral("b")));
        QCOMPARE(Kwd(QStringLiteral("b/page.tpt")), QByteArray("tpt"));
        QCOMPARE(Kwd(QStringLiteral("a/page.tpt")), QByteArray("tpt"));
        // The copy has to appear in the tree without the library being loaded again.
        QVERIFY(Item(QStringLiteral("b/page.tpt")));
    }

    void newKeywordsFile()
    {
        Library({{"k/colors.kwd", "red\r\n"}});
        Select(Item(QStringLiteral("k")));
        // An existing name: the file keeps its keywords and is selected; no second item.
        QueueFileName(QStringLiteral("colors.txt"));
        Run(Cmd::KwdNewFile);
        QCOMPARE(Kwd(QStringLiteral("k/colors.kwd")), QByteArray("red\r\n"));
        QCOMPARE(Labels(Item(QStringLiteral("k"))), QStringList({"colors.kwd", "red"}));
        QCOMPARE(Tree()->m_hSelItem->text(0), QStringLiteral("colors.kwd"));
        // No name: the message.
        QueueFileName(QString());
        Run(Cmd::KwdNewFile);
        // The list holds this message alone, which also shows that the existing name above raised
        // none.
        QCOMPARE(m_fix.Messages(), QStringList({"You didn't name the new file."}));
        // A new name: an empty file in the selected item's folder.
        QueueFileName(QStringLiteral("tags"));
        Run(Cmd::KwdNewFile);
        QCOMPARE(Kwd(QStringLiteral("k/tags.kwd")), QByteArray());
        // Files stand before keywords, so tags.kwd goes in ahead of red.
        QCOMPARE(Labels(Item(QStringLiteral("k"))), QStringList({"colors.kwd", "tags.kwd", "red"}));
    }

    void newFolderCopyAndOpen()
    {
        Library({{"k/page.tpt", "<html>\r\n"}, {"k/k.kwd", "x\r\n"}});
        Select(Tree()->RootItem());
        Run(Cmd::KwdNewFolder);
        EndLabel(QStringLiteral("Snippets"), Qt::Key_Return);
        // A new folder is given an Index.txt with the standard text. The path has the typed name,
        // so the file must be there once the label is confirmed.
        QCOMPARE(Kwd(QStringLiteral("Snippets/Index.txt")), IndexFile::Text());
        // Copy puts a file's path on the clipboard, a keyword's nothing.
        QApplication::clipboard()->clear();
        Select(Item(QStringLiteral("k/x")));
        Run(Cmd::KwdCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        Select(Item(QStringLiteral("k/page.tpt")));
        Run(Cmd::KwdCopy);
        QCOMPARE(QApplication::clipboard()->text(), m_fix.Path(QStringLiteral("Keywords/k/page.tpt")));
        // A template opens in an editor with a double click; a keyword opens nothing.
        QTreeWidgetItem *pPage = Item(QStringLiteral("k/page.tpt"));
        // Opens the parent folders and brings the row into view; the click below needs a rectangle
        // that is visible in the viewport.
        Tree()->scrollToItem(pPage);
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, Tree()->visualItemRect(pPage).center());
        QTRY_VERIFY(m_fix.App()->DocManager().FindOpenDocument(Tree()->GetItemPath(pPage)));
    }

    void rootLabelIsNotEdited()
    {
        // With no files given, this only loads the tree again.
        Library({});
        Select(Tree()->RootItem());
        Run(Cmd::KwdEditLabel);
        QCOMPARE(m_fix.Messages(),
                 QStringList({"Editing this folder's name is not an option! It is sharedby all your projects"}));
        QVERIFY(!Tree()->IsEditingLabel());
    }

    void pasteTakesThePendingCopy()
    {
        const QString strB = m_fix.WriteFile(QStringLiteral("src/b.txt"), "b");
        const QString strC = m_fix.WriteFile(QStringLiteral("src/c.txt"), "c");
        const QString strD = m_fix.WriteFile(QStringLiteral("src/d.txt"), "d");
        Library({{"k/k.kwd", "x\r\n"}});
        CFileClipboard::Get()->Cut({m_fix.WriteFile(QStringLiteral("src/a.txt"), "a")});
        // The copy takes the place of the cut made just before, so the paste must bring b.txt and
        // c.txt and leave a.txt where it is.
        CFileClipboard::Get()->Copy({strB, strC});
        // A file is selected, not a folder, so the paste goes into the folder that holds it.
        Select(Item(QStringLiteral("k/k.kwd")));
        Run(Cmd::KwdPaste);
        QCOMPARE(Kwd(QStringLiteral("k/b.txt")), QByteArray("b"));
        QCOMPARE(Kwd(QStringLiteral("k/c.txt")), QByteArray("c"));
        QVERIFY(QFile::exists(strB) && QFile::exists(strC) && QFile::exists(strD));
        QVERIFY(QFile::exists(m_fix.Path(QStringLiteral("src/a.txt"))));
        // A paste uses up the pending copy, and the replaced cut must not come back either.
        QVERIFY(!CFileClipboard::Get()->IsCopyPending());
        QVERIFY(!CFileClipboard::Get()->IsMovePending());
        QCOMPARE(Labels(Item(QStringLiteral("k"))), QStringList({"b.txt", "c.txt", "k.kwd", "x"}));
    }

    void keywordDroppedIntoAPageIsOneEdit()
    {
        Library({{"k/k.kwd", "&copy;\r\n"}});
        QTreeWidgetItem *pKeyword = Item(QStringLiteral("k"))->child(1);
        const QByteArray page("<p>\r\n</p>\r\n");
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("a.html"), page));
        QVERIFY(pView);
        // Dropped just after "<p>".
        const QPoint pt(int(pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 3L)),
                        int(pView->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 3L)) + 2);
        QMimeData mime;
        mime.setData(QLatin1String(CTarnbeckView::kKeywordMime), CKeywordTreeCtrl::KeywordOf(pKeyword));
        QVERIFY(Drop(pView, pt, &mime));
        QCOMPARE(pView->GetBytes(), QByteArray("<p>&copy;\r\n</p>\r\n"));
        // A single undo must restore the page, so the drop may not be split into several undo
        // steps.
        pView->undo();
        QCOMPARE(pView->GetBytes(), page);
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("&copy;\r\n"));
        // A page that cannot be changed takes nothing.
        pView->setReadOnly(true);
        QVERIFY(!Drop(pView, pt, &mime));
        QCOMPARE(pView->GetBytes(), page);
    }

    // With file encodings on, a Windows-1252 keywords file shows its letters; a keyword dropped into
    // a Latin-1 page goes in as its characters and is saved as the page's bytes; a renamed keyword
    // is written back in the file's encoding, the other lines byte for byte.
    void keywordsInTheirFilesEncoding()
    {
        // Switched on before the library is loaded and the page opened, as the labels and the page
        // text checked below depend on it.
        FileEncoding::SetOn(true);
        // In Windows-1252 E9 is é, and 93 and 94 are curly quotes, but 81 stands for no character.
        // The last line can therefore survive a rename elsewhere in the file only if its bytes are
        // copied as they are.
        const QByteArray kwd("caf\xE9\r\nx\r\n\x93q\x94\x81\r\n");
        Library({{"k/k.kwd", kwd}});
        QTreeWidgetItem *pFolder = Item(QStringLiteral("k"));
        QCOMPARE(Labels(pFolder).mid(0, 3), QStringList({"k.kwd", "caf\u00e9", "x"}));
        // A dragged keyword travels as UTF-8, whatever its file uses: é is E9 in the file and C3
        // A9 here.
        QCOMPARE(CKeywordTreeCtrl::KeywordOf(pFolder->child(1)), QByteArray("caf\xC3\xA9"));
        const QByteArray page("<meta charset=\"iso-8859-1\"><p>\xE0\r\n");
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("l1.html"), page));
        QVERIFY(pView);
        // "<p>" starts at byte 27, so the drop position is 30. Everything before it is ASCII, so
        // the offset in the file equals the position in the editor, even though the à after it is
        // one byte on disk and two in the editor.
        const long nAt = long(page.indexOf("<p>") + 3);
        const QPoint pt(int(pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nAt)),
                        int(pView->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, nAt)) + 2);
        QMimeData mime;
        mime.setData(QLatin1String(CTarnbeckView::kKeywordMime), CKeywordTreeCtrl::KeywordOf(pFolder->child(1)));
        QVERIFY(Drop(pView, pt, &mime));
        // The editor holds UTF-8, so é and à take two bytes each here and one byte each in the
        // saved file below.
        QCOMPARE(pView->GetBytes(), QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xC3\xA9\xC3\xA0\r\n"));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QCOMPARE(m_fix.ReadFile(m_fix.Path(QStringLiteral("l1.html"))),
                 QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xE9\xE0\r\n"));
        Select(pFolder->child(2));
        Run(Cmd::KwdEditLabel);
        EndLabel(QStringLiteral("\u00e9\u20ac"), Qt::Key_Return);
        // The euro sign is 80 in Windows-1252, so x becomes E9 80, and the lines before and after
        // keep their bytes.
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("caf\xE9\r\n\xE9\x80\r\n\x93q\x94\x81\r\n"));
        QCOMPARE(Labels(pFolder).mid(0, 3), QStringList({"k.kwd", "caf\u00e9", "\u00e9\u20ac"}));
        QVERIFY(m_fix.Messages().isEmpty());
    }

    void keywordEditKeepsLinesAddedOnDisk_data()
    {
        // This text picks the branch the test takes; the file column is what k.kwd must hold
        // afterwards.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("new keyword") << "new" << QByteArray("a\r\nb\r\nc\r\nn\r\n");
        QTest::newRow("renamed keyword") << "rename" << QByteArray("a\r\nB\r\nc\r\n");
        QTest::newRow("dropped keyword") << "drop" << QByteArray("a\r\nb\r\nc\r\nw\r\n");
    }
    void keywordEditKeepsLinesAddedOnDisk()
    {
        QFETCH(QString, edit);
        QFETCH(QByteArray, file);
        Library({{"k/k.kwd", "a\r\nb\r\n"}, {"w/w.kwd", "w\r\n"}});
        QTreeWidgetItem *pFolder = Item(QStringLiteral("k"));
        QTreeWidgetItem *pDragged = Item(QStringLiteral("w"))->child(1);
        QCOMPARE(Labels(pFolder), QStringList({"k.kwd", "a", "b"}));
        // A line added by another program after the folder was shown.
        QFile kwd(m_fix.Path(QStringLiteral("Keywords/k/k.kwd")));
        QVERIFY(kwd.open(QIODevice::Append));
        kwd.write("c\r\n");
        kwd.close();
        // The edit starts without waiting for the tree to show line c. Writing back only the
        // keywords a and b, as first listed, would lose it.
        if (edit == QLatin1String("new")) {
            Select(pFolder);
            Run(Cmd::KwdNewKeyword);
            EndLabel(QStringLiteral("n"), Qt::Key_Return);
        } else if (edit == QLatin1String("rename")) {
            Select(pFolder->child(2));
            Run(Cmd::KwdEditLabel);
            EndLabel(QStringLiteral("B"), Qt::Key_Return);
        } else {
            Tree()->OnDropItem(pDragged, pFolder);
        }
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), file);
        QVERIFY(m_fix.Messages().isEmpty());
        // The folder shows the file as it is.
        QStringList listLines = QString::fromLatin1(file).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        listLines.prepend(QStringLiteral("k.kwd"));
        QCOMPARE(Labels(pFolder), listLines);
    }

    void keywordChangedOnDiskIsNotOverwritten()
    {
        Library({{"k/k.kwd", "a\r\nb\r\n"}});
        QTreeWidgetItem *pFolder = Item(QStringLiteral("k"));
        Select(pFolder->child(2));
        // The editor is opened before the file changes, so the rename is confirmed for a keyword
        // that was there when it began.
        Run(Cmd::KwdEditLabel);
        // Meanwhile the keyword goes from the file.
        m_fix.WriteFile(QStringLiteral("Keywords/k/k.kwd"), "a\r\nx\r\n");
        // Confirming finds no line b to replace, so the typed B is dropped, the file stays as the
        // other program left it and one message names the missing keyword.
        EndLabel(QStringLiteral("B"), Qt::Key_Return);
        QCOMPARE(Kwd(QStringLiteral("k/k.kwd")), QByteArray("a\r\nx\r\n"));
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY2(m_fix.Messages().first().contains(QStringLiteral("no longer holds \"b\"")),
                 qPrintable(m_fix.Messages().first()));
        // The folder is read again after the refusal, so x now stands where b was.
        QCOMPARE(Labels(pFolder), QStringList({"k.kwd", "a", "x"}));
    }

    void dragLeavesTheCurrentItemPath()
    {
        Library({{"k/k.kwd", "kw\r\n"}, {"k/page.tpt", "t"}});
        Tree()->setCurrentItem(Item(QStringLiteral("k")));
        const QString strCurrent = AppState()->GetCurrentFile();
        QCOMPARE(strCurrent, m_fix.Path(QStringLiteral("Keywords/k")));
        // Both a keyword and a file are tried: starting a drag on an item that is not current must
        // leave the current path on folder k.
        for (QTreeWidgetItem *pItem : {Item(QStringLiteral("k/kw")), Item(QStringLiteral("k/page.tpt"))}) {
            QVERIFY(Tree()->BeginDrag(pItem));
            QCOMPARE(AppState()->GetCurrentFile(), strCurrent);
        }
    }

    void openFoldersFollowTheDisk()
    {
        Library({{"k/k.kwd", "a\r\n"}});
        QTreeWidgetItem *pFolder = Item(QStringLiteral("k"));
        QTreeWidgetItem *pKeyword = pFolder->child(1);
        Select(pKeyword);
        // A line appended to the keywords file in place, and a new file beside it.
        QFile kwd(m_fix.Path(QStringLiteral("Keywords/k/k.kwd")));
        QVERIFY(kwd.open(QIODevice::Append));
        kwd.write("b\r\n");
        kwd.close();
        // Nothing loads the library here; the check waits with the event loop running until the
        // tree notices the change itself.
        QTRY_COMPARE(Labels(pFolder), QStringList({"k.kwd", "a", "b"}));
        m_fix.WriteFile(QStringLiteral("Keywords/k/Index.txt"), "i");
        QTRY_COMPARE(Labels(pFolder), QStringList({"Index.txt", "k.kwd", "a", "b"}));
        // Pointers are compared, not labels: the refresh has to keep the existing item, even when
        // Index.txt is put in above it, or the selection would be lost.
        QCOMPARE(Tree()->currentItem(), pKeyword);
        QCOMPARE(Tree()->m_hSelItem, pKeyword);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the class.
TARNBECK_GUI_TEST_MAIN(TestKeywordTree)
#include "tst_keywordtree.moc"
