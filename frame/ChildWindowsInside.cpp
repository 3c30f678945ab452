/*
 * Watches an MDI area and its viewport for events that change the room for subwindows, and answers
 * each burst of them with one pass over the frames, run from the event loop.
 */
#include "frame/ChildWindowsInside.h"
#include "frame/MDIChildWnd.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>

CChildWindowsInside::CChildWindowsInside(QMdiArea *pArea)
    : QObject(pArea), m_pArea(pArea), m_pViewport(pArea->viewport())
{
    pArea->installEventFilter(this);
    m_pViewport->installEventFilter(this);
}

bool CChildWindowsInside::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    const bool bArea = pWatched == m_pArea && pEvent->type() == QEvent::Show;
    const bool bViewport = pWatched == m_pViewport && pEvent->type() == QEvent::Resize;
    // The area places the windows shown before it after its own show; the check comes after that.
    if ((bArea || bViewport) && !m_bPending) {
        // Several events can arrive before the timer fires; the flag folds them into one pass.
        m_bPending = true;
        QTimer::singleShot(0, this, &CChildWindowsInside::KeepInside);
    }
    return false;
}

void CChildWindowsInside::KeepInside()
{
    // Cleared before the walk, so a resize caused by the moves themselves can schedule another
    // pass.
    m_bPending = false;
    for (QMdiSubWindow *pWindow : m_pArea->subWindowList())
        if (auto *pFrame = qobject_cast<CMDIChildWnd *>(pWindow))
            pFrame->KeepInsideArea();
}
