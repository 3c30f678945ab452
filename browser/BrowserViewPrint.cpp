// Printing of the shown page: one print dialog, or the print preview, from the program's printer
// settings.
#include "app/frame/PrintSetup.h"
#include "app/frame/Prompt.h"
#include "browser/BrowserView.h"

#include <QEventLoop>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

void CBrowserView::ConfigurePrinter(QPrinter &printer) const
{
    PrintSetup::CopySettings(*PrintSetup::Printer(), printer);
    printer.setDocName(title());
}

bool CBrowserView::PrintAndWait(QPrinter &printer)
{
    // The engine lays the page out and prints it in the background; the printer must live until it
    // says it has finished. A second request meanwhile would be dropped without an answer.
    if (m_bPrinting)
        return false;
    m_bPrinting = true;
    QPointer<CBrowserView> pThis(this);
    QEventLoop loop;
    bool bDone = false;
    bool bOk = false;
    connect(this, &QWebEngineView::printFinished, &loop, [&](bool bSuccess) {
        bOk = bSuccess;
        bDone = true;
        loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    print(&printer);
    if (!bDone)
        loop.exec();
    if (pThis)
        m_bPrinting = false;
    return bOk;
}

void CBrowserView::PrintPage()
{
    QPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer);
    QPrintDialog dlg(&printer, this);
    // Printing starts only when the user confirms the dialog.
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    PrintAndWait(printer);
}

void CBrowserView::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer);
    QPrintPreviewDialog dlg(&printer, this);
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *pPrinter) { PrintAndWait(*pPrinter); });
    CPrompt::Exec(dlg);
}
