// The frame's decisions without windows: dock sides, tiling, placements, the List bar's directory
// moves and the file-kind tests by extension.
#include "base/FileKinds.h"
#include "base/FrameRules.h"
#include "panes/core/ListBarState.h"

#include <QTest>

using namespace FrameRules;

// Checks the pure frame rules against fixed numbers, so no window has to exist. The functions
// ending in _data fill a table, and Qt Test runs the test of the matching name once for each row.
// That test fetches the row's columns by name, calls the rule with a fixed area or a small state
// built on the spot, and compares the result. Tests without a table run once. No state is shared
// between the tests, so they can run in any order, but a column's name and type must agree between
// the table and its QFETCH.
class TestFrameRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows sit on both sides of each limit. A left of at most 40 together with a top of at
    // least 400 gives the bottom; otherwise a left above 500 gives the right, and the rest is
    // left.
    void dockSide_data()
    {
        QTest::addColumn<QRect>("rcBar");
        // The side is an int column, so the rows cast the dock constants: Qt Test requires a row's
        // value to have exactly the type of its column.
        QTest::addColumn<int>("nSide");
        // Frame client 1000 x 800 at the screen's origin: half width 500, half height 400.
        QTest::newRow("left edge, upper half") << QRect(0, 100, 200, 300) << int(DockLeft);
        QTest::newRow("left 500 is not beyond half") << QRect(500, 100, 200, 300) << int(DockLeft);
        QTest::newRow("left 501 is right") << QRect(501, 100, 200, 300) << int(DockRight);
        QTest::newRow("left 40, top in lower half: bottom") << QRect(40, 400, 900, 200) << int(DockBottom);
        // One pixel past the limit of 40, the low top no longer counts. Only the half width
        // decides, and 41 is not above 500.
        QTest::newRow("left 41, top in lower half: by half width") << QRect(41, 400, 900, 200) << int(DockLeft);
        QTest::newRow("top 399 is the upper half") << QRect(0, 399, 900, 200) << int(DockLeft);
        QTest::newRow("right side low stays right") << QRect(700, 600, 200, 100) << int(DockRight);
    }

    void dockSide()
    {
        QFETCH(QRect, rcBar);
        QFETCH(int, nSide);
        QCOMPARE(DockSideFor(rcBar, QRect(0, 0, 1000, 800)), nSide);
    }

    void dockSideComparesRawScreenCoordinates()
    {
        // A frame placed at x 600: a bar at screen left 550 is left of the frame's middle, but 550 is
        // compared with half the width (500) as it is, so the side is right.
        QCOMPARE(DockSideFor(QRect(550, 100, 100, 100), QRect(600, 0, 1000, 800)), int(DockRight));
    }

    // The accepted ids run from 59419 to 59422 inclusive. The rows test both ends and the first
    // value outside each; anything outside yields the default passed in, here DockLeft, which is
    // 59420.
    void storedDockSide_data()
    {
        QTest::addColumn<int>("nStored");
        QTest::addColumn<int>("nResult");
        QTest::newRow("top") << 59419 << 59419;
        QTest::newRow("bottom") << 59422 << 59422;
        QTest::newRow("below the dock ids") << 59418 << 59420;
        QTest::newRow("above the dock ids") << 59423 << 59420;
        QTest::newRow("hand-edited zero") << 0 << 59420;
    }

    void storedDockSide()
    {
        QFETCH(int, nStored);
        QFETCH(int, nResult);
        QCOMPARE(ValidDockSide(nStored, DockLeft), nResult);
    }

    // The section names are spelled out as literals, so a renamed key or a changed default side in
    // the rules fails here.
    void dockKeys()
    {
        QCOMPARE(ProjectBarKeys().m_strSection, QStringLiteral("TreeBar"));
        QCOMPARE(ProjectBarKeys().m_nDefaultSide, int(DockLeft));
        QCOMPARE(ListBarKeys().m_strSection, QStringLiteral("ListBar"));
        QCOMPARE(ListBarKeys().m_nDefaultSide, int(DockBottom));
    }

    // The area starts at (10, 20) rather than at the origin, which shows that the offset is
    // carried into the tiles. Its height of 301 does not divide by three: two tiles get 100 and
    // the last takes the remaining 101, so no strip stays uncovered.
    void tile_data()
    {
        QTest::addColumn<int>("nCount");
        QTest::addColumn<bool>("bHorizontal");
        QTest::addColumn<QList<QRect>>("rects");
        QTest::newRow("horizontally: stacked at full width")
            << 3 << true << QList<QRect>{QRect(10, 20, 300, 100), QRect(10, 120, 300, 100), QRect(10, 220, 300, 101)};
        QTest::newRow("vertically: side by side at full height")
            << 2 << false << QList<QRect>{QRect(10, 20, 150, 301), QRect(160, 20, 150, 301)};
        QTest::newRow("one window fills the area") << 1 << true << QList<QRect>{QRect(10, 20, 300, 301)};
        // A count of zero must give an empty list, with no division of the area by the count.
        QTest::newRow("no window") << 0 << false << QList<QRect>{};
    }

    void tile()
    {
        QFETCH(int, nCount);
        QFETCH(bool, bHorizontal);
        QFETCH(QList<QRect>, rects);
        QCOMPARE(TileRects(QRect(10, 20, 300, 301), nCount, bHorizontal), rects);
    }

    // Rows fill from left to right and stack upwards. The first icons start at y 400 - 30 = 370. A
    // third would end at x 300, past the width of 250, so it begins a new row at 340.
    void iconsFromTheBottomLeft()
    {
        const QList<QRect> rects = IconRects(QRect(0, 0, 250, 400), {QSize(100, 30), QSize(100, 30), QSize(100, 30)});
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE(rects, (QList<QRect>{QRect(0, 370, 100, 30), QRect(100, 370, 100, 30), QRect(0, 340, 100, 30)}));
    }

    void cascade_data()
    {
        QTest::addColumn<int>("nCount");
        QTest::addColumn<QList<QRect>>("rects");
        // Area 900 x 600, step 30: 7 places before the height would fall below two thirds (400).
        QTest::newRow("one window fills the area") << 1 << QList<QRect>{QRect(0, 0, 900, 600)};
        // All windows share one size, the area less the steps in use: three windows need two
        // steps, so 900 - 60 = 840 by 600 - 60 = 540.
        QTest::newRow("three") << 3
                               << QList<QRect>{QRect(0, 0, 840, 540), QRect(30, 30, 840, 540), QRect(60, 60, 840, 540)};
        // Seven places use six steps, 180 in all, leaving 720 x 420. An eighth place would leave a
        // height of 390, under 400, so the eighth window returns to the first corner and the ninth
        // to the second.
        QTest::newRow("many start again")
            << 9 << QList<QRect>{QRect(0, 0, 720, 420),     QRect(30, 30, 720, 420),   QRect(60, 60, 720, 420),
                                 QRect(90, 90, 720, 420),   QRect(120, 120, 720, 420), QRect(150, 150, 720, 420),
                                 QRect(180, 180, 720, 420), QRect(0, 0, 720, 420),     QRect(30, 30, 720, 420)};
    }

    void cascade()
    {
        QFETCH(int, nCount);
        QFETCH(QList<QRect>, rects);
        QCOMPARE(CascadeRects(QRect(0, 0, 900, 600), nCount, 30), rects);
    }

    // The size is brought between the minimum and the area, and the position is moved only as far
    // as needed to fit. For the lost screen that gives 1024 - 600 = 424 and 768 - 400 = 368.
    void clamp_data()
    {
        QTest::addColumn<QRect>("rc");
        QTest::addColumn<QRect>("result");
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("from a screen that is gone") << QRect(5000, 5000, 600, 400) << QRect(424, 368, 600, 400);
        QTest::newRow("larger than the screen") << QRect(-50, -50, 3000, 2000) << QRect(0, 0, 1024, 768);
        QTest::newRow("too small grows") << QRect(10, 10, 5, 5) << QRect(10, 10, 200, 150);
    }

    void clamp()
    {
        QFETCH(QRect, rc);
        QFETCH(QRect, result);
        QCOMPARE(ClampRect(rc, QRect(0, 0, 1024, 768), QSize(200, 150)), result);
    }

    // Two screens side by side: 1024 x 768 at the origin and 1280 x 1024 to its right.
    void placeMainWindow_data()
    {
        QTest::addColumn<QRect>("rc");
        QTest::addColumn<QRect>("result");
        QTest::newRow("on the first screen") << QRect(100, 50, 600, 400) << QRect(100, 50, 600, 400);
        QTest::newRow("kept on the second screen") << QRect(1200, 100, 800, 600) << QRect(1200, 100, 800, 600);
        // The window runs from x 900 to 1500, across the border at 1024. It stays as it is,
        // because a reachable title bar is enough and the window need not fit on one screen.
        QTest::newRow("spanning both, title bar on one") << QRect(900, 100, 600, 400) << QRect(900, 100, 600, 400);
        QTest::newRow("title bar above the screens") << QRect(100, -20, 600, 400) << QRect(100, 0, 600, 400);
        // With no screen under the window, it is fitted into the first one, which gives the same
        // 424 and 368 as in the clamp rows.
        QTest::newRow("on a screen that is gone") << QRect(5000, 5000, 600, 400) << QRect(424, 368, 600, 400);
        // Here the second screen does the fitting: x stays 1500 and only y moves to 0. Fitting
        // into the first screen would have pulled x back to 424.
        QTest::newRow("mostly on the second, title bar off") << QRect(1500, -300, 600, 700) << QRect(1500, 0, 600, 700);
    }

    void placeMainWindow()
    {
        QFETCH(QRect, rc);
        QFETCH(QRect, result);
        const QList<QRect> screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
        QCOMPARE(PlaceMainWindow(rc, screens, QSize(200, 150)), result);
    }

    // The states are 0 hidden, 1 normal, 2 minimised and 3 maximised. A stored value counts only
    // when bStored is set; stored values outside 1 to 3 become normal.
    void mainWindowShowState_data()
    {
        QTest::addColumn<bool>("bStored");
        QTest::addColumn<int>("nStoredShow");
        QTest::addColumn<int>("nStartShow");
        QTest::addColumn<int>("nResult");
        QTest::newRow("stored maximised, normal start: maximised") << true << 3 << 1 << 3;
        QTest::newRow("stored maximised, started maximised: minimised") << true << 3 << 3 << 2;
        QTest::newRow("stored minimised: minimised") << true << 2 << 1 << 2;
        QTest::newRow("nothing stored: the start state") << false << 0 << 1 << 1;
        QTest::newRow("stored state 7 is no state: normal") << true << 7 << 1 << 1;
        QTest::newRow("stored hidden: normal") << true << 0 << 1 << 1;
    }

    void mainWindowShowState()
    {
        QFETCH(bool, bStored);
        QFETCH(int, nStoredShow);
        QFETCH(int, nStartShow);
        QFETCH(int, nResult);
        CWindowPlacement wp;
        wp.m_nShowCmd = unsigned(nStoredShow);
        QCOMPARE(MainWindowShowState(bStored, wp, nStartShow), nResult);
    }

    // A placement is ten numbers in a string; the second is the show state and the seventh the
    // left edge. The pending string is tried first, and the stored one serves only a window
    // reporting 0, hidden. A requested state of -1 means that none was asked for.
    void childShowing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("strPending");
        QTest::addColumn<QString>("strStored");
        QTest::addColumn<int>("nRequested");
        QTest::addColumn<bool>("bApply");
        QTest::addColumn<int>("nShow");
        QTest::addColumn<int>("nLeft");
        const QString w2 = QStringLiteral("0,2,-1,-1,-1,-1,30,40,330,240");
        const QString stored = QStringLiteral("0,3,-1,-1,-1,-1,50,60,450,360");
        QTest::newRow("pending w2 minimised") << 1 << w2 << stored << -1 << true << 2 << 30;
        // Three numbers are too few for a placement. The bad string is dropped without falling
        // back to the stored one, so nothing is applied.
        QTest::newRow("pending unreadable: requested state")
            << 1 << QStringLiteral("1,2,3") << stored << -1 << false << 1 << 0;
        QTest::newRow("new window reports normal: own placement, stored one unused")
            << 1 << QString() << stored << -1 << false << 1 << 0;
        QTest::newRow("new window reports maximised") << 3 << QString() << stored << -1 << false << 3 << 0;
        QTest::newRow("hidden window takes the stored placement") << 0 << QString() << stored << -1 << true << 3 << 50;
        QTest::newRow("hidden, nothing stored: shown normal") << 0 << QString() << QString() << -1 << false << 1 << 0;
        // Only the state is corrected, from 9 to 1. The rectangle is still applied, hence the left
        // edge of 5.
        QTest::newRow("stored state 9 becomes normal")
            << 0 << QString() << QStringLiteral("0,9,-1,-1,-1,-1,5,6,105,106") << -1 << true << 1 << 5;
        // The request replaces the state alone: 3 instead of the pending 2, while the position
        // still comes from the pending string with left 30.
        QTest::newRow("a requested state wins") << 1 << w2 << stored << 3 << true << 3 << 30;
    }

    void childShowing()
    {
        QFETCH(int, n);
        QFETCH(QString, strPending);
        QFETCH(QString, strStored);
        QFETCH(int, nRequested);
        QFETCH(bool, bApply);
        QFETCH(int, nShow);
        QFETCH(int, nLeft);
        const CChildShowing showing = ChildFrameShowing(n, strPending, strStored, nRequested);
        QCOMPARE(showing.m_bApply, bApply);
        QCOMPARE(showing.m_nShow, nShow);
        // Without a placement to apply, the left edge has no meaning, and the 0 in those rows is
        // only a filler.
        if (bApply)
            QCOMPARE(showing.m_wp.m_nLeft, nLeft);
    }

    void directoryMoves_data()
    {
        QTest::addColumn<int>("nItems");
        QTest::addColumn<bool>("bSelection");
        QTest::addColumn<bool>("bAtTop");
        QTest::addColumn<bool>("bAtBottom");
        QTest::addColumn<bool>("bUp");
        QTest::addColumn<bool>("bDown");
        QTest::newRow("middle of a list") << 5 << true << false << false << true << true;
        QTest::newRow("at the top") << 5 << true << true << false << false << true;
        QTest::newRow("at the bottom") << 5 << true << false << true << true << false;
        QTest::newRow("no selection") << 5 << false << false << false << false << false;
        // Neither end flag is set here, so the item count by itself has to rule out both moves.
        QTest::newRow("one item") << 1 << true << false << false << false << false;
        QTest::newRow("empty list (no List bar yet)") << 0 << false << false << false << false << false;
    }

    void directoryMoves()
    {
        QFETCH(int, nItems);
        QFETCH(bool, bSelection);
        QFETCH(bool, bAtTop);
        QFETCH(bool, bAtBottom);
        QFETCH(bool, bUp);
        QFETCH(bool, bDown);
        CListBarState state;
        state.m_nItems = nItems;
        state.m_bHasSelection = bSelection;
        state.m_bAtTop = bAtTop;
        state.m_bAtBottom = bAtBottom;
        // The second argument picks the direction, true for up and false for down; both are asked
        // of the same state.
        QCOMPARE(CanMoveDirectory(state, true), bUp);
        QCOMPARE(CanMoveDirectory(state, false), bDown);
    }

    // The upper-case names show that case is ignored. The kinds are separate questions: a style
    // sheet passes the page-or-style test but is not browsable, while a picture is browsable
    // without being a page.
    void extensions_data()
    {
        QTest::addColumn<QString>("strPath");
        QTest::addColumn<bool>("bPage");
        QTest::addColumn<bool>("bPageOrStyle");
        QTest::addColumn<bool>("bBrowsable");
        QTest::addColumn<bool>("bJava");
        QTest::newRow("page.HTML") << QStringLiteral("/w/page.HTML") << true << true << true << false;
        QTest::newRow("old.htm") << QStringLiteral("/w/old.htm") << true << true << true << false;
        QTest::newRow("style.css") << QStringLiteral("/w/style.css") << false << true << false << false;
        QTest::newRow("logo.GIF") << QStringLiteral("/w/logo.GIF") << false << false << true << false;
        QTest::newRow("App.jav") << QStringLiteral("/w/App.jav") << false << false << false << true;
        // The only dot belongs to the folder, so the file has no extension and must match no kind,
        // although ".html" occurs in the path.
        QTest::newRow("dot in folder only") << QStringLiteral("/w.html/readme") << false << false << false << false;
        QTest::newRow("empty") << QString() << false << false << false << false;
    }

    void extensions()
    {
        QFETCH(QString, strPath);
        QFETCH(bool, bPage);
        QFETCH(bool, bPageOrStyle);
        QFETCH(bool, bBrowsable);
        QFETCH(bool, bJava);
        QCOMPARE(FileKinds::IsWebPage(strPath), bPage);
        QCOMPARE(FileKinds::IsWebPageOrStyle(strPath), bPageOrStyle);
        QCOMPARE(FileKinds::IsBrowsable(strPath), bBrowsable);
        QCOMPARE(FileKinds::IsJavaSource(strPath), bJava);
    }
};

// This main creates a core application without the GUI part, so the test needs no display. The moc
// include after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestFrameRules)
#include "tst_framerules.moc"
