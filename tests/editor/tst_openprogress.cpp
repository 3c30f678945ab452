// Opening a page shows its progress with Cancel when it takes long; Cancel leaves no window, no
// document and no message, and the file as it was.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/OpenProgress.h"

#include <QMdiArea>
#include <QProgressDialog>
#include <QTimer>

// Opens a page of 1000 paragraphs with the progress dialog's delay set to 0, once per step with
// Cancel pressed and once without. The cancelling test starts its timer before it opens the page,
// because the opening call gives back a result only when the load is over. The timer finds the
// dialog while events are handled during the load.
class TestOpenProgress : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix;

    // Presses Cancel in the progress dialog once it shows at the given step (counted from 1).
    void CancelAtStep(int nStep, bool *pbSeen)
    {
        auto *pTimer = new QTimer(this);
        pTimer->setInterval(0);
        connect(pTimer, &QTimer::timeout, this, [pTimer, pbSeen, nStep]() {
            for (QWidget *pWidget : QApplication::topLevelWidgets()) {
                auto *pDialog = qobject_cast<QProgressDialog *>(pWidget);
                // A value can pass between two ticks, so this tests for "at least" the step: step
                // 3 is caught at value 2 or later.
                if (pDialog && pDialog->isVisible() && pDialog->objectName() == QLatin1String("openProgress") &&
                    pDialog->value() + 1 >= nStep) {
                    *pbSeen = true;
                    pDialog->cancel();
                    // This runs inside the timer's own signal, so the timer may only be deleted
                    // later.
                    pTimer->deleteLater();
                }
            }
        });
        pTimer->start();
    }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        // With no delay the dialog shows even when the page loads quickly; otherwise there might
        // be nothing to cancel.
        COpenProgress::SetShowAfterMs(0);
    }
    void cleanup()
    {
        COpenProgress::SetShowAfterMs(1000);
        m_fix.End();
    }

    void cancelLeavesNoWindow_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("while reading") << 1;
        QTest::newRow("while laying out") << 3;
        QTest::newRow("at the last step") << 4;
    }
    void cancelLeavesNoWindow()
    {
        QFETCH(int, step);
        const QByteArray text = QByteArray("<P>minified page</P> ").repeated(1000);
        bool bSeen = false;
        CancelAtStep(step, &bSeen);
        QVERIFY(!m_fix.Open(QStringLiteral("page.html"), text));
        // Tells a cancelled open from one that failed for another reason.
        QVERIFY(bSeen);
        QCOMPARE(m_fix.Frame()->MdiArea()->subWindowList().size(), 0);
        QVERIFY(m_fix.App()->DocManager().AllDocuments().isEmpty());
        QCOMPARE(m_fix.Messages(), QStringList());
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("page.html"))), text);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void uncancelledOpenShowsThePage()
    {
        const QByteArray text = QByteArray("<P>minified page</P> ").repeated(1000);
        CMDIChildWnd *pChild = m_fix.OpenWindow(QStringLiteral("page.html"), text);
        QVERIFY(pChild);
        QVERIFY(pChild->isVisible());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const QList<QProgressDialog *> listDialogs = m_fix.Frame()->findChildren<QProgressDialog *>();
        // A hidden dialog may still be a child of the frame, so visibility is checked, not an
        // empty list.
        for (QProgressDialog *pDialog : listDialogs)
            QVERIFY(!pDialog->isVisible());
    }
};

TARNBECK_GUI_TEST_MAIN(TestOpenProgress)
#include "tst_openprogress.moc"
