// The bars of the main window: show and hide, Dock / Float with the "TreeBar" and "ListBar" keys,
// Allow Docking, the Fonts toolbar's float, the status panes and the List bar and Desktop rules.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ItemDrag.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"

#include <QDockWidget>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QScreen>
#include <Qsci/qsciscintilla.h>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>

namespace {
CCommandRouter &Router()
{
    return CCommandRouter::Instance();
}

// Drops both the floating point and the docked rectangle with its side, so the next Dock / Float
// has to fall back on the bar's defaults. A key missing from this list would keep its stored value
// and still steer the result.
void RemoveSection(const QString &strSection)
{
    for (const char *pszKey : {"float x", "float y", "dock left", "dock top", "dock right", "dock bottom", "dock width",
                               "dock height", "dock side"})
        CProfileStore::Instance().RemoveKey(strSection, QLatin1String(pszKey));
}
} // namespace

// Drives the running program through its command numbers: a test runs a command with
// Router().Execute(), reads the enabled and checked state back with Query(), and then looks at the
// widgets or the stored settings themselves. Where a command needs a List bar or Project bar with
// content, the test fills in the frame's link objects by hand and records what their callbacks
// receive.
class TestFrameBars : public QObject
{
    Q_OBJECT
    // A question whether to save is answered No.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerNo)};
    // Fetched again by init() for each test, because the fixture is begun and ended around each
    // one.
    CMainFrame *m_pFrame = nullptr;

    // Qt Test runs a data function before init(), so the rows can't hold a pointer to a bar of the
    // coming main window. They carry this flag instead, and the test turns it into the widget once
    // the frame exists.
    QDockWidget *Bar(bool bProject) const { return bProject ? m_pFrame->m_wndProjectBar : m_pFrame->m_wndListBar; }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so toggles() alone
    // begins the program nine times. Begin() comes first, as the frame is asked for from the
    // started fixture.
    void init()
    {
        m_fix.Begin();
        m_pFrame = m_fix.Frame();
    }

    // Runs even when a QVERIFY has left the test early, so each Begin() is paired with an End()
    // and a test need not put the bars back itself.
    void cleanup() { m_fix.End(); }

    void toggles_data()
    {
        QTest::addColumn<int>("nID");
        // The bar's object name, which is a number written as text. Several commands may lead to
        // one bar: 32784 and 32771 both toggle "59396".
        QTest::addColumn<QString>("strBar");
        QTest::newRow("Project bar item") << 32784 << QStringLiteral("59396");
        QTest::newRow("Project bar button") << 32771 << QStringLiteral("59396");
        QTest::newRow("List bar item") << 32785 << QStringLiteral("59400");
        QTest::newRow("List bar button") << 1216 << QStringLiteral("59400");
        QTest::newRow("Browse bar") << 32913 << QStringLiteral("132");
        QTest::newRow("HTML Tags") << 32945 << QStringLiteral("234");
        QTest::newRow("Operation Toolbar") << 32948 << QStringLiteral("236");
        QTest::newRow("Main Toolbar") << 59392 << QStringLiteral("59392");
        QTest::newRow("Status Bar") << 59393 << QStringLiteral("59393");
    }

    // Counts on the bar being shown at the start. The check mark has to follow the bar both ways,
    // so the same command is run twice: hidden and unchecked after the first run, shown and
    // checked after the second.
    void toggles()
    {
        QFETCH(int, nID);
        QFETCH(QString, strBar);
        auto *pBar = m_pFrame->findChild<QWidget *>(strBar);
        QVERIFY(pBar);
        // isHidden() tells whether the bar itself was hidden, while isVisible() would also be
        // false when a parent window is not on screen.
        QVERIFY(!pBar->isHidden());
        QVERIFY(Router().Query(nID).m_bChecked);
        QVERIFY(Router().Execute(nID));
        QVERIFY(pBar->isHidden());
        QVERIFY(!Router().Query(nID).m_bChecked);
        QVERIFY(Router().Execute(nID));
        QVERIFY(!pBar->isHidden());
        QVERIFY(Router().Query(nID).m_bChecked);
    }

