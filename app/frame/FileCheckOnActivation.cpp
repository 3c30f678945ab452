/*
 * Has the active document check its file on disk when the user comes back to the main window or
 * switches to another child window. Both events go through Request, which queues a single Run on
 * the event loop.
 */
#include "app/frame/FileCheckOnActivation.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/MDIFrameWnd.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>

CFileCheckOnActivation::CFileCheckOnActivation(CMDIFrameWnd *pFrame) : QObject(pFrame), m_pFrame(pFrame)
{
    pFrame->installEventFilter(this);
    connect(pFrame->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *pWindow) {
        if (pWindow)
            Request();
    });
}

bool CFileCheckOnActivation::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pFrame && pEvent->type() == QEvent::ActivationChange && m_pFrame->isActiveWindow())
        Request();
    return QObject::eventFilter(pWatched, pEvent);
}

void CFileCheckOnActivation::Request()
{
    // Returning to the program can raise both events at once; the flag folds them into one check.
    if (m_bQueued)
        return;
    m_bQueued = true;
    QMetaObject::invokeMethod(this, &CFileCheckOnActivation::Run, Qt::QueuedConnection);
}

void CFileCheckOnActivation::Run()
{
    // Cleared before the check, so that an activation during it can queue another.
    m_bQueued = false;
    if (!m_pFrame->isActiveWindow() || QApplication::activeModalWidget())
        return;
    CMDIChildWnd *pChild = m_pFrame->MDIGetActive();
    if (CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr)
        pDoc->CheckFileOnDisk();
}
