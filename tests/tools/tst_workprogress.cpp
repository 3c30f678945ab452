// The progress of a long folder-wide operation: no window for a short one; after about half a second
// a progress window whose Cancel stops the work.
#include "tools/ui/WorkProgress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

class CWorkProgressTest : public QObject
{
    Q_OBJECT
private slots:
    void showsLateAndCancels();
};

void CWorkProgressTest::showsLateAndCancels()
{
    CWorkProgress progress(QStringLiteral("Changing file extensions..."));
    QVERIFY(progress.Update(0, 20000));
    QVERIFY(!progress.Dialog());
    qsizetype nDone = 0;
    QTRY_VERIFY(progress.Update(++nDone, 20000) && progress.Dialog() && progress.Dialog()->isVisible());
    QCOMPARE(progress.Dialog()->labelText(), "Changing file extensions...");
    QPushButton *pCancel = progress.Dialog()->findChild<QPushButton *>();
    QVERIFY(pCancel);
    QCOMPARE(pCancel->text(), "Cancel");
    pCancel->click();
    QVERIFY(!progress.Update(++nDone, 20000));
}

QTEST_MAIN(CWorkProgressTest)
#include "tst_workprogress.moc"