    // Hiding the docked toolbar also makes it float at (200, 125), and showing it again leaves it
    // floating there instead of returning it to its dock.
    void fontsToolbarFloatsOnEveryToggle()
    {
        QToolBar *pBar = m_pFrame->m_wndFontBar;
        QVERIFY(!pBar->isHidden());
        QVERIFY(Router().Execute(Cmd::FontBarToggle));
        QVERIFY(pBar->isHidden());
        QVERIFY(pBar->isFloating());
        QCOMPARE(pBar->pos(), QPoint(200, 125));
        QVERIFY(Router().Execute(Cmd::FontBarToggle));
        QVERIFY(!pBar->isHidden());
        QVERIFY(pBar->isFloating());
        QCOMPARE(pBar->orientation(), Qt::Horizontal);
        // Once the toolbar is shown, the window system may place it a little later, so the
        // position is polled here. While it was hidden, the plain comparison above was enough.
        QTRY_COMPARE(pBar->pos(), QPoint(200, 125));
    }

    void dockFloatWithoutStoredKeys_data()
    {
        QTest::addColumn<bool>("bProject");
        QTest::addColumn<int>("nDockFloat");
        QTest::addColumn<QString>("strSection");
        QTest::newRow("Project bar") << true << 32891 << QStringLiteral("TreeBar");
        QTest::newRow("List bar") << false << 32894 << QStringLiteral("ListBar");
    }

    // Goes once round the cycle: floating stores the docked place, and docking stores the floating
    // point. Only the first step starts without keys; the second already uses what the first one
    // wrote.
    void dockFloatWithoutStoredKeys()
    {
        QFETCH(bool, bProject);
        QFETCH(int, nDockFloat);
        QFETCH(QString, strSection);
        QDockWidget *pBar = Bar(bProject);
        RemoveSection(strSection);
        QVERIFY(!pBar->isFloating());
        QVERIFY(Router().Query(nDockFloat).m_bChecked);
        // Must be taken while the bar is still docked. The stored rectangle is in screen
        // coordinates, hence the mapping of the bar's own origin.
        const QPoint ptDocked = pBar->mapToGlobal(QPoint(0, 0));

        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(pBar->isFloating());
        QTRY_COMPARE(pBar->pos(), QPoint(100, 100));
        QVERIFY(!Router().Query(nDockFloat).m_bChecked);
        // The docked place was stored before floating: left side, its screen rectangle.
        CProfileStore &store = CProfileStore::Instance();
        QCOMPARE(store.GetProfileInt(strSection, QStringLiteral("dock left"), -1), ptDocked.x());
        QCOMPARE(store.GetProfileInt(strSection, QStringLiteral("dock top"), -1), ptDocked.y());
        // 59420 is the stored value for the left side. The fallback of -1 makes a key that was not
        // written show up as a mismatch.
        QCOMPARE(store.GetProfileInt(strSection, QStringLiteral("dock side"), -1), 59420);

        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(!pBar->isFloating());
        // Holds for the List bar too, although its default side is the bottom, because the side
        // stored a moment ago takes precedence over the default.
        QCOMPARE(m_pFrame->dockWidgetArea(pBar), Qt::LeftDockWidgetArea);
        QCOMPARE(pBar->allowedAreas(), Qt::AllDockWidgetAreas);
        // The float point is saved on docking. It is 100 because the bar was seen to arrive at
        // (100, 100) before the second command ran.
        QCOMPARE(store.GetProfileInt(strSection, QStringLiteral("float x"), -1), 100);
        QCOMPARE(store.GetProfileInt(strSection, QStringLiteral("float y"), -1), 100);
    }

