// The application's smaller services: the platform levels and name, the About box and the splash
// window.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "app/MainFrame.h"
#include "app/SplashWnd.h"
#include "app/TarnbeckApp.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QTest>

namespace {
// Counts the mouse button presses that reach it.
class CPressCounter : public QWidget
{
public:
    // Presses only; releases are not counted. splashEnds reads it to tell a press the splash
    // swallowed (0) from one that came through (1).
    int m_nPresses = 0;
    // A plain QWidget has no valid size hint. This one gives the layout a real area to reserve, so
    // a click at the widget's centre has something to hit.
    QSize sizeHint() const override { return QSize(100, 40); }

protected:
    // The base handler is not called, so the press counts as handled here and does not travel on
    // to the parent window.
    void mousePressEvent(QMouseEvent *) override { ++m_nPresses; }
};
} // namespace

// Every case gets a program from init() and gives it back in cleanup(). splashEnds needs it only
// as surroundings, because it shows the splash over a window of its own.
class TestAppServices : public QObject
{
    Q_OBJECT
private:
    // The Cancel default answers any prompt that a case has not planned for, so a stray dialog is
    // not left waiting for a user. aboutBox replaces it with a handler of its own.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    // A failed check leaves a case at once, so splashEnds can return with its splash still up. It
    // is taken down here, or the next case would find it through Current().
    void cleanup()
    {
        m_fix.End();
        if (CSplashWnd *pSplash = CSplashWnd::Current())
            pSplash->HideSplashScreen();
    }

    void platformLevelsAndName()
    {
        QCOMPARE(App()->GetBrowserLevel(), 2);
        QCOMPARE(m_fix.Frame()->m_nBrowserLevel, 2);
        // The test's data folder is writable, so the desktop trash works.
        QCOMPARE(App()->GetShellLevel(), 2);
        // The text depends on the machine, so only its presence can be tested.
        QVERIFY(!App()->GetOsName().isEmpty());
        QVERIFY(m_fix.Messages().isEmpty());
    }

    // The start folder is the working folder at start, and the current file starts there.
    void startFolderAndCurrentFile()
    {
        QCOMPARE(App()->State().GetStartDir(), m_fix.Dir());
        QCOMPARE(App()->State().GetCurrentFile(), m_fix.Dir() + QStringLiteral("/default.html"));
    }

    void startDirHasNoLengthLimit()
    {
        // Adds 303 characters to the fixture's folder: three separators and names of 120, 120 and
        // 60. Each single name stays below the usual 255-character limit, while the whole path
        // exceeds it.
        const QString strDeep = m_fix.Dir() + QLatin1Char('/') + QString(120, QLatin1Char('d')) + QLatin1Char('/') +
                                QString(120, QLatin1Char('e')) + QLatin1Char('/') + QString(60, QLatin1Char('f'));
        QVERIFY(QDir().mkpath(strDeep));
        // The fixture's own program has to go before a second CTarnbeckApp is built. The folder is
        // changed before that too, because the constructor alone must pick it up: nothing else is
        // called on app before the checks.
        m_fix.Stop();
        QVERIFY(QDir::setCurrent(strDeep));
        CTarnbeckApp app;
        QCOMPARE(app.State().GetStartDir(), strDeep);
        QCOMPARE(app.State().GetCurrentFile(), strDeep + QStringLiteral("/default.html"));
    }

