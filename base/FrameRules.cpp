/*
 * Computes docking sides, window rectangles and show states from plain values, so callers apply
 * the results to the real windows themselves. The functions keep no state and can be called in any
 * order. Stored input is checked rather than believed: unknown sides, unusable show states and
 * rectangles off every screen are replaced by workable ones.
 */
#include "base/FrameRules.h"

#include <QSize>

namespace FrameRules {

int DockSideFor(const QRect &rcBar, const QRect &rcFrameClient)
{
    const int nWidth = rcFrameClient.width();
    const int nHeight = rcFrameClient.height();
    // With a client area of 1000 by 800, a bar at left 600 docks right; one at left 20, top 500
    // starts as left and is then turned to bottom. The top side is not produced here.
    int nSide = rcBar.left() > nWidth / 2 ? DockRight : DockLeft;
    if (rcBar.top() >= nHeight / 2 && rcBar.left() <= 40)
        nSide = DockBottom;
    return nSide;
}

int ValidDockSide(int nSide, int nDefault)
{
    // The range test relies on the four dock site numbers being consecutive, with DockTop lowest
    // and DockBottom highest.
    return (nSide >= DockTop && nSide <= DockBottom) ? nSide : nDefault;
}

CDockKeys ProjectBarKeys()
{
    return {QStringLiteral("TreeBar"), DockLeft};
}

CDockKeys ListBarKeys()
{
    return {QStringLiteral("ListBar"), DockBottom};
}

QList<QRect> TileRects(const QRect &rcArea, int nCount, bool bHorizontal)
{
    QList<QRect> list;
    if (nCount <= 0)
        return list;
    const int nTotal = bHorizontal ? rcArea.height() : rcArea.width();
    const int nStep = nTotal / nCount;
    for (int i = 0; i < nCount; ++i) {
        const int nStart = i * nStep;
        // Widths of 100 split in three give 33, 33 and 34, so no strip of the area stays
        // uncovered.
        const int nSize = (i == nCount - 1) ? nTotal - nStart : nStep;
        if (bHorizontal)
            list.append(QRect(rcArea.left(), rcArea.top() + nStart, rcArea.width(), nSize));
        else
            list.append(QRect(rcArea.left() + nStart, rcArea.top(), nSize, rcArea.height()));
    }
    return list;
}

QList<QRect> IconRects(const QRect &rcArea, const QList<QSize> &sizes)
{
    QList<QRect> list;
    int nX = rcArea.left();
    // QRect::bottom() is top + height - 1, hence the + 1 for the edge itself; the same holds for
    // right() below.
    int nRowBottom = rcArea.bottom() + 1;
    int nRowHeight = 0;
    for (const QSize &size : sizes) {
        // The first test keeps an icon wider than the area from opening a new row when its row is
        // still empty.
        if (nX > rcArea.left() && nX + size.width() > rcArea.right() + 1) {
            nX = rcArea.left();
            nRowBottom -= nRowHeight;
            nRowHeight = 0;
        }
        list.append(QRect(QPoint(nX, nRowBottom - size.height()), size));
        nX += size.width();
        nRowHeight = qMax(nRowHeight, size.height());
    }
    return list;
}

QRect ClampRect(const QRect &rc, const QRect &rcArea, const QSize &minSize)
{
    QRect out = rc;
    // The minimum gives way to a smaller area, which keeps qBound's lower limit from exceeding its
    // upper one. Sizes must be settled before the moves below, whose limits depend on the final
    // width and height.
    out.setWidth(qBound(qMin(minSize.width(), rcArea.width()), rc.width(), rcArea.width()));
    out.setHeight(qBound(qMin(minSize.height(), rcArea.height()), rc.height(), rcArea.height()));
    out.moveLeft(qBound(rcArea.left(), rc.left(), rcArea.right() + 1 - out.width()));
    out.moveTop(qBound(rcArea.top(), rc.top(), rcArea.bottom() + 1 - out.height()));
    return out;
}

QRect PlaceMainWindow(const QRect &rc, const QList<QRect> &screens, const QSize &minSize)
{
    if (screens.isEmpty())
        return rc;
    const QPoint ptTitle(rc.left() + rc.width() / 2, rc.top());
    int nBest = 0;
    qint64 nBestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        // The rectangle is returned untouched even if other parts of it hang off the screen.
        if (screens[i].contains(ptTitle))
            return rc;
        const QRect rcCommon = screens[i].intersected(rc);
        const qint64 nArea = qint64(rcCommon.width()) * rcCommon.height();
        // Screens that do not overlap give an area of 0 and never win, so index 0 stands when none
        // does. On equal areas the earlier screen is kept.
        if (nArea > nBestArea) {
            nBestArea = nArea;
            nBest = i;
        }
    }
    return ClampRect(rc, screens[nBest], minSize);
}