    void dockWithoutKeysTakesTheBarsDefaultSide_data()
    {
        QTest::addColumn<bool>("bProject");
        QTest::addColumn<int>("nDockFloat");
        QTest::addColumn<QString>("strSection");
        // 0 stands for no stored side: the test then writes no key at all.
        QTest::addColumn<int>("nStoredSide");
        QTest::addColumn<int>("nArea");
        QTest::newRow("Project bar: left")
            << true << 32891 << QStringLiteral("TreeBar") << 0 << int(Qt::LeftDockWidgetArea);
        QTest::newRow("List bar: bottom")
            << false << 32894 << QStringLiteral("ListBar") << 0 << int(Qt::BottomDockWidgetArea);
        QTest::newRow("List bar, stored right")
            << false << 32894 << QStringLiteral("ListBar") << 59421 << int(Qt::RightDockWidgetArea);
        // A side that isn't recognised counts like a missing one, so 12345 ends at the bottom, the
        // List bar's default.
        QTest::newRow("List bar, unknown side stored")
            << false << 32894 << QStringLiteral("ListBar") << 12345 << int(Qt::BottomDockWidgetArea);
    }

    void dockWithoutKeysTakesTheBarsDefaultSide()
    {
        QFETCH(bool, bProject);
        QFETCH(int, nDockFloat);
        QFETCH(QString, strSection);
        QFETCH(int, nStoredSide);
        QFETCH(int, nArea);
        QDockWidget *pBar = Bar(bProject);
        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(pBar->isFloating());
        // Has to come after floating, since floating itself writes the docked place. Cleared any
        // earlier, the keys would be back by the time the bar docks, and the default side would
        // not be tested.
        RemoveSection(strSection);
        if (nStoredSide)
            CProfileStore::Instance().WriteProfileInt(strSection, QStringLiteral("dock side"), nStoredSide);
        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(!pBar->isFloating());
        QCOMPARE(int(m_pFrame->dockWidgetArea(pBar)), nArea);
    }

    // A stored point of (30000, -30000) lies far outside the display. Floating must bring the bar
    // onto the main window's screen instead of using the point as it stands.
    void floatPointFromAScreenThatIsGone()
    {
        CProfileStore::Instance().WriteProfileInt(QStringLiteral("TreeBar"), QStringLiteral("float x"), 30000);
        CProfileStore::Instance().WriteProfileInt(QStringLiteral("TreeBar"), QStringLiteral("float y"), -30000);
        QDockWidget *pBar = Bar(true);
        QVERIFY(Router().Execute(32891));
        QVERIFY(pBar->isFloating());
        // Only the bar's top left corner is checked, not that the whole bar fits on the screen.
        QTRY_VERIFY(m_pFrame->screen()->availableGeometry().contains(pBar->pos()));
        QVERIFY(Router().Execute(32891));
        QVERIFY(!pBar->isFloating());
    }

    void allowDocking_data()
    {
        QTest::addColumn<bool>("bProject");
        QTest::addColumn<int>("nDockFloat");
        QTest::addColumn<int>("nAllow");
        QTest::newRow("Project bar") << true << 32891 << 32917;
        QTest::newRow("List bar") << false << 32894 << 32918;
    }

