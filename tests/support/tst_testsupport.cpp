// What every test relies on: each test function starts with a new, empty settings file and working
// folder; a window left shown fails the test and is hidden; prompts are recorded and answered from
// the queue first, then with the default answer.
#include "CleanState.h"
#include "PromptRecorder.h"
#include "base/ProfileStore.h"

#include <QDialog>
#include <QDir>
#include <QTest>

// Tests the test support itself: init() and cleanup() give each test function and data row a
// CCleanState of its own, and the slots check what it promises. The first two settings tests are a
// pair that relies on Qt Test running slots in the order they are declared. The declaration here
// lets an answer function travel as a column of test data.
Q_DECLARE_METATYPE(CPromptRecorder::Answer)

class TestSupport : public QObject
{
    Q_OBJECT
    std::unique_ptr<CCleanState> m_pState;
    // Qt Test uses one object for all functions, so this path outlives m_pState and reaches the
    // second test of the pair. Run alone, that test finds it empty and its folder checks prove
    // nothing.
    QString m_strEarlierDir;

private Q_SLOTS:
    void init() { m_pState = std::make_unique<CCleanState>(); }
    // Without this reset, the assignment in the next init() would build the new state before
    // destroying the old one, and the two would overlap.
    void cleanup() { m_pState.reset(); }

    // Two functions in a row: the second finds nothing of the first.
    void settingsWrittenByOneTest()
    {
        QCOMPARE(QDir::currentPath(), m_pState->Dir());
        QCOMPARE(CProfileStore::Instance().FileName(), m_pState->StoreFile());
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Left"), 7);
        m_pState->WriteFile(QStringLiteral("left.txt"), "left");
        m_strEarlierDir = m_pState->Dir();
    }
    void areGoneInTheNext()
    {
        QVERIFY(m_pState->Dir() != m_strEarlierDir);
        QVERIFY(!QFileInfo::exists(m_strEarlierDir));
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Left"), -1), -1);
        QVERIFY(!QFileInfo::exists(m_pState->Path(QStringLiteral("left.txt"))));
    }

    void storeReadAgainSeesTheFile()
    {
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Direct"), -1), -1);
        // A second store object writes 3 to the same file behind the shared instance and is gone
        // before the file is read again.
        CProfileStore(m_pState->StoreFile()).WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Direct"), 3);
        m_pState->ReadStoreAgain();
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Direct"), -1), 3);
    }

    void windowsLeftShownFailTheTest_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("shown") << "shown";
        QTest::newRow("hidden again") << "hidden";
        QTest::newRow("deleted later") << "deleteLater";
    }
    void windowsLeftShownFailTheTest()
    {
        QFETCH(QString, how);
        auto *pWindow = new QDialog;
        pWindow->setWindowTitle(QStringLiteral("left"));
        pWindow->show();
        QPointer<QDialog> pGuard(pWindow);
        if (how == QLatin1String("hidden"))
            pWindow->hide();
        else if (how == QLatin1String("deleteLater"))
            pWindow->deleteLater();
        // The expected failure counts for the very next check, the one inside
        // CheckNoWindowsLeft(), so no other check may come between. If that check passed, the row
        // would fail.
        if (how == QLatin1String("shown"))
            QEXPECT_FAIL("", "a window left shown is a failure", Continue);
        CCleanState::CheckNoWindowsLeft();
        // The guard is null if the deferred deletion has already happened; a window still alive
        // only has to be hidden. Deleting null does nothing, so the delete suits every row.
        QVERIFY(!pGuard || !pGuard->isVisible());
        delete pGuard;
    }

    void promptsAnsweredFromTheQueueThenByDefault_data()
    {
        QTest::addColumn<CPromptRecorder::Answer>("defaultAnswer");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("expected");
        const int nYesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const int nYesNo = QMessageBox::Yes | QMessageBox::No;
        using R = CPromptRecorder;
        QTest::newRow("OK") << R::Answer(R::AnswerOk) << nYesNoCancel << int(QMessageBox::Ok);
        QTest::newRow("Cancel where offered") << R::Answer(R::AnswerCancel) << nYesNoCancel << int(QMessageBox::Cancel);
        QTest::newRow("else the first button") << R::Answer(R::AnswerCancel) << nYesNo << int(QMessageBox::Yes);
        QTest::newRow("No where offered") << R::Answer(R::AnswerNo) << nYesNoCancel << int(QMessageBox::No);
        QTest::newRow("else OK") << R::Answer(R::AnswerNo) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }
    void promptsAnsweredFromTheQueueThenByDefault()
    {
        QFETCH(CPromptRecorder::Answer, defaultAnswer);
        QFETCH(int, buttons);
        QFETCH(int, expected);
        const QMessageBox::StandardButtons nButtons(buttons);
        CPromptRecorder prompts(defaultAnswer);
        prompts.QueueButton(QMessageBox::Retry);
        prompts.QueueFile(QStringLiteral("/w/a.html"));
        // No row offers Retry, so it can only come from the queue. One queue serves all kinds of
        // prompt, so the requests must come in the order of the answers.
        QCOMPARE(int(CPrompt::MessageBox(QStringLiteral("first"), nButtons)), int(QMessageBox::Retry));
        QCOMPARE(CPrompt::GetOpenFileName(QStringLiteral("Open"), QString(), QString()), QStringLiteral("/w/a.html"));
        QCOMPARE(int(CPrompt::MessageBox(QStringLiteral("second"), nButtons)), expected);
        QCOMPARE(CPrompt::GetOpenFileName(QStringLiteral("Open again"), QString(), QString()), QString());
        QDialog dlg;
        dlg.setWindowTitle(QStringLiteral("Modal"));
        QCOMPARE(CPrompt::Exec(dlg), int(QDialog::Rejected));
        QCOMPARE(prompts.Messages(), QStringList({"first", "second"}));
        QCOMPARE(prompts.Dialogs(), QStringList{"Modal"});
        // Two messages, two file dialogs and one modal dialog: prompts answered by default are
        // recorded like the queued ones.
        QCOMPARE(prompts.m_listRequests.size(), 5);
    }
};

QTEST_MAIN(TestSupport)
#include "tst_testsupport.moc"
