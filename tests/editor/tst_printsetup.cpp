// Print and Print Preview start from the program's printer settings, as Print Setup left them.
#include "frame/PrintSetup.h"
#include "frame/Prompt.h"
#include "editor/ui/PlainTextView.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

// Checks that the printer from PrintSetup::Printer() brings its page layout into the dialogs of
// Print and Print Preview. A prompt handler stands in for the user: it reads the layout from the
// dialog's printer and answers Rejected.
class TestPrintSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The handler holds a reference to a local of the test, so it must not outlive the test.
    void cleanup() { CPrompt::SetHandler(nullptr); }

    // Must stay before the test that changes the shared printer's margins; QtTest runs the slots
    // in the order of their declaration.
    void newPrinterHasHalfInchMargins()
    {
        const QMarginsF margins = PrintSetup::Printer()->pageLayout().margins(QPageLayout::Inch);
        QCOMPARE(margins, QMarginsF(0.5, 0.5, 0.5, 0.5));
    }

    // The dialog each command runs gets a printer with the paper, orientation and margins chosen
    // in Print Setup.
    void printsUseSetupSettings_data()
    {
        QTest::addColumn<bool>("bPreview");
        QTest::newRow("Print Preview") << true;
        QTest::newRow("Print") << false;
    }
    void printsUseSetupSettings()
    {
        QFETCH(bool, bPreview);
        QPrinter *pShared = PrintSetup::Printer();
        pShared->setPageSize(QPageSize(QPageSize::A5));
        pShared->setPageOrientation(QPageLayout::Landscape);
        // Left and right are 1, top and bottom 2, so a swapped pair or the default 0.5 would show.
        pShared->setPageMargins(QMarginsF(1, 2, 1, 2), QPageLayout::Inch);
        // Stays an invalid portrait layout if no dialog reaches the handler, and the orientation
        // check then fails.
        QPageLayout layoutSeen;
        CPrompt::SetHandler([&layoutSeen](const CPromptRequest &request) {
            if (auto *pPreview = qobject_cast<QPrintPreviewDialog *>(request.m_pDialog))
                layoutSeen = pPreview->printer()->pageLayout();
            else if (auto *pPrint = qobject_cast<QPrintDialog *>(request.m_pDialog))
                layoutSeen = pPrint->printer()->pageLayout();
            CPromptAnswer answer;
            answer.m_nResult = QDialog::Rejected;
            return answer;
        });
        CPlainTextView view;
        view.setText(QStringLiteral("one line"));
        if (bPreview)
            view.PrintPreview();
        else
            view.PrintDocument();
        QCOMPARE(layoutSeen.orientation(), QPageLayout::Landscape);
        QCOMPARE(layoutSeen.pageSize().id(), QPageSize::A5);
        QCOMPARE(layoutSeen.margins(QPageLayout::Inch), QMarginsF(1, 2, 1, 2));
    }
};

QTEST_MAIN(TestPrintSetup)
#include "tst_printsetup.moc"