    // Allow Docking can be used only while the bar floats. It then starts out checked, and each
    // run switches the bar between no dock area and its permitted sides.
    void allowDocking()
    {
        QFETCH(bool, bProject);
        QFETCH(int, nDockFloat);
        QFETCH(int, nAllow);
        QDockWidget *pBar = Bar(bProject);
        QVERIFY(!pBar->isFloating());
        QVERIFY(!Router().Query(nAllow).m_bEnabled);
        // Execute() returns false for a disabled command, so the refusal is checked as well as the
        // greyed state.
        QVERIFY(!Router().Execute(nAllow));
        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(Router().Query(nAllow).m_bEnabled);
        QVERIFY(Router().Query(nAllow).m_bChecked);
        QVERIFY(Router().Execute(nAllow));
        QCOMPARE(pBar->allowedAreas(), Qt::NoDockWidgetArea);
        QVERIFY(!Router().Query(nAllow).m_bChecked);
        QVERIFY(Router().Execute(nAllow));
        // Allowing docking again gives three sides without the top, whereas docking with the
        // command opens all four, as dockFloatWithoutStoredKeys() checks.
        QCOMPARE(pBar->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
        QVERIFY(Router().Execute(nDockFloat));
        QVERIFY(!pBar->isFloating());
    }

    void directoryMoves_data()
    {
        QTest::addColumn<int>("nID");
        // The column types have to match the QFETCH types in the test, as Qt Test rejects a fetch
        // with a different type. That is why these two flags stay int on both sides.
        QTest::addColumn<int>("bAtTop");
        QTest::addColumn<int>("bAtBottom");
        QTest::addColumn<bool>("bEnabled");
        QTest::addColumn<bool>("bUp");
        QTest::newRow("down in the middle") << 32781 << 0 << 0 << true << false;
        QTest::newRow("up in the middle") << 32780 << 0 << 0 << true << true;
        QTest::newRow("down at the bottom") << 32781 << 0 << 1 << false << false;
        QTest::newRow("up at the top") << 32780 << 1 << 0 << false << true;
    }

    // Puts a made-up selection, "b.html" among three items, into the link and checks that a step
    // is offered only when there is an item in that direction. At an end the command is disabled
    // and the callback must not be reached.
    void directoryMoves()
    {
        QFETCH(int, nID);
        QFETCH(int, bAtTop);
        QFETCH(int, bAtBottom);
        QFETCH(bool, bEnabled);
        QFETCH(bool, bUp);
        QVERIFY(!Router().Query(nID).m_bEnabled); // no List bar content yet
        QStringList calls;
        CListBarLink &link = m_pFrame->m_linkListBar;
        link.m_state.m_nItems = 3;
        link.m_state.m_bHasSelection = true;
        link.m_state.m_strSelected = QStringLiteral("b.html");
        link.m_state.m_bAtTop = bAtTop;
        link.m_state.m_bAtBottom = bAtBottom;
        // Records each call as the item, the up flag and the browse flag. The row "up in the
        // middle" gives "b.html 1 0", and a step down gives "b.html 0 0".
        link.m_fnStepAndOpen = [&calls](const QString &strItem, bool bStepUp, bool bBrowse) {
            calls << QStringLiteral("%1 %2 %3").arg(strItem).arg(bStepUp).arg(bBrowse);
        };
        QCOMPARE(Router().Query(nID).m_bEnabled, bEnabled);
        QCOMPARE(Router().Execute(nID), bEnabled);
        QCOMPARE(calls, bEnabled ? QStringList{QStringLiteral("b.html %1 0").arg(bUp)} : QStringList());
    }

    // Runs the same step down twice, with a page open and then with a project in front. Only the
    // last recorded number may differ: 0 opens the item for editing, 1 asks for browsing.
    void directoryMoveBrowsesOutsideTheEditors()
    {
        QStringList calls;
        CListBarLink &link = m_pFrame->m_linkListBar;
        link.m_state.m_nItems = 2;
        link.m_state.m_bHasSelection = true;
        link.m_state.m_strSelected = QStringLiteral("a.gif");
        link.m_fnStepAndOpen = [&calls](const QString &strItem, bool bStepUp, bool bBrowse) {
            calls << QStringLiteral("%1 %2 %3").arg(strItem).arg(bStepUp).arg(bBrowse);
        };
        m_fix.Open(QStringLiteral("page.html"), "<p>x</p>\n");
        QVERIFY(Router().Execute(32781));
        m_fix.Open(QStringLiteral("site.qvp"), "project\n");
        m_pFrame->ChildFrames().last()->ShowWithState(1);
        QVERIFY(Router().Execute(32781));
        QCOMPARE(calls, (QStringList{QStringLiteral("a.gif 0 0"), QStringLiteral("a.gif 0 1")}));
    }

    // Covers three cases: no callbacks set, callbacks set but another tab current, and the Desktop
    // tab current. Only the last one enables the command.
    void newFolderOnlyOnTheDesktopTab()
    {
        QVERIFY(!Router().Query(Cmd::NewFolder).m_bEnabled);
        bool bDesktop = false;
        int nCreated = 0;
        m_pFrame->m_linkProjectBar.m_fnDesktopTabCurrent = [&bDesktop]() { return bDesktop; };
        m_pFrame->m_linkProjectBar.m_fnDesktopNewFolder = [&nCreated]() { ++nCreated; };
        QVERIFY(!Router().Execute(Cmd::NewFolder));
        bDesktop = true;
        QVERIFY(Router().Execute(Cmd::NewFolder));
        // Exactly one call also proves that the refused Execute() above did not create a folder.
        QCOMPARE(nCreated, 1);
    }

    void folderGoesToTheListBar()
    {
        QString strShown;
        m_pFrame->m_linkListBar.m_fnSetFolder = [&strShown](const QString &strFolder) { strShown = strFolder; };
        m_pFrame->ShowFolderInListBar(QStringLiteral("/w/my site"));
        QCOMPARE(strShown, QStringLiteral("/w/my site"));
    }

    // What opens when files are dropped on the main window: of List bar rows only the row the drag
    // started from and of a tree its item, each only when it is a text file and in its editor; from a
    // file manager every file, as from the command line.
    void droppedOnTheMainWindow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("files");
        // Counts from 0 and matters only for "rows": row 1 of a.html, b.txt, c.png is b.txt. The
        // other sources ignore it.
        QTest::addColumn<int>("dragRow");
        QTest::addColumn<QStringList>("opened"); // name and editor kind
        QTest::newRow("rows: the drag's row") << "rows" << QStringList{"a.html", "b.txt", "c.png"} << 1
                                              << QStringList{"b.txt 136"};
        QTest::newRow("rows: a keyword file") << "rows" << QStringList{"k.kwd", "a.html"} << 0
                                              << QStringList{"k.kwd 136"};
        // When the dragged row is not a text file nothing opens; the page in the other row is not
        // taken in its place.
        QTest::newRow("rows: a picture") << "rows" << QStringList{"c.png", "a.html"} << 0 << QStringList();
        QTest::newRow("tree: a settings file") << "tree" << QStringList{"site.ini"} << 0 << QStringList{"site.ini 136"};
        QTest::newRow("tree: a page") << "tree" << QStringList{"a.html"} << 0 << QStringList{"a.html 129"};
        QTest::newRow("tree: a picture") << "tree" << QStringList{"c.png"} << 0 << QStringList();
        QTest::newRow("file manager: every file") << "file manager" << QStringList{"a.html", "b.txt"} << 0
                                                  << QStringList{"a.html 129", "b.txt 136"};
        // clang-format on
    }
    // Builds the mime data each source would supply, sends the enter and drop events straight to
    // the main window, and compares the documents that are open afterwards. No real drag takes
    // place.
    void droppedOnTheMainWindow()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, files);
        QFETCH(int, dragRow);
        QFETCH(QStringList, opened);
        QStringList listPaths;
        for (const QString &strName : files)
            listPaths << m_fix.WriteFile(QStringLiteral("d/") + strName, "x\n");
        QMimeData mime;
        if (source == QLatin1String("rows")) {
            ItemDrag::SetListRows(&mime, listPaths, dragRow);
        } else {
            QList<QUrl> listUrls;
            for (const QString &strPath : std::as_const(listPaths))
                listUrls << QUrl::fromLocalFile(strPath);
            mime.setUrls(listUrls);
            // A tree item carries the same file URLs as a drag from a file manager. This extra
            // format is all that tells the two apart.
            if (source == QLatin1String("tree"))
                mime.setData(QLatin1String(ItemDrag::kTreeItem), "1");
        }
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pFrame, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pFrame, &drop);
        QStringList listOpened;
        for (CDocument *pDoc : m_fix.App()->DocManager().AllDocuments())
            listOpened << QStringLiteral("%1 %2")
                              .arg(QFileInfo(pDoc->GetPathName()).fileName())
                              .arg(pDoc->GetDocTemplate()->GetResourceId());
        // Sorted so that the comparison doesn't depend on the order in which the documents are
        // listed. The expected names in the data rows must therefore be in sorted order too.
        listOpened.sort();
        QCOMPARE(listOpened, opened);
        // Also holds for the pictures: they are passed over without a message box.
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    void statusBarPanes()
    {
        QStatusBar *pBar = m_pFrame->statusBar();
        QCOMPARE(pBar->objectName(), QStringLiteral("59393"));
        m_pFrame->ShowStatusText(QStringLiteral("file:///w/page.html"));
        QCOMPARE(m_pFrame->m_pStatusText->text(), QStringLiteral("file:///w/page.html"));
        // The lock panes follow the free pane; the display's locks are off, so they are blank.
        QStringList names;
        // An empty name matches labels of any name, and the direct-children option leaves out
        // labels nested inside other widgets.
        for (QLabel *pLabel : pBar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (pLabel != m_pFrame->m_pStatusText)
                names << pLabel->objectName();
        QCOMPARE(names, (QStringList{QStringLiteral("caret"), QStringLiteral("CAP"), QStringLiteral("NUM"),
                                     QStringLiteral("SCRL")}));
        for (const QString &strName : names)
            QCOMPARE(pBar->findChild<QLabel *>(strName)->text(), QString());
        // The long-line pane, made when a page with long lines is first shown, comes just before the
        // caret's.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QStatusBar")));
        // A QStatusBar warning fails the test from here on; Qt gives one when a widget is inserted
        // at an index out of range and appends it instead, which would put this pane in the wrong
        // place.
        m_pFrame->ShowLongLines(true);
        auto *pLong = pBar->findChild<QLabel *>(QStringLiteral("longLines"));
        QVERIFY(pLong);
        QTRY_VERIFY(pLong->isVisible());
        auto *pCaret = pBar->findChild<QLabel *>(QStringLiteral("caret"));
        // Compares places on screen, because the order of child objects says nothing about the
        // layout. It is polled since the status bar is laid out again only after the pane is
        // shown.
        QTRY_VERIFY(m_pFrame->m_pStatusText->geometry().right() < pLong->geometry().left() &&
                    pLong->geometry().right() < pCaret->geometry().left());
        // The pane is hidden, not deleted, so pLong can still be asked afterwards.
        m_pFrame->ShowLongLines(false);
        QVERIFY(!pLong->isVisible());
    }

    // The caret pane shows where the caret of the active editor is, and nothing without an editor.
    void caretPaneFollowsTheActiveEditor()
    {
        QLabel *pPane = m_pFrame->statusBar()->findChild<QLabel *>(QStringLiteral("caret"));
        QVERIFY(pPane);
        CDocument *pDoc = m_fix.Open(QStringLiteral("caret.html"), "one\ntwo\n");
        QVERIFY(pDoc);
        // The cast gives null if the page's view is not a Scintilla editor, and the next check
        // then stops the test before the pointer is used.
        auto *pEditor = dynamic_cast<QsciScintilla *>(pDoc->GetFirstView()->GetWidget());
        QVERIFY(pEditor);
        // A widget gets the keyboard focus only in the active window, so the test waits for
        // activation before it focuses the editor.
        m_pFrame->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == m_pFrame);
        pEditor->setFocus();
        // Scintilla counts lines and columns from 0 and the pane from 1, so (1, 2) must read "Ln
        // 2, Col 3".
        pEditor->setCursorPosition(1, 2);
        QTRY_COMPARE(pPane->text(), QStringLiteral("Ln 2, Col 3"));
        // With the last editor gone the pane has to be cleared, not left at the old position.
        m_fix.CloseAll();
        QTRY_COMPARE(pPane->text(), QString());
    }
};

TARNBECK_GUI_TEST_MAIN(TestFrameBars)
#include "tst_frame_bars.moc"
