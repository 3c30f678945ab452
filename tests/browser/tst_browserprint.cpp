// Printing in the browser window: Print and Print Preview are there for the shown page and start
// from the Print Setup settings; a confirmed print really prints the page.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/PrintSetup.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "browser/engine/BrowserView.h"
#include "browser/ShowInBrowser.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>

// Drives the browser's print commands through the command router and answers the dialogs they open
// from inside the test. ShowPage() gives each test a loaded, active page. A callback queued before
// the command then handles the dialog while Execute() runs, and leaves what it saw in the test's
// local variables for the checks that follow. The Print Setup printer is set to landscape before
// each test and back to portrait after it.
class TestBrowserPrint : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};

    // Shows a small page in the browser window and waits until it is loaded and active.
    CBrowserView *ShowPage()
    {
        // The title is what the wait below looks for, so the two must be changed together.
        const QString strPath = m_fix.WriteFile(
            QStringLiteral("page.html"), "<html><head><title>Home</title></head><body>Printed words</body></html>");
        ShowInBrowser(strPath, strPath);
        CDocument *pDoc = m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        // value(0) gives null when the template has no document, so a failed showing ends in a
        // null result here.
        auto *pView = pDoc ? dynamic_cast<CBrowserView *>(pDoc->GetFirstView()) : nullptr;
        if (!pView || !QTest::qWaitFor([&]() { return pView->title() == QLatin1String("Home"); }, 30000))
            return nullptr;
        if (!QTest::qWaitFor([&]() { return m_fix.Frame()->GetActiveView() == pView; }))
            return nullptr;
        return pView;
    }
    static bool Enabled(int nID) { return CCommandRouter::Instance().Query(nID).m_bEnabled; }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        // The tests start their nSeen at portrait, so landscape can only come from a dialog whose
        // printer took on this setting.
        PrintSetup::Printer()->setPageOrientation(QPageLayout::Landscape);
    }
    void cleanup()
    {
        PrintSetup::Printer()->setPageOrientation(QPageLayout::Portrait);
        m_fix.End();
    }

    void printCommandsInTheBrowser()
    {
        QVERIFY(ShowPage());
        QVERIFY(Enabled(Cmd::FilePrint));
        QVERIFY(Enabled(Cmd::FilePrintPreview));
    }

    // The print dialog's printer carries the Print Setup orientation; confirmed, the page is printed
    // (here into a PDF file).
    void printFromPrintSetup()
    {
        QVERIFY(ShowPage());
        const QString strPdf = m_fix.Path(QStringLiteral("page.pdf"));
        QPageLayout::Orientation nSeen = QPageLayout::Portrait;
        // Queued first because the dialog opens and closes within Execute(); the locals captured
        // by reference are still alive then.
        m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
            auto *pPrint = qobject_cast<QPrintDialog *>(pDlg);
            // Another kind of dialog is turned away, which leaves nSeen at portrait and fails the
            // comparison below.
            if (!pPrint)
                return int(QDialog::Rejected);
            nSeen = pPrint->printer()->pageLayout().orientation();
            pPrint->printer()->setOutputFormat(QPrinter::PdfFormat);
            pPrint->printer()->setOutputFileName(strPdf);
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FilePrint));
        QCOMPARE(m_fix.Prompts().Dialogs().size(), 1);
        QCOMPARE(nSeen, QPageLayout::Landscape);
        // Read without waiting: the command must not return before the file is written.
        const QByteArray pdf = CProgramFixture::ReadFile(strPdf);
        QVERIFY2(pdf.startsWith("%PDF"), pdf.left(20).constData());
        QVERIFY(Enabled(Cmd::FilePrint));
    }

    // Print Preview shows the page's pages on a printer with the Print Setup orientation.
    void previewFromPrintSetup()
    {
        QVERIFY(ShowPage());
        QPageLayout::Orientation nSeen = QPageLayout::Portrait;
        int nPages = 0;
        m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
            auto *pPreview = qobject_cast<QPrintPreviewDialog *>(pDlg);
            if (!pPreview)
                return int(QDialog::Rejected);
            nSeen = pPreview->printer()->pageLayout().orientation();
            auto *pWidget = pPreview->findChild<QPrintPreviewWidget *>();
            // The spy must exist before show(), since showing the dialog is what sets off
            // paintRequested.
            QSignalSpy spyPainted(pPreview, &QPrintPreviewDialog::paintRequested);
            pPreview->show();
            const bool bPainted =
                QTest::qWaitFor([&]() { return !spyPainted.isEmpty() && pWidget->pageCount() > 0; }, 30000);
            // A result of -1 means the preview was not painted in time, 0 that no preview dialog
            // was handled.
            nPages = bPainted ? pWidget->pageCount() : -1;
            pPreview->hide();
            return int(QDialog::Rejected);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FilePrintPreview));
        QCOMPARE(nSeen, QPageLayout::Landscape);
        // The two printed words fit on a single sheet.
        QCOMPARE(nPages, 1);
    }
};

TARNBECK_GUI_TEST_MAIN(TestBrowserPrint)
#include "tst_browserprint.moc"
