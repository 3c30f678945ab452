/*
 * Shows the built-in help pages in a single window, which ShowTopic creates on demand, reuses
 * while it is open and brings to the front.
 */
#include "app/ui/HelpWnd.h"
#include "app/frame/MDIFrameWnd.h"
#include "app/frame/CommandIcons.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QUrl>

namespace {
// Closing the window deletes it, and the QPointer then turns null, so the next ShowTopic builds a
// new one.
QPointer<CHelpWnd> g_pHelp;
}

CHelpWnd::CHelpWnd(QWidget *pParent) : QTextBrowser(pParent)
{
    // A window of its own, owned by the main window so that it goes with it.
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("CHelpWnd"));
    setWindowTitle(QStringLiteral("Tarnbeck Help"));
    setWindowIcon(CommandIcons::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(false);
    setSearchPaths({QStringLiteral(":/help")});
    resize(640, 520);
}

CHelpWnd *CHelpWnd::Current()
{
    return g_pHelp;
}

CHelpWnd *CHelpWnd::ShowTopic(int nContextId)
{
    if (!g_pHelp)
        g_pHelp = new CHelpWnd(CMDIFrameWnd::Get());
    const QString strTopic = QStringLiteral("%1.html").arg(nContextId);
    // Id 128 shows 128.html if that page exists; 0 or an id without a page shows index.html.
    const bool bHasTopic = nContextId != 0 && QFile::exists(QStringLiteral(":/help/") + strTopic);
    g_pHelp->setSource(QUrl(QStringLiteral("qrc:/help/") + (bHasTopic ? strTopic : QStringLiteral("index.html"))));
    g_pHelp->show();
    g_pHelp->raise();
    g_pHelp->activateWindow();
    return g_pHelp;
}
