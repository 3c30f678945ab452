// Printing of the shown page: one print dialog, or the print preview, from the program's printer
// settings.
#include "browser/engine/BrowserView.h"

#include <QEventLoop>
#include <QPointer>
#include <QPrinter>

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
    m_host.PrintWithDialog(printer, title(), this, [this, &printer]() { PrintAndWait(printer); });
}

void CBrowserView::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    m_host.PrintPreview(printer, title(), this, [this, &printer]() { PrintAndWait(printer); });
}
