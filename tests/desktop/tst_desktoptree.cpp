/*
 * Runs the desktop tree against real folders in a home folder made for each test and compares
 * three things: the items, the disk and the application's state. A test makes its folders first,
 * then calls NewTree, which fills the tree from the disk, and finds items by their texts through
 * Item. Label edits, menus and key presses go through real widgets and events, while a recorder
 * answers the prompts and keeps their messages. The application object is made once for all tests;
 * the state, the recorder and the tree are dropped after each one.
 */
#include "tests/support/CleanState.h"
#include "tests/support/PromptRecorder.h"
#include "base/ProfileStore.h"
#include "frame/MDIFrameWnd.h"
#include "frame/WinApp.h"
#include "panes/core/FolderTreeRules.h"
#include "panes/core/IndexFile.h"
#include "panes/ui/DesktopTreeCtrl.h"
#include "tests/support/TreeItems.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {
// The main window as far as the tree sees it: the folders it was asked to show in the List bar.
class CListBarFrame : public CMDIFrameWnd
{
public:
    // Only notes the path, so a test can check which folders were asked for and in what order.
    void ShowFolderInListBar(const QString &strPath) override { m_listShown << strPath; }
    QStringList m_listShown;
};

CPromptAnswer AnswerYes(const CPromptRequest &req)
{
    // Starts from the recorder's usual answer and changes it to Yes only where the prompt offers
    // that button, so plain messages are still closed with OK.
    CPromptAnswer answer = CPromptRecorder::AnswerOk(req);
    if (req.m_nButtons & QMessageBox::Yes)
        answer.m_nButton = QMessageBox::Yes;
    return answer;
}
} // namespace

// The application object of a tree shown without the program: there is no browser to show pages in.
class CTreeOnlyApp : public CWinApp
{
public:
    void ShowInBrowser(const QString &, const QString &) override {}
    // False without touching the output string: no directory is chosen.
    bool ChooseDirectory(QWidget *, const QString &, QString *) override { return false; }
};

class TestDesktopTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void topItems_data();
    void topItems();
    void homeListsFoldersOnly();
    void emptyFolderLosesExpandButton();
    void expandingAgainReadsTheDisk();
    void newFolder_data();
    void newFolder();
    void newFolderRefused_data();
    void newFolderRefused();
    void rename_data();
    void rename();
    void labelEditOnlyByCommand();
    void editFieldTakesKeys();
    void selectionSetsCurrentFolder();
    void lastDirectoryOnDestroy();
    void contextMenu_data();
    void contextMenu();
    void tunnelTree_data();
    void tunnelTree();
    void tunnelIntoHomeOfDotFoldersOnly();
    void listRowsDroppedCopyIntoFolder();
    void openFoldersFollowTheDisk();

private:
    QString Home(const QString &strBelow = QString()) const
    {
        return strBelow.isEmpty() ? m_strHome : m_strHome + QLatin1Char('/') + strBelow;
    }
    void MakeFolders(const QStringList &listBelowHome) const;
    void NewTree();
    // The item reached from the top by texts, e.g. "Home/a/b"; null when there is none.
    QTreeWidgetItem *Item(const QString &strTexts) const;
    static QStringList Texts(const QTreeWidgetItem *pParent);
    QStringList TopTexts() const;
    // The edit field of the selected item's label, while it is open.
    QLineEdit *Editor() const { return qobject_cast<QLineEdit *>(m_pTree->indexWidget(m_pTree->currentIndex())); }
    // Types strText into the open label edit field and ends the edit with Return, or with Escape.
    void EndEdit(const QString &strText, bool bEscape = false);
    // Right-clicks at pos in the tree; chooses strAction from the menu. The menu's texts, or none.
    QStringList RightClick(const QPoint &pos, const QString &strAction);

    // Members are destroyed in reverse order, so the application object outlives the tree, the
    // recorder and the state.
    std::unique_ptr<CWinApp> m_pApp;
    std::unique_ptr<CCleanState> m_pState;
    std::unique_ptr<CPromptRecorder> m_pPrompts;
    std::unique_ptr<CDesktopTreeCtrl> m_pTree;
    QString m_strHome;
};

void TestDesktopTree::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_pApp = std::make_unique<CTreeOnlyApp>();
}

