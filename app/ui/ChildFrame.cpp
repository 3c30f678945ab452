/*
 * Gives a child window its starting position and show state, and stores them again when it closes.
 * ActivateFrame tries the application's pending placement first, then the window's own current
 * state, then the stored profile entry, and ApplyPlacement fits the chosen rectangle into the MDI
 * area before the base class shows the window. OnFrameClosing writes the entry that later windows
 * read.
 */
#include "app/ui/ChildFrame.h"
#include "app/core/ProfileStore.h"
#include "app/ui/TarnbeckApp.h"

#include <QMdiArea>

CChildFrame::CChildFrame(QWidget *pParent) : CMDIChildWnd(pParent)
{
}

CWindowPlacement CChildFrame::ReadPlacement(CMDIChildWnd *pFrame)
{
    CWindowPlacement wp;
    wp.m_nShowCmd = unsigned(pFrame->ShowState());
    wp.SetNormalRect(pFrame->NormalGeometry());
    return wp;
}

void CChildFrame::ApplyPlacement(CMDIChildWnd *pFrame, const CWindowPlacement &wp)
{
    QRect rc = wp.NormalRect();
    // Keep the window reachable inside the MDI area, whatever the stored numbers say.
    if (QMdiArea *pArea = pFrame->mdiArea()) {
        const QRect area = pArea->viewport()->rect();
        if (area.width() > 50 && area.height() > 50) {
            // Size is bounded before position, because the position limits use the bounded size:
            // with an area 800 wide, a stored left of 900 and width of 300 gives left 500.
            rc.setWidth(qBound(100, rc.width(), area.width()));
            rc.setHeight(qBound(60, rc.height(), area.height()));
            rc.moveLeft(qBound(0, rc.left(), area.width() - rc.width()));
            rc.moveTop(qBound(0, rc.top(), area.height() - rc.height()));
        }
    }
    if (rc.isValid())
        pFrame->SetNormalGeometry(rc);
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    const int n = ShowState() == 0 && !isVisible() ? -1 : ShowState();
    const QString strPending = TheApp() ? TheApp()->m_strPendingPlacement : QString();
    CWindowPlacement wp;
    if (!strPending.isEmpty()) {
        if (!CWindowPlacement::Parse(strPending, &wp)) {
            CMDIChildWnd::ActivateFrame(nCmdShow);
            return;
        }
        if (wp.m_nShowCmd > 3)
            wp.m_nShowCmd = 1;
        ApplyPlacement(this, wp);
        CMDIChildWnd::ActivateFrame(int(wp.m_nShowCmd));
        return;
    }
    if (n > 0) {
        CMDIChildWnd::ActivateFrame(nCmdShow);
        return;
    }
    if (CWindowPlacement::Parse(GetProfileString(QStringLiteral("Settings"), QStringLiteral("QVTypeWindowPos")), &wp)) {
        // A window not yet shown (n is -1) takes only the stored rectangle and opens as normal,
        // even if the last one was closed maximized.
        if (n < 0 || wp.m_nShowCmd > 3)
            wp.m_nShowCmd = 1;
        ApplyPlacement(this, wp);
        CMDIChildWnd::ActivateFrame(int(wp.m_nShowCmd));
        return;
    }
    CMDIChildWnd::ActivateFrame(n >= 0 && n <= 3 ? n : 1);
}

void CChildFrame::OnFrameClosing()
{
    CWindowPlacement wp = ReadPlacement(this);
    wp.m_nFlags = isMaximized() ? CWindowPlacement::RestoreToMaximized : 0;
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("QVTypeWindowPos"), wp.Format());
}