QList<QRect> CascadeRects(const QRect &rcArea, int nCount, int nStep)
{
    QList<QRect> rects;
    if (nCount <= 0 || nStep <= 0)
        return rects;
    const QSize minSize(rcArea.width() * 2 / 3, rcArea.height() * 2 / 3);
    // The number of places before the cascade starts again.
    const int nPlaces =
        1 + qMax(0, qMin((rcArea.width() - minSize.width()) / nStep, (rcArea.height() - minSize.height()) / nStep));
    // An area of 900 by 600 with step 30 has a minimum of 600 by 400 and 7 places. Three windows
    // shift by 60 and measure 840 by 540; ten shift by 180 and measure 720 by 420, the eighth
    // starting again at the top-left.
    const int nShift = (qMin(nCount, nPlaces) - 1) * nStep;
    const QSize size(qMax(minSize.width(), rcArea.width() - nShift), qMax(minSize.height(), rcArea.height() - nShift));
    for (int i = 0; i < nCount; ++i) {
        const int nOffset = (i % nPlaces) * nStep;
        rects.append(QRect(rcArea.topLeft() + QPoint(nOffset, nOffset), size));
    }
    return rects;
}

int MainWindowShowState(bool bStored, const CWindowPlacement &wp, int nStartShow)
{
    if (!bStored)
        return nStartShow;
    // Any start state other than normal, maximised included, ends minimised.
    if (nStartShow != CWindowPlacement::ShowNormal)
        return CWindowPlacement::ShowMinimized;
    if (wp.m_nShowCmd == CWindowPlacement::Hide || wp.m_nShowCmd > CWindowPlacement::ShowMaximized)
        return CWindowPlacement::ShowNormal;
    return int(wp.m_nShowCmd);
}

// Sources are tried in order: the pending placement, the window's own state n, then the stored
// placement. A pending text that fails to parse does not fall through to the other two.
CChildShowing ChildFrameShowing(int n, const QString &strPending, const QString &strStored, int nRequested)
{
    CChildShowing showing;
    const bool bOwnStateOdd = n < 0 || n > 3;
    // A stored placement is applied with its own show state, made normal where it cannot stand.
    const auto takeStored = [&](const QString &strText) {
        CWindowPlacement wp;
        if (!CWindowPlacement::Parse(strText, &wp))
            return false;
        if (bOwnStateOdd || wp.m_nShowCmd > 3)
            wp.m_nShowCmd = CWindowPlacement::ShowNormal;
        showing.m_bApply = true;
        showing.m_wp = wp;
        showing.m_nShow = int(wp.m_nShowCmd);
        return true;
    };
    if (!strPending.isEmpty()) {
        if (!takeStored(strPending))
            showing.m_nShow = nRequested;
    } else if (n > 0) {
        showing.m_nShow = n;
    } else if (!takeStored(strStored)) {
        showing.m_nShow = bOwnStateOdd ? int(CWindowPlacement::ShowNormal) : n;
    }
    // The child activation that ends every case: a requested state wins; without one the window
    // keeps the state it was given, and an editor window is never left hidden.
    if (nRequested >= 0)
        showing.m_nShow = nRequested;
    else if (showing.m_nShow <= 0)
        showing.m_nShow = CWindowPlacement::ShowNormal;
    // A request overrides m_nShow alone; m_wp keeps the show state it was read with, so the two
    // can differ.
    return showing;
}

} // namespace FrameRules
