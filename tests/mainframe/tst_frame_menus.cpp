// The menus of every window kind, the toolbars with their buttons and prompts, and the keys.
#include "tests/support/GuiTestMain.h"
#include "browser/ShowInBrowser.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/MainFrame.h"
#include "editor/ui/EditorView.h"
#include "app/TarnbeckApp.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// "Menu/Item" lines of a popup: groups are separated by "-" lines.
QStringList Popup(const QString &strMenu, const QList<QStringList> &groups)
{
    // An item that already starts with a slash is joined to the menu title as it stands, the
    // others get a slash in between. For "&Help" with the groups {"&Help Topics"} and {"&About
    // Tarnbeck..."} the result is "&Help/&Help Topics", "&Help/-", "&Help/&About Tarnbeck...".
    QStringList lines;
    for (int i = 0; i < groups.size(); ++i) {
        // The separator line goes in front of each group but the first, so a menu that starts or
        // ends with a visible separator does not match the expected lines.
        if (i > 0)
            lines << strMenu + QStringLiteral("/-");
        for (const QString &strItem : groups[i])
            lines << (strItem.startsWith(QLatin1Char('/')) ? strMenu + strItem : strMenu + QLatin1Char('/') + strItem);
    }
    return lines;
}

// Writes the full path of each nested item, because Walk puts a submenu's title into the prefix of
// its items and adds no line for the submenu itself. The texts are compared exactly, so the two
// spaces in "&Show  / Hide" count.
QStringList BarSubmenus(const QString &strMenu)
{
    return {strMenu + QStringLiteral("/Pr&oject bar window/&Show  / Hide Project bar"),
            strMenu + QStringLiteral("/Pr&oject bar window/&Dock / Float Project bar"),
            strMenu + QStringLiteral("/Pr&oject bar window/&Allow Docking"),
            strMenu + QStringLiteral("/&List bar window/&Show / Hide Listbar"),
            strMenu + QStringLiteral("/&List bar window/&Dock / Float List bar"),
            strMenu + QStringLiteral("/&List bar window/&Allow Docking")};
}

// The menu shared by resources 128, 129, 130 and 136. The two bar submenus follow the last item
// directly, with no separator line between.
QStringList ViewMenu()
{
    return Popup(QStringLiteral("&View"), {{"&HTML Tags", "&Operation Toolbar", "&Fonts toolbar", "&Browse bar",
                                            "&Main Toolbar", "&Status Bar"}}) +
           BarSubmenus(QStringLiteral("&View"));
}

// The colour item is a parameter because its text differs by bar: "&Colors" in 128, "&Color" in
// 129 and 130. The space at the end of "&Project " is part of the compared text.
QStringList WizardsMenu(const QString &strColor)
{
    return Popup(QStringLiteral("Wi&zards"),
                 {{"&Body", "&Font", "&Project ", "&Table", "&Image", strColor, "&Align", "&List"}});
}

QStringList HelpMenu()
{
    return Popup(QStringLiteral("&Help"), {{"&Help Topics"}, {"&About Tarnbeck..."}});
}

// Used for the bars that belong to a window. Bar 128 has no "&New Window" group, so its row in
// menuWalk_data spells the menu out.
QStringList WindowMenu()
{
    return Popup(QStringLiteral("&Window"), {{"&New Window", "&Cascade", "&Tile", "&Arrange Icons"},
                                             {"&Open console window", "&Run console process", "&Last tool output",
                                              "Ne&xt error\tF4", "Pre&vious error\tShift+F4"}});
}

