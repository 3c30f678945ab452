// The help window on its own: where it opens, and Escape closes it.
#include "frame/MDIFrameWnd.h"
#include "app/HelpWnd.h"

#include <QScreen>
#include <QTest>
#include <memory>

// Opens the help window with and without a main frame, compares the centres of the window frames,
// and closes it by key. The window is reached through CHelpWnd::Current, so cleanup deletes it to
// keep one row's window out of the next.
class TestHelpWnd : public QObject
{
    Q_OBJECT

private slots:
    // Current gives null once the window has closed itself, and deleting null does nothing.
    void cleanup() { delete CHelpWnd::Current(); }

    // Centred on the main window where it stands (here off the screen's middle), or on the screen.
    void opensCentred_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("on the main window") << true;
        QTest::newRow("on the screen, no main window") << false;
    }
    void opensCentred()
    {
        QFETCH(bool, mainWindow);
        std::unique_ptr<CMDIFrameWnd> pFrame;
        QRect rcExpected = QGuiApplication::primaryScreen()->availableGeometry();
        if (mainWindow) {
            pFrame = std::make_unique<CMDIFrameWnd>();
            pFrame->setGeometry(rcExpected.left() + 20, rcExpected.top() + 30, 900, 700);
            pFrame->show();
            QVERIFY(QTest::qWaitForWindowExposed(pFrame.get()));
            // The frame rectangle with title bar and borders is read only after the window is
            // exposed, when the window system has placed it.
            rcExpected = pFrame->frameGeometry();
        }
        CHelpWnd *pHelp = CHelpWnd::ShowTopic();
        QVERIFY(QTest::qWaitForWindowExposed(pHelp));
        const QPoint ptOffset = pHelp->frameGeometry().center() - rcExpected.center();
        QVERIFY2(ptOffset.manhattanLength() <= 20,
                 qPrintable(QStringLiteral("%1,%2").arg(ptOffset.x()).arg(ptOffset.y())));
    }

    void escapeCloses()
    {
        CHelpWnd *pHelp = CHelpWnd::ShowTopic();
        QVERIFY(QTest::qWaitForWindowExposed(pHelp));
        QTest::keyClick(pHelp, Qt::Key_Escape);
        // The check is repeated for a while because the window may go away only after further
        // events have run.
        QTRY_VERIFY(!CHelpWnd::Current());
    }
};

QTEST_MAIN(TestHelpWnd)
#include "tst_helpwnd.moc"