void TestDesktopTree::init()
{
    m_pState = std::make_unique<CCleanState>();
    // With AnswerYes, questions such as one before a deletion go through without a user.
    m_pPrompts = std::make_unique<CPromptRecorder>(AnswerYes);
    m_strHome = m_pState->Path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_strHome));
    // HOME has to be set before the data location is asked for below, because in test mode that
    // location lies under the home folder.
    qputenv("HOME", QFile::encodeName(m_strHome));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home(QStringLiteral(".config"))));
    // The trash of the test's home folder (standard paths are in test mode).
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

void TestDesktopTree::cleanup()
{
    // The tree goes first: its destructor still writes the last directory to the profile, which
    // needs the state in place. The check for leftover windows comes last, when the tree's own
    // window is gone.
    m_pTree.reset();
    m_pPrompts.reset();
    m_pState.reset();
    CCleanState::CheckNoWindowsLeft();
}

void TestDesktopTree::MakeFolders(const QStringList &listBelowHome) const
{
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
    // caller runs on.
    for (const QString &strFolder : listBelowHome)
        QVERIFY(QDir().mkpath(Home(strFolder)));
}

void TestDesktopTree::NewTree()
{
    m_pTree = std::make_unique<CDesktopTreeCtrl>();
    // The tree gets a size and is shown before it is filled, so items have real rectangles for the
    // tests that click on them.
    m_pTree->resize(400, 500);
    m_pTree->show();
    // Reads the disk now, so folders a test expects from the start must exist before NewTree is
    // called.
    m_pTree->FillRoot();
}

QTreeWidgetItem *TestDesktopTree::Item(const QString &strTexts) const
{
    QTreeWidgetItem *pItem = nullptr;
    // Goes down one level per text: "Home/a/b" looks for "Home" at the top, "a" below it and "b"
    // below that. The comparison respects case, so "X" and "x" are different items.
    for (const QString &strText : strTexts.split(QLatin1Char('/'))) {
        QTreeWidgetItem *pFound = nullptr;
        // A null pItem means that the search is still at the top level, where the tree itself
        // holds the items.
        const int nCount = pItem ? pItem->childCount() : m_pTree->topLevelItemCount();
        for (int i = 0; i < nCount && !pFound; ++i) {
            QTreeWidgetItem *pChild = pItem ? pItem->child(i) : m_pTree->topLevelItem(i);
            if (pChild->text(0) == strText)
                pFound = pChild;
        }
        if (!pFound)
            return nullptr;
        pItem = pFound;
    }
    return pItem;
}

// Lists just the items that exist now. A folder that was never opened gives an empty list even if
// it has subfolders on the disk.
QStringList TestDesktopTree::Texts(const QTreeWidgetItem *pParent)
{
    QStringList list;
    for (int i = 0; i < pParent->childCount(); ++i)
        list << pParent->child(i)->text(0);
    return list;
}

QStringList TestDesktopTree::TopTexts() const
{
    // The invisible root is the parent of the top items, which lets Texts serve for them too.
    return Texts(m_pTree->invisibleRootItem());
}

void TestDesktopTree::EndEdit(const QString &strText, bool bEscape)
{
    QLineEdit *pEdit = Editor();
    QVERIFY(pEdit);
    // The old label is cleared with keys, so an empty strText really leaves an empty field:
    // keyClicks then types nothing.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, strText);
    QTest::keyClick(pEdit, bEscape ? Qt::Key_Escape : Qt::Key_Return);
    // The view removes the editor through the event loop, so its end has to be waited for.
    QTRY_VERIFY(!Editor());
}

QStringList TestDesktopTree::RightClick(const QPoint &pos, const QString &strAction)
{
    return TreeItems::ContextMenuAt(m_pTree.get(), pos, strAction);
}

void TestDesktopTree::topItems_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no Desktop folder") << false << QStringList({"Home", "File System"});
    QTest::newRow("Desktop folder") << true << QStringList({"Home", "Desktop", "File System"});
}