// The flag is true for 129 and 130, whose menu begins with "New &Folder", and false for 136. The
// tab in an item separates label and key within the action's text, so a changed key hint fails the
// comparison too.
QStringList EditorFileMenu(bool bNewFolder)
{
    QStringList first = {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As..."};
    if (bNewFolder)
        first.prepend(QStringLiteral("New &Folder"));
    return Popup(QStringLiteral("&File"),
                 {first,
                  {"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup..."},
                  {"Open &Web Project", "Pro&ject Save", "Proj&ect Save As", "C&lose Web Project"},
                  {"Recent Files"},
                  {"E&xit"}});
}

// The Edit menu of 130 and 136. Bar 129 adds "Paste &Special" and a group with repeat, find and
// replace, and is written out in its own row.
QStringList ShortEditMenu()
{
    return Popup(QStringLiteral("&Edit"),
                 {{"&Undo\tCtrl+Z"},
                  {"C&lear", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
                  {"&Delete"},
                  {"Find in F&iles...\tCtrl+Alt+F", "Next Resul&t\tF8", "Previous Res&ult\tShift+F8"}});
}

// Goes depth first through a popup and appends the same kind of lines that Popup builds, in the
// order shown to the user. A submenu without visible items leaves no line at all.
void Walk(QMenu *pMenu, const QString &strPrefix, QStringList *pLines)
{
    for (QAction *pAction : pMenu->actions()) {
        // A hidden action is left out together with its whole submenu, so the expected lists hold
        // only what a user would see.
        if (!pAction->isVisible())
            continue;
        if (pAction->isSeparator())
            pLines->append(strPrefix + QStringLiteral("/-"));
        else if (pAction->menu())
            Walk(pAction->menu(), strPrefix + QLatin1Char('/') + pAction->text(), pLines);
        else
            pLines->append(strPrefix + QLatin1Char('/') + pAction->text());
    }
}

// Top-level actions without a popup give no line, and whether a top-level menu is itself visible
// is not looked at.
QStringList WalkBar(QMenuBar *pBar)
{
    QStringList lines;
    for (QAction *pAction : pBar->actions())
        if (pAction->menu())
            Walk(pAction->menu(), pAction->text(), &lines);
    return lines;
}

// Follows a path such as "&File/E&xit" one level per part, matching the exact action text with its
// ampersands and tab. Hidden actions are found as well, and among equal texts the last one wins.
// An item whose own text contains a slash cannot be reached, since the path is split there.
QAction *FindItem(QMenuBar *pBar, const QString &strPath)
{
    const QStringList parts = strPath.split(QLatin1Char('/'));
    QList<QAction *> actions = pBar->actions();
    for (int i = 0; i < parts.size(); ++i) {
        QAction *pFound = nullptr;
        for (QAction *pAction : actions)
            if (pAction->text() == parts[i])
                pFound = pAction;
        // Ends the search either at a missing part, giving null, or at the last part, giving its
        // action. For "&File" alone that is the first round, and the caller gets the action that
        // holds the popup.
        if (!pFound || i == parts.size() - 1)
            return pFound;
        // An action without a popup leaves an empty list, so a path that goes on below it ends in
        // null in the next round.
        actions = pFound->menu() ? pFound->menu()->actions() : QList<QAction *>();
    }
    return nullptr;
}

// A command target put first in the chain: it takes the commands given and records each one run.
class CRecorder : public CCmdTarget
{
public:
    // Both handlers of an ID capture this object, so it must stay alive and in place as long as a
    // command can be routed to it. The update handler looks into m_setDisabled at each call, which
    // lets a test disable a command after the recorder is in the chain.
    explicit CRecorder(const QList<int> &ids)
    {
        for (int nID : ids) {
            OnCommand(nID, [this, nID]() { m_listRun.append(nID); });
            OnUpdate(nID, [this, nID](CCmdUI &ui) { ui.Enable(!m_setDisabled.contains(nID)); });
        }
    }
    // IDs in the order they ran, repeats included: a command run twice by one key press shows as
    // two entries.
    QList<int> m_listRun;
    // Empty at the start, so the IDs given to the constructor are enabled until a test inserts
    // them here.
    QSet<int> m_setDisabled;
};

} // namespace

// Qt Test runs each slot once per row of its matching _data slot, with init and cleanup around
// every row, so a row must not count on windows or files left by the row before.
class TestFrameMenus : public QObject
{
    Q_OBJECT
    // A question whether to save is answered No.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerNo)};
    // Set by init from the fixture, and to be used only between init and cleanup.
    CMainFrame *m_pFrame = nullptr;

    // Returns the actions themselves, so comparing with Menus tests identity: two bars that both
    // have a "&File" menu still count as different.
    QList<QAction *> ShownMenus() const { return m_pFrame->menuBar()->actions(); }
    QList<QAction *> Menus(int nResource) const { return m_pFrame->MenuBarFor(nResource)->actions(); }

    // The chain is built anew on each call, with the frame's current targets behind the recorder,
    // so it follows the active window. The router keeps only the plain pointer, and cleanup takes
    // the recorder out again.
    void RouteFirstTo(CRecorder *pRecorder)
    {
        CMainFrame *pFrame = m_pFrame;
        CCommandRouter::Instance().SetChain([pFrame, pRecorder]() {
            QList<CCmdTarget *> chain = pFrame->CommandChain();
            chain.prepend(pRecorder);
            return chain;
        });
    }

private Q_SLOTS:
    void init()
    {
        // The frame can be asked for only after Begin, and is fetched anew for each test because
        // the fixture is begun and ended around each one.
        m_fix.Begin();
        m_pFrame = m_fix.Frame();
    }

    void cleanup()
    {
        CMainFrame *pFrame = m_pFrame;
        // The router is shared by all tests and may still hold a chain naming a recorder that was
        // local to the finished test. The frame's own chain goes back in before End, so that the
        // shutdown is routed without it.
        CCommandRouter::Instance().SetChain([pFrame]() { return pFrame->CommandChain(); });
        m_fix.End();
    }

    // Each row gives a menu resource and the complete list of lines expected from WalkBar, so an
    // added, removed, renamed or moved item fails the row.
    void menuWalk_data()
    {
        QTest::addColumn<int>("nResource");
        QTest::addColumn<QStringList>("expected");
        // The File menu is written out here because its wording differs from that of the editor
        // bars, for example "Sa&ve Project" against "Pro&ject Save".
        QTest::newRow("128 no window")
            << 128
            << Popup(QStringLiteral("&File"),
                     {{"New &Folder", "&New\tCtrl+N", "&Open...\tCtrl+O"},
                      {"P&rint Setup..."},
                      {"Open Web &Project", "Sa&ve Project", "Pro&ject Save As", "C&lose Web Project"},
                      {"Recent Files"},
                      {"E&xit"}}) +
                   ViewMenu() + WizardsMenu(QStringLiteral("&Colors")) +
                   Popup(QStringLiteral("&Settings"), {{"&Java Path", "&Perl Path", "&Syntax Coloring"}}) +
                   Popup(QStringLiteral("&Window"),
                         {{"&Open console window", "&Run console process", "&Last tool output", "Ne&xt error\tF4",
                           "Pre&vious error\tShift+F4"}}) +
                   HelpMenu();
        QTest::newRow("129 HTML editor")
            << 129
            << EditorFileMenu(true) +
                   Popup(QStringLiteral("&Edit"),
                         {{"&Undo\tCtrl+Z"},
                          {"C&lear", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "Paste &Special"},
                          {"&Repeat", "&Find", "R&eplace"},
                          {"&Delete"},
                          {"Find in F&iles...\tCtrl+Alt+F", "Next Resul&t\tF8", "Previous Res&ult\tShift+F8"}}) +
                   ViewMenu() + WizardsMenu(QStringLiteral("&Color")) + WindowMenu() + HelpMenu();
        QTest::newRow("130 project") << 130
                                     << EditorFileMenu(true) + ShortEditMenu() + ViewMenu() +
                                            WizardsMenu(QStringLiteral("&Color")) + WindowMenu() + HelpMenu();
        // Plain text has neither the Wizards menu nor "New &Folder".
        QTest::newRow("136 plain text") << 136
                                        << EditorFileMenu(false) + ShortEditMenu() + ViewMenu() + WindowMenu() +
                                               HelpMenu();
        // The browser bar has no Edit, Wizards or Help menu, a shorter View menu, and "Recent
        // File" in the singular.
        QTest::newRow("145 browser")
            << 145
            << Popup(QStringLiteral("&File"),
                     {{"&Open...\tCtrl+O", "&Close"},
                      {"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup..."},
                      {"Recent File"},
                      {"Open &Web Project", "Project &Save", "Project Save &As", "C&lose Web Project"},
                      {"E&xit"}}) +
                   Popup(QStringLiteral("&View"), {{"&Browse bar", "&Main Toolbar", "&Status Bar"}}) +
                   BarSubmenus(QStringLiteral("&View")) + WindowMenu() +
                   Popup(QStringLiteral("&Browse"), {{"&Back", "&Forward"}, {"&Live Preview"}});
    }

    void menuWalk()
    {
        QFETCH(int, nResource);
        QFETCH(QStringList, expected);
        // The bar is asked for by resource, so no window of that kind has to be open.
        QMenuBar *pBar = m_pFrame->MenuBarFor(nResource);
        QVERIFY(pBar);
        QCOMPARE(WalkBar(pBar), expected);
    }

    void menuFollowsActiveWindowKind()
    {
        // The steps build on each other: each opened window becomes the active one and must switch
        // the bar, while the earlier ones stay open behind it.
        QCOMPARE(ShownMenus(), Menus(128));
        m_fix.Open(QStringLiteral("page.html"), "<p>x</p>\n");
        QCOMPARE(ShownMenus(), Menus(129));
        m_fix.Open(QStringLiteral("notes.txt"), "text\n");
        QCOMPARE(ShownMenus(), Menus(136));
        // The project window stays hidden; shown, it brings the project menu.
        CDocument *pProject = m_fix.Open(QStringLiteral("site.qvp"), "project\n");
        QVERIFY(pProject);
        QVERIFY(CProgramFixture::FrameOf(pProject)->isHidden());
        CProgramFixture::FrameOf(pProject)->ShowWithState(1);
        QCOMPARE(ShownMenus(), Menus(130));
        ShowInBrowser(m_fix.Path(QStringLiteral("page.html")), m_fix.Path(QStringLiteral("page.html")));
        // Retried while events are processed, since the browser window need not be active as soon
        // as the call returns.
        QTRY_COMPARE(ShownMenus(), Menus(145));
        m_fix.CloseAll();
        // With the last window closed, the bar must fall back to the one for no window.
        QCOMPARE(ShownMenus(), Menus(128));
    }

    void commandsWithoutHandlerStayDisabled_data()
    {
        QTest::addColumn<int>("nResource");
        QTest::addColumn<QString>("strItem");
        QTest::newRow("project menu Recent Files") << 130 << QStringLiteral("&File/Recent Files");
        QTest::newRow("Paste Special") << 129 << QStringLiteral("&Edit/Paste &Special");
    }

    void commandsWithoutHandlerStayDisabled()
    {
        QFETCH(int, nResource);
        QFETCH(QString, strItem);
        QAction *pItem = FindItem(m_pFrame->MenuBarFor(nResource), strItem);
        QVERIFY(pItem);
        // Refreshes the enabled states first, so the check does not read what an action was
        // created with.
        CCommandRouter::Instance().UpdateAll();
        QVERIFY(!pItem->isEnabled());
        // The item carries its command ID in a property. Besides being grey, the command must be
        // refused when it is executed directly.
        QVERIFY(!CCommandRouter::Instance().Execute(pItem->property("tarnbeckCommand").toInt()));
    }

    void recentFilesFillTheFileMenu()
    {
        m_fix.Open(QStringLiteral("recent.html"), "<p>r</p>\n");
        // Bar 128 is not the one shown while the page is open, so this also checks that the list
        // reaches a bar out of sight.
        QMenuBar *pBar = m_pFrame->MenuBarFor(128);
        QAction *pEntry = nullptr;
        for (QAction *pAction : FindItem(pBar, QStringLiteral("&File"))->menu()->actions())
            if (pAction->text() == QStringLiteral("&1 ") + m_fix.Path(QStringLiteral("recent.html")))
                pEntry = pAction;
        QVERIFY(pEntry);
        QCOMPARE(pEntry->statusTip(), QStringLiteral("Open this document"));
        // The placeholder gives way to the numbered entries. It can still be looked up because
        // FindItem does not skip hidden actions.
        QVERIFY(!FindItem(pBar, QStringLiteral("&File/Recent Files"))->isVisible());
        // Without this the page would still be open, and the single child frame found below would
        // not prove that the entry opened it.
        m_fix.CloseAll();
        pEntry->trigger();
        QCOMPARE(m_pFrame->ChildFrames().size(), 1);
        QCOMPARE(m_pFrame->ChildFrames().first()->GetActiveDocument()->GetPathName(),
                 m_fix.Path(QStringLiteral("recent.html")));
    }

    // The toolbars are found by object name, which is their ID as text. In the button lists 0
    // marks a separator, so {32781, 32780, 0, 32853} means two buttons, a gap and another button.
    void toolbarButtons_data()
    {
        QTest::addColumn<QString>("strBar");
        QTest::addColumn<QList<int>>("buttons");
        QTest::newRow("main toolbar") << QStringLiteral("59392")
                                      << QList<int>{32787, 57600, 57601, 0,     57635, 57634, 57637, 57607, 0,
                                                    57643, 57636, 0,     32771, 1216,  57669, 57664, 32949, 33300};
        QTest::newRow("Browse bar") << QStringLiteral("132")
                                    << QList<int>{57603, 32946, 32830, 32778, 32779, 32775, 32960, 0,    32781,
                                                  32780, 0,     32853, 57652, 32854, 32855, 32856, 32857};
        QTest::newRow("HTML Tags") << QStringLiteral("234")
                                   << QList<int>{32772, 32869, 32868, 32864, 32881, 32905, 32915, 32921};
        QTest::newRow("Operation") << QStringLiteral("236") << QList<int>{32931, 32928};
    }

    void toolbarButtons()
    {
        QFETCH(QString, strBar);
        QFETCH(QList<int>, buttons);
        auto *pBar = m_pFrame->findChild<QToolBar *>(strBar);
        QVERIFY(pBar);
        QList<int> found;
        for (QAction *pAction : pBar->actions()) {
            // A button lacking the command property would read as 0 too, and would then differ
            // from the expected ID.
            found.append(pAction->isSeparator() ? 0 : pAction->property("tarnbeckCommand").toInt());
            if (!pAction->isSeparator()) {
                // A real picture of the toolbar's size.
                QVERIFY2(!pAction->icon().pixmap(24, 24).isNull(), qPrintable(QString::number(found.last())));
            }
        }
        QCOMPARE(found, buttons);
    }

    void fontBarHoldsBoxesAndToggle()
    {
        auto *pBar = m_pFrame->findChild<QToolBar *>(QStringLiteral("176"));
        QVERIFY(pBar);
        QCOMPARE(pBar->windowTitle(), QStringLiteral("Editor Font"));
        QCOMPARE(pBar->allowedAreas(), Qt::TopToolBarArea);
        QList<int> commands;
        // Only actions that carry a command are collected. Testing isValid keeps the others out,
        // where toInt alone would add them as 0.
        for (QAction *pAction : pBar->actions())
            if (pAction->property("tarnbeckCommand").isValid())
                commands.append(pAction->property("tarnbeckCommand").toInt());
        QCOMPARE(commands, QList<int>{32914});
    }

    // Status text and tooltip are separate columns because they can differ, as for "Toggle
    // Workspace". Both are compared letter for letter, including dots and the space at the end of
    // the javac tooltip.
    void promptsOfButtons_data()
    {
        QTest::addColumn<QString>("strBar");
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("strStatus");
        QTest::addColumn<QString>("strToolTip");
        QTest::newRow("Show as Web Page")
            << QStringLiteral("132") << 32778 << QStringLiteral("On-board IE Explorer...ctrl+alt+S")
            << QStringLiteral("Show as web page...ctrl+alt+S");
        QTest::newRow("Tile horizontally")
            << QStringLiteral("132") << 32853 << QStringLiteral("Tile windows horizontaly..ctrl+Divide")
            << QStringLiteral("Tile windows horizontaly..ctrl+Divide");
        QTest::newRow("Toggle Workspace")
            << QStringLiteral("59392") << 32771 << QStringLiteral("Show or hide Workspace")
            << QStringLiteral("Toggle Workspace");
        QTest::newRow("New") << QStringLiteral("59392") << 57600 << QStringLiteral("Create a new document")
                             << QStringLiteral("New");
        QTest::newRow("javac") << QStringLiteral("236") << 32928 << QStringLiteral("Compile - javac - active java file")
                               << QStringLiteral("Compile - javac - ");
    }

    void promptsOfButtons()
    {
        QFETCH(QString, strBar);
        QFETCH(int, nID);
        QFETCH(QString, strStatus);
        QFETCH(QString, strToolTip);
        auto *pBar = m_pFrame->findChild<QToolBar *>(strBar);
        // A button's object name is its command ID in decimal, for example "32778".
        QAction *pButton = pBar->findChild<QAction *>(QString::number(nID));
        QVERIFY(pButton);
        QCOMPARE(pButton->statusTip(), strStatus);
        QCOMPARE(pButton->toolTip(), strToolTip);
    }

    void highlightedItemShowsPromptInStatusBar()
    {
        QMenuBar *pBar = m_pFrame->menuBar();
        QAction *pFileMenu = FindItem(pBar, QStringLiteral("&File"));
        QAction *pExit = FindItem(pBar, QStringLiteral("&File/E&xit"));
        QVERIFY(pFileMenu && pExit);
        QMenu *pMenu = pFileMenu->menu();
        // Making the title active opens its popup, and only then can an item in it be highlighted
        // as by a user. The status text is sent by the highlight, so both steps are waited for.
        pBar->setActiveAction(pFileMenu);
        QTRY_VERIFY(pMenu->isVisible());
        pMenu->setActiveAction(pExit);
        QTRY_COMPARE(m_pFrame->statusBar()->currentMessage(),
                     QStringLiteral("Quit the application; prompts to save documents"));
        // An open popup would keep taking the input, so it is closed and the title released before
        // the test ends.
        pMenu->close();
        pBar->setActiveAction(nullptr);
    }

    // Only the presence of an image is tested, not which one it is. The last row makes sure that
    // items without an image are not given one.
    void menuImagesBesideItems_data()
    {
        QTest::addColumn<QString>("strItem");
        QTest::addColumn<bool>("bImage");
        QTest::newRow("New has the button image") << QStringLiteral("&File/&New\tCtrl+N") << true;
        QTest::newRow("New Folder from resource 232") << QStringLiteral("&File/New &Folder") << true;
        QTest::newRow("Exit from resource 232") << QStringLiteral("&File/E&xit") << true;
        QTest::newRow("Java Path has none") << QStringLiteral("&Settings/&Java Path") << false;
    }

    void menuImagesBesideItems()
    {
        QFETCH(QString, strItem);
        QFETCH(bool, bImage);
        QAction *pItem = FindItem(m_pFrame->MenuBarFor(128), strItem);
        QVERIFY(pItem);
        QCOMPARE(!pItem->icon().isNull(), bImage);
    }

    void acceleratorReachesCommand_data()
    {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<int>("nID");
        QTest::addColumn<bool>("bInEditor");
        // The modifiers are kept as int to fit the test's columns, and are turned back into Qt
        // types where the key is sent.
        const int kCtrl = Qt::ControlModifier;
        const int kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const int kPad = Qt::ControlModifier | Qt::KeypadModifier;
        // Several keys may lead to one command: Ctrl+Z and Alt+Backspace both expect 57643. The
        // keypad rows carry KeypadModifier, which sets them apart from the same signs on the main
        // keys.
        const struct
        {
            const char *pszName;
            int nKey;
            int nMods;
            int nID;
        } keys[] = {
            {"Ctrl+N", Qt::Key_N, kCtrl, 57600},
            {"Ctrl+O", Qt::Key_O, kCtrl, 57601},
            {"Ctrl+S", Qt::Key_S, kCtrl, 57603},
            {"Ctrl+P", Qt::Key_P, kCtrl, 57607},
            {"Ctrl+Z", Qt::Key_Z, kCtrl, 57643},
            {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, 57643},
            {"Ctrl+X", Qt::Key_X, kCtrl, 57635},
            {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, 57635},
            {"Ctrl+C", Qt::Key_C, kCtrl, 57634},
            {"Ctrl+Insert", Qt::Key_Insert, kCtrl, 57634},
            {"Ctrl+V", Qt::Key_V, kCtrl, 57637},
            {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, 57637},
            {"F1", Qt::Key_F1, 0, 57670},
            {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, 57669},
            {"F6", Qt::Key_F6, 0, 57680},
            {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, 57681},
            {"Ctrl+Alt+E", Qt::Key_E, kCtrlAlt, 32779},
            {"Ctrl+Alt+P", Qt::Key_P, kCtrlAlt, 32787},
            {"Ctrl+Alt+S", Qt::Key_S, kCtrlAlt, 32778},
            {"Ctrl+Alt+X", Qt::Key_X, kCtrlAlt, 32775},
            {"Ctrl+Alt+Down", Qt::Key_Down, kCtrlAlt, 32781},
            {"Ctrl+Alt+Up", Qt::Key_Up, kCtrlAlt, 32780},
            {"Ctrl+keypad +", Qt::Key_Plus, kPad, 32830},
            {"Ctrl+keypad /", Qt::Key_Slash, kPad, 32853},
            {"Ctrl+keypad *", Qt::Key_Asterisk, kPad, 32858},
            {"Ctrl+Down", Qt::Key_Down, kCtrl, 32854},
            {"Ctrl+Up", Qt::Key_Up, kCtrl, 32855},
            {"Ctrl+Left", Qt::Key_Left, kCtrl, 32856},
            {"Ctrl+Right", Qt::Key_Right, kCtrl, 32857},
        };
        // Each key is tried with both focus targets, as an editor might take a key for itself
        // before it works as a shortcut. The suffix keeps the row names distinct.
        for (bool bInEditor : {false, true})
            for (const auto &key : keys)
                QTest::addRow("%s %s", key.pszName, bInEditor ? "in an editor" : "in the main window")
                    << key.nKey << key.nMods << key.nID << bInEditor;
    }

    void acceleratorReachesCommand()
    {
        QFETCH(int, nKey);
        QFETCH(int, nModifiers);
        QFETCH(int, nID);
        QFETCH(bool, bInEditor);
        QWidget *pTarget = m_pFrame->MdiArea();
        if (bInEditor) {
            CDocument *pDoc = m_fix.Open(QStringLiteral("keys.html"), "<p>keys</p>\n");
            QVERIFY(pDoc);
            pTarget = pDoc->GetFirstView()->GetWidget();
        }
        // Shortcuts depend on the active window and the focus, and both may change only after
        // events have run, so each is waited for before a key is sent.
        m_pFrame->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == m_pFrame);
        pTarget->setFocus();
        QTRY_VERIFY(pTarget->hasFocus());
        // The recorder joins the chain only after the document is open and focused, so nothing
        // from the setup gets into its list.
        CRecorder recorder({nID});
        RouteFirstTo(&recorder);
        QTest::keyClick(pTarget, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
        // Comparing the whole list also catches a key that runs its command twice.
        QCOMPARE(recorder.m_listRun, QList<int>{nID});
        // Disabled, the same key runs nothing.
        recorder.m_setDisabled.insert(nID);
        // The list still holds the one entry from the first press, so an unchanged list means that
        // this press ran nothing.
        QTest::keyClick(pTarget, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
        QCOMPARE(recorder.m_listRun, QList<int>{nID});
    }

    // The keypad's keys can reach an editor as plain key presses, past the shortcuts (the window
    // system reports them so): they still run their commands, and nothing goes into the text.
    void keypadKeyPressInEditorRunsCommand_data()
    {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nID");
        QTest::newRow("Ctrl+keypad + cycles") << int(Qt::Key_Plus) << int(Cmd::Cycle);
        QTest::newRow("Ctrl+keypad / tiles") << int(Qt::Key_Slash) << int(Cmd::TileHorz);
        QTest::newRow("Ctrl+keypad * tiles") << int(Qt::Key_Asterisk) << int(Cmd::TileVert);
    }

    void keypadKeyPressInEditorRunsCommand()
    {
        QFETCH(int, nKey);
        QFETCH(int, nID);
        CDocument *pDoc = m_fix.Open(QStringLiteral("keys.html"), "<p>keys</p>\n");
        QVERIFY(pDoc);
        auto *pEditor = dynamic_cast<CEditorView *>(pDoc->GetFirstView());
        QVERIFY(pEditor);
        // Scintilla itself binds Ctrl with keypad plus to zooming, so the zoom is noted to show
        // later that the editor did not also act on the key.
        const int nZoom = pEditor->SendScintilla(QsciScintillaBase::SCI_GETZOOM);
        CRecorder recorder({nID});
        RouteFirstTo(&recorder);
        // The event carries the character a real key press would bring. With an empty text, the
        // check that nothing was typed would prove little.
        const QString strText = QString(QChar(nKey == Qt::Key_Plus ? '+' : nKey == Qt::Key_Slash ? '/' : '*'));
        QKeyEvent press(QEvent::KeyPress, nKey, Qt::ControlModifier | Qt::KeypadModifier, strText);
        // Sent straight to the editor, the event skips the shortcut handling that keyClick goes
        // through. sendEvent returns after delivery and does not take ownership, so a local event
        // will do and the results can be checked at once.
        QCoreApplication::sendEvent(pEditor, &press);
        QCOMPARE(recorder.m_listRun, QList<int>{nID});
        QCOMPARE(pEditor->GetBytes(), QByteArray("<p>keys</p>\n"));
        QCOMPARE(int(pEditor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)), nZoom);
    }

    void disabledMenuCommandDoesNotRun()
    {
        QAction *pItem = FindItem(m_pFrame->MenuBarFor(128), QStringLiteral("Wi&zards/&Body"));
        QVERIFY(pItem);
        CRecorder recorder({32868});
        RouteFirstTo(&recorder);
        // Even an item still drawn enabled from before does not run a command that is disabled now.
        recorder.m_setDisabled.insert(32868);
        // QAction::trigger does nothing on a disabled action, so the item is enabled by force.
        // Otherwise the test would pass without the command ever being checked.
        pItem->setEnabled(true);
        pItem->trigger();
        QVERIFY(recorder.m_listRun.isEmpty());
        recorder.m_setDisabled.clear();
        // Enabled again because the refused run may have refreshed the item to disabled. The run
        // that follows shows that the item does lead to 32868, which gives the empty list above
        // its meaning.
        pItem->setEnabled(true);
        pItem->trigger();
        QCOMPARE(recorder.m_listRun, QList<int>{32868});
    }
};

// The test class is defined in this source file, so the moc output has to be included below it for
// its slots to be known.
TARNBECK_GUI_TEST_MAIN(TestFrameMenus)
#include "tst_frame_menus.moc"
