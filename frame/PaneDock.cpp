/*
 * Keeps no dock pointers of its own: each call looks among the main window's direct children, with
 * the object name as the key. Show builds and places a dock only when that lookup fails; otherwise
 * the title, area and fnMake go unused.
 */
#include "frame/PaneDock.h"
#include "frame/MDIFrameWnd.h"

#include <QDockWidget>

namespace {
// The List bar's dock, beside which a pane first docks.
const QString kListBarName = QStringLiteral("59400");
} // namespace

QDockWidget *PaneDock::Find(const QString &strName)
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    return pMain ? pMain->findChild<QDockWidget *>(strName, Qt::FindDirectChildrenOnly) : nullptr;
}

QDockWidget *PaneDock::Show(const QString &strName, const QString &strTitle, int nFallbackArea,
                            const std::function<QWidget *(QWidget *)> &fnMake)
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return nullptr;
    auto *pDock = Find(strName);
    if (!pDock) {
        pDock = new QDockWidget(strTitle, pMain);
        // Find and restoreDockWidget both go by this name, so it has to be set before the dock is
        // restored or looked up again.
        pDock->setObjectName(strName);
        pDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
        pDock->setWidget(fnMake(pDock));
        auto *pListBar = pMain->findChild<QDockWidget *>(kListBarName, Qt::FindDirectChildrenOnly);
        if (pListBar && !pListBar->isFloating() && pMain->dockWidgetArea(pListBar) != Qt::NoDockWidgetArea) {
            pMain->addDockWidget(pMain->dockWidgetArea(pListBar), pDock);
            pMain->splitDockWidget(pListBar, pDock, Qt::Vertical);
        } else {
            pMain->addDockWidget(Qt::DockWidgetArea(nFallbackArea), pDock);
        }
        // Where the bar layout kept it last time, when it did.
        pMain->restoreDockWidget(pDock);
    }
    pDock->show();
    // Where the dock shares a tab group, show alone could leave it behind another tab.
    pDock->raise();
    return pDock;
}
