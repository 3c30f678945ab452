#pragma once
// A pane of the main window's status bar that is made the first time it is needed and found again by
// its object name. The pane class takes its parent in its constructor, names itself and has
// UpdateForActiveWindow(), which runs once each window activation is through.
#include "frame/MDIFrameWnd.h"

#include <QMdiArea>
#include <QStatusBar>

namespace StatusPane {
template <class TPane> TPane *Find(const char *pszName)
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    return pMain ? pMain->statusBar()->findChild<TPane *>(QLatin1String(pszName)) : nullptr;
}

template <class TPane> TPane *Ensure(const char *pszName)
{
    if (TPane *pPane = Find<TPane>(pszName))
        return pPane;
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return nullptr;
    auto *pPane = new TPane(pMain->statusBar());
    pPane->hide();
    pMain->statusBar()->insertPermanentWidget(0, pPane);
    QObject::connect(pMain->MdiArea(), &QMdiArea::subWindowActivated, pPane, &TPane::UpdateForActiveWindow,
                     Qt::QueuedConnection);
    return pPane;
}
} // namespace StatusPane