void TestDesktopTree::topItems()
{
    QFETCH(bool, desktop);
    QFETCH(QStringList, expected);
    if (desktop)
        MakeFolders({QStringLiteral("Desktop")});
    NewTree();

    // Only the first items are compared, because volumes mounted on the machine running the test
    // may follow them.
    QCOMPARE(TopTexts().mid(0, expected.size()), expected);
    // Whatever else is at the top is a volume the user mounted.
    for (int i = int(expected.size()); i < m_pTree->topLevelItemCount(); ++i)
        QVERIFY(FolderTreeRules::IsUserVolume(m_pTree->GetItemDisplayPath(m_pTree->topLevelItem(i))));
    QTreeWidgetItem *pHome = m_pTree->topLevelItem(0);
    QCOMPARE(m_pTree->GetItemDisplayPath(pHome), Home());
    QCOMPARE(m_pTree->GetItemDisplayPath(Item(QStringLiteral("File System"))), QStringLiteral("/"));
    if (desktop)
        QCOMPARE(m_pTree->GetItemDisplayPath(Item(QStringLiteral("Desktop"))), Home(QStringLiteral("Desktop")));
    // Filling the tree already opens Home and makes it the selected folder; no test step does
    // that.
    QVERIFY(pHome->isExpanded());
    QVERIFY(pHome->font(0).bold());
    QCOMPARE(m_pTree->currentItem(), pHome);
    QCOMPARE(m_pTree->SelectedItem(), pHome);
    QCOMPARE(m_pTree->GetSelectedPath(), Home());
}

void TestDesktopTree::homeListsFoldersOnly()
{
    MakeFolders({"b", "A", "a", "C", ".hidden", "Tools (old)"});
    m_pState->WriteFile(QStringLiteral("home/file.txt"), "x");
    NewTree();
    // The order ignores case, and names equal but for case stay next to each other: "A", "a", "b",
    // "C". The dot folder and the file are left out.
    QCOMPARE(Texts(Item(QStringLiteral("Home"))), QStringList({"A", "a", "b", "C", "Tools (old)"}));
    // The parentheses belong to the folder's name and must survive the way from label to path.
    QCOMPARE(m_pTree->GetItemDisplayPath(Item(QStringLiteral("Home/Tools (old)"))),
             Home(QStringLiteral("Tools (old)")));
}

