// The main window's size and place: first run, the stored "WindowPos" and "Barstate", and what
// closing stores. Each case builds a main window of its own.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/ProfileStore.h"
#include "base/WindowPlacement.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"

#include <QDockWidget>
#include <QScreen>
#include <QToolBar>
#include <memory>

namespace {
// The cases build main windows from stored settings and check where they appear, and what closing
// one writes back. Settings are written to the profile first, then StartFrame creates the window,
// restores placement and bars and shows it, so a value written later would have no effect on that
// window. The stored placement is a line of ten numbers whose last four are left, top, right and
// bottom, while Qt rectangles are given by width and height. Geometry is often waited for, since
// the window system may apply it after the call returns.
const QString kSettings = QStringLiteral("Settings");

// Uses the whole screen and not the area free of panels. A screen of 1920 by 1080 at 0,0 gives a
// window at 25,0 of 1870 by 1030: centred across, but flush with the top.
QRect FirstRunGeometry()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(screen.left() + 25, screen.top(), screen.width() - 50, screen.height() - 50);
}
} // namespace

class TestFramePlacement : public QObject
{
    Q_OBJECT
    // The application object alone: each case builds its main window itself.
    CProgramFixture m_fix{CProgramOptions().BeginWith(CProgramOptions::AppObjectOnly)};

    // A main window started as the program starts it, with the given start show state.
    std::unique_ptr<CMainFrame> StartFrame(int nStartShow = 1)
    {
        auto pFrame = std::make_unique<CMainFrame>();
        // The order matters: the bars must exist before their layout can be restored, and both
        // restores come before the window is shown so that it appears in its final place.
        pFrame->Create(false);
        pFrame->RestorePlacement(nStartShow);
        pFrame->RestoreBarState();
        pFrame->ShowAtStart();
        return pFrame;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void firstRunIsTheScreenLessFifty()
    {
        auto pFrame = StartFrame();
        QVERIFY(QTest::qWaitForWindowExposed(pFrame.get()));
        QCOMPARE(pFrame->geometry(), FirstRunGeometry());
        QCOMPARE(pFrame->windowTitle(), QStringLiteral("Tarnbeck"));
    }

    void storedPlacement_data()
    {
        QTest::addColumn<QString>("strWindowPos");
        QTest::addColumn<int>("nStartShow");
        QTest::addColumn<int>("nState");
        QTest::addColumn<QRect>("rcNormal"); // null: the first-run geometry
        // The corners 100,80 and 700,480 make a rectangle of 600 by 400 at 100,80. The second
        // number is the show state, here 3.
        QTest::newRow("show state 3, normal start: maximised") << QStringLiteral("0,3,-1,-1,-1,-1,100,80,700,480") << 1
                                                               << int(Qt::WindowMaximized) << QRect(100, 80, 600, 400);
        // The same stored line as above; the start show state of 3 alone turns the result from
        // maximised into minimised.
        QTest::newRow("show state 3, started maximised: minimised")
            << QStringLiteral("0,3,-1,-1,-1,-1,100,80,700,480") << 3 << int(Qt::WindowMinimized)
            << QRect(100, 80, 600, 400);
        QTest::newRow("stored minimised") << QStringLiteral("0,2,-1,-1,-1,-1,100,80,700,480") << 1
                                          << int(Qt::WindowMinimized) << QRect(100, 80, 600, 400);
        QTest::newRow("normal") << QStringLiteral("0,1,-1,-1,-1,-1,100,80,700,480") << 1 << int(Qt::WindowNoState)
                                << QRect(100, 80, 600, 400);
        // One number short, the line is dropped as a whole: neither its show state 3 nor its
        // corner 100,80 is used.
        QTest::newRow("nine numbers: ignored")
            << QStringLiteral("0,3,-1,-1,-1,-1,100,80,700") << 1 << int(Qt::WindowNoState) << QRect();
        // 99999999999 is above 2147483647, the largest signed 32-bit value, and this one number
        // makes the whole line invalid.
        QTest::newRow("a number beyond 32 bits: ignored")
            << QStringLiteral("0,1,-1,-1,-1,-1,99999999999,80,700,480") << 1 << int(Qt::WindowNoState) << QRect();
        // An unknown show state falls back to normal, but the rectangle of the same line still
        // counts.
        QTest::newRow("show state 9 is shown normal") << QStringLiteral("0,9,-1,-1,-1,-1,100,80,700,480") << 1
                                                      << int(Qt::WindowNoState) << QRect(100, 80, 600, 400);
    }

    void storedPlacement()
    {
        QFETCH(QString, strWindowPos);
        QFETCH(int, nStartShow);
        QFETCH(int, nState);
        QFETCH(QRect, rcNormal);
        WriteProfileString(kSettings, QStringLiteral("WindowPos"), strWindowPos);
        auto pFrame = StartFrame(nStartShow);
        // The mask removes the other state bits, such as the one for the active window, which
        // would spoil the comparison.
        QTRY_COMPARE(int(pFrame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)), nState);
        // A maximised or minimised window has a geometry of its own, so the stored rectangle is
        // then looked up in normalGeometry.
        if (nState == Qt::WindowNoState)
            QTRY_COMPARE(pFrame->geometry(), rcNormal.isNull() ? FirstRunGeometry() : rcNormal);
        else
            QCOMPARE(pFrame->normalGeometry(), rcNormal);
    }

