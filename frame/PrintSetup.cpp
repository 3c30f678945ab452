/*
 * One QPrinter, made on first use, is the store of settings. Print and preview copy it into the
 * caller's printer first, so what the print dialog changes stays there, while Run edits the shared
 * one directly.
 */
#include "frame/PrintSetup.h"
#include "frame/Prompt.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintSetup {

QPrinter *Printer()
{
    // Printer settings must go before the application object does.
    static QPrinter *pPrinter = nullptr;
    if (!pPrinter) {
        pPrinter = new QPrinter(QPrinter::HighResolution);
        pPrinter->setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
        // Needs the application object, so the first call must come after it is made. Clearing the
        // pointer keeps a later call from returning a deleted printer.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete pPrinter;
            pPrinter = nullptr;
        });
    }
    return pPrinter;
}

void CopySettings(const QPrinter &from, QPrinter &to)
{
    // A file name wins over a printer name; with neither set, the target keeps its own
    // destination.
    if (!from.outputFileName().isEmpty())
        to.setOutputFileName(from.outputFileName());
    else if (!from.printerName().isEmpty())
        to.setPrinterName(from.printerName());
    to.setPageLayout(from.pageLayout());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
}

namespace {
void StartFromSettings(QPrinter &printer, const QString &strDocName)
{
    CopySettings(*Printer(), printer);
    printer.setDocName(strDocName);
}
} // namespace

void PrintWithDialog(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                     const std::function<void()> &fnPrint)
{
    StartFromSettings(printer, strDocName);
    QPrintDialog dlg(&printer, pParent);
    if (CPrompt::Exec(dlg) == QDialog::Accepted)
        fnPrint();
}

void PrintPreview(QPrinter &printer, const QString &strDocName, QWidget *pParent, const std::function<void()> &fnPrint)
{
    StartFromSettings(printer, strDocName);
    QPrintPreviewDialog dlg(&printer, pParent);
    // The printer handed over is ignored, so fnPrint must already draw on the one passed in.
    // Holding fnPrint by reference works because dlg ends before this function returns.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&fnPrint](QPrinter *) { fnPrint(); });
    CPrompt::Exec(dlg);
}

void Run()
{
    QPageSetupDialog dlg(Printer(), CPrompt::Parent());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    CPrompt::Exec(dlg);
}

} // namespace PrintSetup
