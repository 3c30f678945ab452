/*
 * Shows help pages from the Qt resources in a single window. ShowTopic() creates and places the
 * window when there is none, chooses the page and brings the window to the front. Closing deletes
 * it, and the next call builds a new one.
 */
#include "app/HelpWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/CommandIcons.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace {
// The window is deleted on closing or along with its parent; QPointer then turns null by itself,
// which ShowTopic() and Current() rely on.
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

void CHelpWnd::CentreOnOwner()
{
    // On the main window when it shows, else on the screen; never beyond the screen's edges.
    const QWidget *pOwner = parentWidget();
    const QRect rcScreen = (pOwner ? pOwner->screen() : screen())->availableGeometry();
    const QRect rcOwner = pOwner && pOwner->isVisible() ? pOwner->frameGeometry() : rcScreen;
    // The size is cut to the screen first; otherwise the upper limits below could fall under the
    // lower ones.
    QRect rc(QPoint(), size().boundedTo(rcScreen.size()));
    rc.moveCenter(rcOwner.center());
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919 a window 640
    // wide can start at 1280 at most.
    rc.moveLeft(qBound(rcScreen.left(), rc.left(), rcScreen.right() - rc.width() + 1));
    rc.moveTop(qBound(rcScreen.top(), rc.top(), rcScreen.bottom() - rc.height() + 1));
    setGeometry(rc);
}

void CHelpWnd::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(pEvent);
}

CHelpWnd *CHelpWnd::Current()
{
    return g_pHelp;
}

CHelpWnd *CHelpWnd::ShowTopic(int nContextId)
{
    if (!g_pHelp) {
        g_pHelp = new CHelpWnd(CMDIFrameWnd::Get());
        g_pHelp->CentreOnOwner();
    }
    const QString strTopic = QStringLiteral("%1.html").arg(nContextId);
    // Id 42 looks for "42.html"; 0 or an id without a page gives index.html. QFile takes the
    // resource path as ":/", QUrl as "qrc:/".
    const bool bHasTopic = nContextId != 0 && QFile::exists(QStringLiteral(":/help/") + strTopic);
    g_pHelp->setSource(QUrl(QStringLiteral("qrc:/help/") + (bHasTopic ? strTopic : QStringLiteral("index.html"))));
    g_pHelp->show();
    g_pHelp->raise();
    g_pHelp->activateWindow();
    return g_pHelp;
}
