/*
 * Keeps one printer object for the whole program, made on first use; Run lets the user edit it in
 * place, and CopySettings carries its settings to another printer.
 */
#include "app/frame/PrintSetup.h"
#include "app/frame/Prompt.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

namespace PrintSetup {

QPrinter *Printer()
{
    // Printer settings must go before the application object does.
    static QPrinter *pPrinter = nullptr;
    if (!pPrinter) {
        pPrinter = new QPrinter(QPrinter::HighResolution);
        pPrinter->setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete pPrinter;
            // Reset along with the delete, so a later call does not return a dangling pointer.
            pPrinter = nullptr;
        });
    }
    return pPrinter;
}

void CopySettings(const QPrinter &from, QPrinter &to)
{
    // An output file wins over a printer name; with neither, the target keeps its own destination.
    if (!from.outputFileName().isEmpty())
        to.setOutputFileName(from.outputFileName());
    else if (!from.printerName().isEmpty())
        to.setPrinterName(from.printerName());
    to.setPageLayout(from.pageLayout());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
}

void Run()
{
    QPageSetupDialog dlg(Printer(), CPrompt::Parent());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    CPrompt::Exec(dlg);
}

} // namespace PrintSetup
