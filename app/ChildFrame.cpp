#include "app/ChildFrame.h"
#include "base/ProfileStore.h"
#include "base/FrameRules.h"
#include "app/TarnbeckApp.h"

#include <QMdiArea>

CChildFrame::CChildFrame(QWidget *pParent) : CMDIChildWnd(pParent) {}

CWindowPlacement CChildFrame::ReadPlacement(CMDIChildWnd *pFrame)
{
    CWindowPlacement wp;
    wp.m_nShowCmd = unsigned(pFrame->ShowState());
    wp.SetNormalRect(pFrame->NormalGeometry());
    return wp;
}

void CChildFrame::ApplyPlacement(CMDIChildWnd *pFrame, const CWindowPlacement &wp)
{
    // Keep the window reachable inside the MDI area, whatever the stored numbers say (a window
    // placed before the area has its size is brought inside once it has).
    const QRect rc = pFrame->InsideArea(wp.NormalRect());
    if (rc.isValid())
        pFrame->SetNormalGeometry(rc);
}

int CChildFrame::OwnShowState() const
{
    // A window that has not been shown yet reports the state it would open in: maximised when the
    // active window is maximised, else normal.
    if (!testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        QMdiSubWindow *pActive = mdiArea() ? mdiArea()->activeSubWindow() : nullptr;
        return (pActive && pActive != this && pActive->isMaximized()) ? CWindowPlacement::ShowMaximized
                                                                      : CWindowPlacement::ShowNormal;
    }
    return ShowState();
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    const QString strPending = AppState() ? AppState()->GetPendingPlacement() : QString();
    const FrameRules::CChildShowing showing = FrameRules::ChildFrameShowing(
        OwnShowState(), strPending, GetProfileString(QStringLiteral("Settings"), QStringLiteral("QVTypeWindowPos")),
        nCmdShow);
    if (showing.m_bApply)
        ApplyPlacement(this, showing.m_wp);
    CMDIChildWnd::ActivateFrame(showing.m_nShow);
}

void CChildFrame::OnFrameClosing()
{
    CWindowPlacement wp = ReadPlacement(this);
    wp.m_nFlags = isMaximized() ? CWindowPlacement::RestoreToMaximized : 0;
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("QVTypeWindowPos"), wp.Format());
}