void TestDesktopTree::emptyFolderLosesExpandButton()
{
    MakeFolders({"empty", "full/inner"});
    NewTree();
    QTreeWidgetItem *pEmpty = Item(QStringLiteral("Home/empty"));
    QTreeWidgetItem *pFull = Item(QStringLiteral("Home/full"));
    // Before it is opened, a folder has the button whether or not it holds anything, since its
    // contents have not been read. Opening it corrects that.
    QCOMPARE(pEmpty->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(pFull->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(pFull->childCount(), 0); // nothing read before the folder is opened

    pEmpty->setExpanded(true);
    pFull->setExpanded(true);
    QCOMPARE(pEmpty->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    QCOMPARE(pFull->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(Texts(pFull), QStringList({"inner"}));
}

void TestDesktopTree::expandingAgainReadsTheDisk()
{
    MakeFolders({"a/gone", "a/keep/deep"});
    NewTree();
    QTreeWidgetItem *pA = Item(QStringLiteral("Home/a"));
    pA->setExpanded(true);
    Item(QStringLiteral("Home/a/keep"))->setExpanded(true);
    m_pTree->setCurrentItem(Item(QStringLiteral("Home/a/keep/deep")));
    // Closed with "keep" still open inside and the selection below it; both have to survive the
    // second reading.
    pA->setExpanded(false);

    // Nothing from here to the comparisons waits for events, so the new lists have to come from
    // opening the item again, not from a later notice about the disk.
    QVERIFY(QDir().rmdir(Home(QStringLiteral("a/gone"))));
    MakeFolders({"a/New", "a/keep/deeper"});
    pA->setExpanded(true);
    QCOMPARE(Texts(pA), QStringList({"keep", "New"}));
    // "deeper" shows that the open folder inside was read again as well, not only the one that was
    // expanded.
    QCOMPARE(Texts(Item(QStringLiteral("Home/a/keep"))), QStringList({"deep", "deeper"}));
    QCOMPARE(m_pTree->GetSelectedPath(), Home(QStringLiteral("a/keep/deep")));
}

void TestDesktopTree::newFolder_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("typed name")          << "Home"             << "Site" << false << "Site";
    // The folder is already made when the label opens for editing. Escape or an empty label
    // therefore leaves it under its first name and does not remove it.
    QTest::newRow("Escape")              << "Home"             << "Site" << true  << "New_Folder";
    QTest::newRow("empty label")         << "Home"             << ""     << false << "New_Folder";
    QTest::newRow("below Tools (old)")   << "Home/Tools (old)" << "x"    << false << "x";
    // clang-format on
}

void TestDesktopTree::newFolder()
{
    QFETCH(QString, parent);
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(QString, expected);
    // The neighbours "b" and "z" make the position count: "Site" has to end up between them.
    MakeFolders({"Tools (old)", "b", "z"});
    NewTree();
    m_pTree->setCurrentItem(Item(parent));
    // Leaves the label edit open, which EndEdit then finishes.
    m_pTree->CreateNewFolderItem();
    EndEdit(typed, escape);

    const QString strPath = m_pTree->GetItemDisplayPath(Item(parent)) + QLatin1Char('/') + expected;
    QVERIFY(QFileInfo(strPath).isDir());
    QCOMPARE(CCleanState::ReadFile(strPath + QStringLiteral("/Index.txt")), IndexFile::Text());
    QTreeWidgetItem *pNew = Item(parent + QLatin1Char('/') + expected);
    QVERIFY(pNew);
    QCOMPARE(m_pTree->GetItemDisplayPath(pNew), strPath);
    QCOMPARE(m_pTree->currentItem(), pNew);
    // The application's state has to hold the final path, not that of the name the folder had
    // while it was being edited.
    QCOMPARE(AppState()->GetSelectedTreePath(), strPath);
    // The item must stand where a fresh reading of the disk would put it, so the order of the
    // items is compared with the order of the rules.
    QCOMPARE(Texts(pNew->parent()), FolderTreeRules::SubFolderNames(QFileInfo(strPath).path()));
    QCOMPARE(m_pPrompts->Messages(), QStringList());
}

// None of these can become a new folder below Home: "X" is taken, "x/y" would lead into another
// folder and ".." names the parent.
void TestDesktopTree::newFolderRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("existing folder") << "X";
    QTest::newRow("a slash") << "x/y";
    QTest::newRow("dot dot") << "..";
}

void TestDesktopTree::newFolderRefused()
{
    QFETCH(QString, typed);
    MakeFolders({"X", "x"});
    m_pState->WriteFile(QStringLiteral("home/X/Index.txt"), "mine");
    NewTree();
    m_pTree->CreateNewFolderItem();
    EndEdit(typed);

    // Unlike Escape, a refused name leaves no folder behind, not even one called New_Folder.
    QCOMPARE(FolderTreeRules::SubFolderNames(Home()), QStringList({"X", "x"}));
    QCOMPARE(QDir(Home(QStringLiteral("x"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The index file written for a new folder must not replace the one already in "X".
    QCOMPARE(CCleanState::ReadFile(Home(QStringLiteral("X/Index.txt"))), QByteArray("mine"));
    QCOMPARE(Texts(Item(QStringLiteral("Home"))), QStringList({"X", "x"}));
    // The selection goes back to the parent once the new item is gone.
    QCOMPARE(m_pTree->currentItem(), Item(QStringLiteral("Home")));
    QCOMPARE(m_pPrompts->Messages().size(), 1);
}

void TestDesktopTree::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("expected"); // the folder's name afterwards
    // clang-format off
    QTest::newRow("Escape")          << "Tools"        << true  << "Tools (old)";
    QTest::newRow("unchanged")       << "Tools (old)"  << false << "Tools (old)";
    QTest::newRow("renamed")         << "Tools (new)"  << false << "Tools (new)";
    // "a" sorts before "b" while the old name came after it, so the item has to change places.
    QTest::newRow("moves up")        << "a"            << false << "a";
    // A name that differs only in case is no clash with the folder itself.
    QTest::newRow("case only")       << "TOOLS (old)"  << false << "TOOLS (old)";
    QTest::newRow("existing target") << "b"            << false << "Tools (old)";
    // With the slash taken as a separator, the folder would move into "b".
    QTest::newRow("a slash")         << "b/c"          << false << "Tools (old)";
    QTest::newRow("empty")           << ""             << false << "Tools (old)";
    // clang-format on
}

void TestDesktopTree::rename()
{
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(QString, expected);
    MakeFolders({"Tools (old)/sub", "b"});
    NewTree();
    QTreeWidgetItem *pItem = Item(QStringLiteral("Home/Tools (old)"));
    // Opened first so that "sub" has an item, whose path must follow the new name of its parent.
    pItem->setExpanded(true);
    m_pTree->setCurrentItem(pItem);
    m_pTree->RenameSelectedItem();
    EndEdit(typed, escape);

    QStringList listNames{"b", expected};
    // Sorted by the tree's own rule: typing "a" expects "a", "b", and typing "Tools (new)" expects
    // "b", "Tools (new)".
    std::sort(listNames.begin(), listNames.end(), FolderTreeRules::FolderNameLess);
    QCOMPARE(FolderTreeRules::SubFolderNames(Home()), listNames);
    QCOMPARE(FolderTreeRules::SubFolderNames(Home(expected)), QStringList({"sub"}));
    // The pointer from before the edit is used on purpose: the rename must keep the item and not
    // put a new one in its place.
    QCOMPARE(pItem->text(0), expected);
    QCOMPARE(m_pTree->GetItemDisplayPath(pItem), Home(expected));
    QCOMPARE(m_pTree->GetItemDisplayPath(pItem->child(0)), Home(expected + QStringLiteral("/sub")));
    QCOMPARE(Texts(Item(QStringLiteral("Home"))), listNames);
    QCOMPARE(m_pTree->currentItem(), pItem);
    // Qt forgets that an item is open when it is taken out of the tree, so a rename that moves the
    // item has to open it again.
    QVERIFY(pItem->isExpanded());
    QCOMPARE(AppState()->GetSelectedTreePath(), Home(expected));
    // In the refused rows typed and expected differ, and their messages are not compared here.
    if (escape || typed == expected)
        QCOMPARE(m_pPrompts->Messages(), QStringList());
}

void TestDesktopTree::labelEditOnlyByCommand()
{
    MakeFolders({"a"});
    NewTree();
    QCOMPARE(m_pTree->editTriggers(), QAbstractItemView::NoEditTriggers);
    m_pTree->setCurrentItem(Item(QStringLiteral("Home/a")));
    m_pTree->setFocus();
    // F2 is the usual edit key of Qt's item views; here it must do nothing.
    QTest::keyClick(m_pTree.get(), Qt::Key_F2);
    QVERIFY(!Editor());
    // The top items keep their names.
    m_pTree->setCurrentItem(Item(QStringLiteral("Home")));
    m_pTree->RenameSelectedItem();
    QVERIFY(!Editor());
}

void TestDesktopTree::editFieldTakesKeys()
{
    MakeFolders({"abc"});
    NewTree();
    int nTriggered = 0;
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_N),
          QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Return)}) {
        // The tree is the parent and deletes the actions, so they end with it in cleanup.
        auto *pAction = new QAction(m_pTree.get());
        pAction->setShortcut(key);
        connect(pAction, &QAction::triggered, this, [&nTriggered]() { ++nTriggered; });
        m_pTree->addAction(pAction);
    }
    m_pTree->activateWindow();
    // Shortcuts fire only in the active window. Without this wait a count of 0 at the end would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(m_pTree.get()));
    m_pTree->setCurrentItem(Item(QStringLiteral("Home/abc")));
    m_pTree->RenameSelectedItem();
    QLineEdit *pEdit = Editor();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->maxLength(), 127);

    // Copying "abc" and pasting it at the end gives "abcabc"; Delete at the start then leaves
    // "bcabc". Ctrl+N must change neither the text nor the count.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(pEdit, Qt::Key_End);
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(pEdit, Qt::Key_Home);
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClick(pEdit, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(pEdit->text(), QStringLiteral("bcabc"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_VERIFY(!Editor());
    // Return counts too: it has to end the edit and not trigger the action that shares the key.
    QCOMPARE(nTriggered, 0);
    QCOMPARE(FolderTreeRules::SubFolderNames(Home()), QStringList({"bcabc"}));
}

void TestDesktopTree::selectionSetsCurrentFolder()
{
    MakeFolders({"a"});
    // Made before the tree, so a request for Home during the filling would be recorded as well.
    CListBarFrame frame;
    NewTree();
    // Attached after the filling, so the one signal expected belongs to the choice of "a".
    QSignalSpy spy(m_pTree.get(), &CDesktopTreeCtrl::FolderSelected);
    m_pTree->setCurrentItem(Item(QStringLiteral("Home/a")));

    const QString strPath = Home(QStringLiteral("a"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), strPath);
    QCOMPARE(AppState()->GetCurrentFile(), strPath);
    QCOMPARE(AppState()->GetSelectedTreePath(), strPath);
    // The working directory of the whole process follows the selection.
    QCOMPARE(QDir::currentPath(), strPath);
    // The tree's own first selection of Home showed nothing; the user's choice shows its folder.
    QCOMPARE(frame.m_listShown, QStringList({strPath}));
    QCOMPARE(m_pTree->GetSelectedPath(), strPath);
}

void TestDesktopTree::lastDirectoryOnDestroy()
{
    MakeFolders({"a"});
    NewTree();
    m_pTree->setCurrentItem(Item(QStringLiteral("Home/a")));
    // Destroying the tree is what writes the value. The reset in cleanup then finds a null pointer
    // and does nothing.
    m_pTree.reset();
    QCOMPARE(GetProfileString(QStringLiteral("Settings"), QStringLiteral("LastDirectory")), Home(QStringLiteral("a")));
}

void TestDesktopTree::contextMenu_data()
{
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<QString>("action");
    QTest::newRow("Copy Path") << true << "Copy Path";
    QTest::newRow("Move to Trash") << true << "Move to Trash";
    QTest::newRow("beside the label") << false << "Copy Path";
}

void TestDesktopTree::contextMenu()
{
    QFETCH(bool, onLabel);
    QFETCH(QString, action);
    MakeFolders({"a", "b"});
    NewTree();
    // Emptied so that text left by an earlier row cannot be taken for this row's result.
    QGuiApplication::clipboard()->clear();
    QTreeWidgetItem *pItem = Item(QStringLiteral("Home/a"));
    const QRect rc = m_pTree->visualItemRect(pItem);
    // The item's rectangle reaches far beyond a label as short as "a". The first position lies
    // near its left end, on the label; the second, 4 pixels from the right edge, is on the same
    // row but on no text.
    const QPoint pos(onLabel ? rc.left() + rc.height() + 4 : rc.right() - 4, rc.center().y());
    const QStringList listTexts = RightClick(pos, action);

    const QString strPath = Home(QStringLiteral("a"));
    if (!onLabel) {
        // No texts means that no menu opened, so the action could not run either.
        QCOMPARE(listTexts, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        return;
    }
    // The empty text is the separator before "Copy Path".
    QCOMPARE(listTexts, QStringList({"Open", "New Folder", "Rename", "Move to Trash", "", "Copy Path"}));
    if (action == QLatin1String("Copy Path")) {
        QCOMPARE(QGuiApplication::clipboard()->text(), strPath);
        // The item the menu acted on shows as selected.
        QCOMPARE(m_pTree->currentItem(), pItem);
        QCOMPARE(m_pTree->SelectedItem(), pItem);
    } else {
        // The folder has to leave its place, arrive in the trash and lose its item at once; the
        // tree is compared without waiting.
        QVERIFY(!QFileInfo::exists(strPath));
        QVERIFY(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash/files/a"))
                    .isDir());
        QCOMPARE(Texts(Item(QStringLiteral("Home"))), QStringList({"b"}));
    }
}

void TestDesktopTree::tunnelTree_data()
{
    QTest::addColumn<QString>("path"); // "<out>" stands for a folder outside home
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("~/a/b")          << "~/a/b"           << "Home/a/b";
    QTest::newRow("full path")      << "<home>/a/b"      << "Home/a/b";
    QTest::newRow("missing")        << "~/a/b/none/x"    << "Home/a/b";
    // Dot folders are not listed under Home, yet a path into one has to get items of its own.
    QTest::newRow("dot folder")     << "~/.hidden/in"    << "Home/.hidden/in";
    // Only the top item is named, because the folders above "out" depend on where the state lives.
    // The path itself is still checked through GetSelectedPath.
    QTest::newRow("outside home")   << "<out>/c"         << "File System";
    // clang-format on
}

void TestDesktopTree::tunnelTree()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    MakeFolders({"a/b", ".hidden/in"});
    QVERIFY(QDir().mkpath(m_pState->Path(QStringLiteral("out/c"))));
    NewTree();
    // The placeholders are needed because the rows are made before init sets the paths.
    path.replace(QStringLiteral("<home>"), Home()).replace(QStringLiteral("<out>"), m_pState->Path("out"));
    m_pTree->TunnelTree(path);

    const QString strSelected = m_pTree->GetSelectedPath();
    // The tilde is expanded first and the missing end is cut off after that: "~/a/b/none/x"
    // selects a/b below home.
    QCOMPARE(strSelected, FolderTreeRules::NearestExistingFolder(FolderTreeRules::ExpandTilde(path, Home())));
    QTreeWidgetItem *pTop = m_pTree->currentItem();
    // Climbs to the top item, which tells a path reached through Home from one reached through
    // File System.
    while (pTop->parent())
        pTop = pTop->parent();
    QCOMPARE(pTop, Item(expected.section(QLatin1Char('/'), 0, 0)));
    if (expected.contains(QLatin1Char('/')))
        QCOMPARE(m_pTree->currentItem(), Item(expected));
}

void TestDesktopTree::tunnelIntoHomeOfDotFoldersOnly()
{
    // The program's own data folder lies in a dot folder, often in a home with nothing else shown.
    MakeFolders({".local/share/P"});
    NewTree();
    m_pTree->TunnelTree(Home(QStringLiteral(".local/share/P")));
    // Lets work the tree has put off run now, so the checks see the state that remains.
    QApplication::processEvents();
    // Reading Home again finds no folder that is normally listed. The items leading to the
    // selected dot folder must stay all the same.
    m_pTree->RefillItem(Item(QStringLiteral("Home")));
    QCOMPARE(m_pTree->GetSelectedPath(), Home(QStringLiteral(".local/share/P")));
    QCOMPARE(m_pTree->currentItem(), Item(QStringLiteral("Home/.local/share/P")));
    // The view sees the items under Home (a folder without the button policy shows none).
    QVERIFY(m_pTree->model()->hasChildren(m_pTree->indexFromItem(Item(QStringLiteral("Home")))));
}

void TestDesktopTree::listRowsDroppedCopyIntoFolder()
{
    MakeFolders({"a"});
    const QString strRow = m_pState->WriteFile(QStringLiteral("list/row.txt"), "row");
    NewTree();
    // The messages are read from this recorder and not from m_pPrompts.
    CPromptRecorder prompts;
    // A null item stands for a drop on empty space: nothing is copied and the message appears.
    m_pTree->DropListRows(nullptr, {strRow});
    m_pTree->DropListRows(Item(QStringLiteral("Home/a")), {strRow});
    QCOMPARE(CCleanState::ReadFile(Home(QStringLiteral("a/row.txt"))), QByteArray("row"));
    // The row is copied, not moved, so its source file has to remain.
    QVERIFY(QFile::exists(strRow));
    // Exactly one message, from the first drop; the second one succeeds silently.
    QCOMPARE(prompts.Messages(), QStringList(QStringLiteral("Drop on an item!")));
}

void TestDesktopTree::openFoldersFollowTheDisk()
{
    MakeFolders({"a/sub", "b"});
    NewTree();
    QTreeWidgetItem *pA = Item(QStringLiteral("Home/a"));
    pA->setExpanded(true);
    QTreeWidgetItem *pSub = Item(QStringLiteral("Home/a/sub"));
    m_pTree->setCurrentItem(pSub);
    // Folders made, renamed and removed by another program.
    MakeFolders({"c", "a/new"});
    // For the tree this is one folder gone and another arrived: "b" disappears and "0b" sorts to
    // the front.
    QVERIFY(QDir().rename(Home(QStringLiteral("b")), Home(QStringLiteral("0b"))));
    // Notices about the disk come through the event loop, so both lists are waited for. Home and
    // "a" are both open, and each has to follow its own changes.
    QTRY_COMPARE(Texts(Item(QStringLiteral("Home"))), QStringList({"0b", "a", "c"}));
    QTRY_COMPARE(Texts(pA), QStringList({"new", "sub"}));
    // What was open and selected stays so.
    QVERIFY(pA->isExpanded());
    // The pointer from before the changes must still be the current item: the update keeps the
    // items of folders that remain instead of building them anew.
    QCOMPARE(m_pTree->currentItem(), pSub);
    QCOMPARE(m_pTree->SelectedItem(), pSub);
}

QTEST_MAIN(TestDesktopTree)
#include "tst_desktoptree.moc"