    void placementFromAScreenThatIsGoneIsBroughtBack()
    {
        WriteProfileString(kSettings, QStringLiteral("WindowPos"),
                           QStringLiteral("0,1,-1,-1,-1,-1,5000,5000,5600,5400"));
        auto pFrame = StartFrame();
        QVERIFY(QTest::qWaitForWindowExposed(pFrame.get()));
        QVERIFY(pFrame->screen()->availableGeometry().contains(pFrame->geometry()));
        // The corners 5000,5000 and 5600,5400 mean 600 by 400. The window is moved onto the screen
        // but not resized.
        QCOMPARE(pFrame->size(), QSize(600, 400));
    }

    void closingStoresThePlacementWithoutFlags()
    {
        auto pFrame = StartFrame();
        QVERIFY(QTest::qWaitForWindowExposed(pFrame.get()));
        pFrame->setGeometry(60, 70, 640, 480);
        QTRY_COMPARE(pFrame->geometry(), QRect(60, 70, 640, 480));
        pFrame->close();
        // The right edge is 60 + 640 = 700 and the bottom 70 + 480 = 550. Flags are 0 and the show
        // state is 1.
        QCOMPARE(GetProfileString(kSettings, QStringLiteral("WindowPos")),
                 QStringLiteral("0,1,-1,-1,-1,-1,60,70,700,550"));
    }

    void barLayoutComesBack()
    {
        {
            auto pFrame = StartFrame();
            QVERIFY(QTest::qWaitForWindowExposed(pFrame.get()));
            // One bar is hidden and another floated, both unlike the creation layout, so the
            // second window can only get these states from the profile. The block ends the first
            // window before the second is built.
            pFrame->m_wndBrowseBar->hide();
            pFrame->m_wndListBar->setFloating(true);
            pFrame->close();
        }
        QVERIFY(!CProfileStore::Instance().GetProfileBinary(kSettings, QStringLiteral("Barstate")).isEmpty());
        auto pFrame = StartFrame();
        QVERIFY(pFrame->m_wndBrowseBar->isHidden());
        QVERIFY(pFrame->m_wndListBar->isFloating());
        QVERIFY(!pFrame->m_wndProjectBar->isFloating());
    }

    void damagedBarLayoutKeepsTheCreationLayout()
    {
        CProfileStore::Instance().WriteProfileBinary(kSettings, QStringLiteral("Barstate"), QByteArray("not a layout"));
        auto pFrame = StartFrame();
        QVERIFY(!pFrame->m_wndBrowseBar->isHidden());
        // A layout that cannot be read must leave the bars where Create put them, not hidden or
        // half restored.
        QCOMPARE(pFrame->toolBarArea(pFrame->m_wndBrowseBar), Qt::LeftToolBarArea);
        QCOMPARE(pFrame->dockWidgetArea(pFrame->m_wndListBar), Qt::LeftDockWidgetArea);
    }
};

TARNBECK_GUI_TEST_MAIN(TestFramePlacement)
#include "tst_frame_placement.moc"
