/*
 * Keeps one high-resolution printer object for the whole program, so that choices made in the
 * setup dialog carry over to later prints.
 */
#include "app/ui/PrintSetup.h"
#include "app/frame/Prompt.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace PrintSetup {

QPrinter *Printer()
{
    // Printer settings must go before the application object does.
    static QPrinter *pPrinter = nullptr;
    if (!pPrinter) {
        pPrinter = new QPrinter(QPrinter::HighResolution);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete pPrinter;
            pPrinter = nullptr;
        });
    }
    return pPrinter;
}

void Run()
{
    // The dialog works on the shared printer itself, so nothing has to be copied back afterwards.
    QPageSetupDialog dlg(Printer(), CPrompt::Parent());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    CPrompt::Exec(dlg);
}

} // namespace PrintSetup