    void aboutBox()
    {
        QString strTitle, strTexts, strButtons;
        // The handler runs inside Execute, while the box exists. Its texts are copied out there
        // and compared once the command has returned.
        m_fix.Prompts().SetDefault([&](const CPromptRequest &req) {
            if (req.m_pDialog) {
                strTitle = req.m_pDialog->windowTitle();
                for (QLabel *pLabel : req.m_pDialog->findChildren<QLabel *>())
                    if (!pLabel->text().isEmpty())
                        strTexts += pLabel->text() + QLatin1Char('|');
                for (QPushButton *pButton : req.m_pDialog->findChildren<QPushButton *>())
                    strButtons += pButton->text();
                // A missing picture is reported through the button text: it would become "OK|no
                // icon" and fail the comparison with "OK".
                if (auto *pIcon = req.m_pDialog->findChild<QLabel *>(QStringLiteral("icon")))
                    strButtons += pIcon->pixmap().isNull() ? QStringLiteral("|no icon") : QString();
            }
            return CPromptAnswer();
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::AppAbout));
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("About Tarnbeck")), 1);
        QCOMPARE(strTitle, QStringLiteral("About Tarnbeck"));
        QCOMPARE(strTexts, QStringLiteral("Tarnbeck|Version 3.602|"));
        QCOMPARE(strButtons, QStringLiteral("OK"));
    }

    // The splash ends on its timer, or on the first key or mouse button press, which is swallowed.
    void splashEnds_data()
    {
        // The name picks the branch in splashEnds. QTest turns the plain literals streamed below
        // into QString, so they fit this column.
        QTest::addColumn<QString>("how");
        QTest::newRow("timer") << "timer";
        QTest::newRow("key") << "key";
        QTest::newRow("shortcut key") << "shortcut";
        QTest::newRow("left button") << "left";
        QTest::newRow("right button") << "right";
        QTest::newRow("middle button") << "middle";
    }
    void splashEnds()
    {
        QFETCH(QString, how);
        QWidget owner;
        auto *pLayout = new QVBoxLayout(&owner);
        // The line edit shows whether a key got through and the counter whether a mouse press did.
        auto *pEdit = new QLineEdit(&owner);
        auto *pButton = new CPressCounter;
        pLayout->addWidget(pEdit);
        pLayout->addWidget(pButton);
        auto *pAction = new QAction(&owner);
        pAction->setShortcut(QKeySequence(Qt::Key_F5));
        owner.addAction(pAction);
        QSignalSpy spyAction(pAction, &QAction::triggered);
        owner.show();
        // The order matters: the window must be exposed before it can become active, and it must
        // be active before the line edit can really hold the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        pEdit->setFocus();

        CSplashWnd::ShowSplashScreen(&owner);
        CSplashWnd *pSplash = CSplashWnd::Current();
        QVERIFY(pSplash);
        // Current() can turn null before the object itself is gone. The guarded pointer lets the
        // last check wait for the deletion as well.
        QPointer<CSplashWnd> pGuard(pSplash);
        // Only one at a time.
        CSplashWnd::ShowSplashScreen(&owner);
        QCOMPARE(CSplashWnd::Current(), pSplash);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(pSplash->geometry().center(), screen.center());

        if (how == QLatin1String("timer")) {
            // The macro keeps the event loop running, without which the splash's timer could not
            // fire.
            QTRY_VERIFY_WITH_TIMEOUT(!CSplashWnd::Current(), 10000);
        } else if (how == QLatin1String("key")) {
            // A is swallowed and leaves the field empty. B then arrives as "b", so exactly one key
            // is lost and the field still takes input.
            QTest::keyClick(pEdit, Qt::Key_A);
            QVERIFY(!CSplashWnd::Current());
            QCOMPARE(pEdit->text(), QString());
            QTest::keyClick(pEdit, Qt::Key_B);
            QCOMPARE(pEdit->text(), QStringLiteral("b"));
        } else if (how == QLatin1String("shortcut")) {
            // A key that is a shortcut by itself ends the splash and runs nothing.
            QTest::keyClick(pEdit, Qt::Key_F5);
            QVERIFY(!CSplashWnd::Current());
            QCOMPARE(spyAction.count(), 0);
            QTest::keyClick(pEdit, Qt::Key_F5);
            QCOMPARE(spyAction.count(), 1);
        } else {
            const Qt::MouseButton nButton = how == QLatin1String("left")    ? Qt::LeftButton
                                            : how == QLatin1String("right") ? Qt::RightButton
                                                                            : Qt::MiddleButton;
            // The splash must be gone and the count still 0 after the whole press and release. The
            // full click that follows brings it to 1.
            QTest::mousePress(pButton, nButton);
            QTest::mouseRelease(pButton, nButton);
            QVERIFY(!CSplashWnd::Current());
            QCOMPARE(pButton->m_nPresses, 0);
            QTest::mouseClick(pButton, nButton);
            QCOMPARE(pButton->m_nPresses, 1);
        }
        // Waits, because the object may be deleted only when the event loop runs again.
        QTRY_VERIFY(pGuard.isNull());
    }
};

TARNBECK_GUI_TEST_MAIN(TestAppServices)
#include "tst_appservices.moc"
