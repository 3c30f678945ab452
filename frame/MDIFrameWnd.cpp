/*
 * Builds the main window around its MDI area and routes activation, drops and status text between
 * that area and the rest of the program. The newest frame registers itself for Get(). Questions
 * about the active child or view are answered from the area each time, so no copy of that state
 * has to be kept in step. A drop goes one of two ways: a program item to OpenDroppedItem(),
 * desktop files to the application object.
 */
#include "frame/MDIFrameWnd.h"
#include "base/ItemDrag.h"
#include "frame/ChildWindowsInside.h"
#include "frame/FileCheckOnActivation.h"
#include "frame/MDIChildWnd.h"
#include "frame/TabbedDocuments.h"
#include "frame/WinApp.h"

#include <QStatusBar>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <QMdiArea>

namespace {
CMDIFrameWnd *g_pMainFrame = nullptr;
}

CMDIFrameWnd::CMDIFrameWnd(QWidget *pParent) : QMainWindow(pParent), m_pMdiArea(new QMdiArea(this))
{
    // Set before the helpers are made, so that Get() already returns this window while they are
    // being constructed.
    g_pMainFrame = this;
    setCentralWidget(m_pMdiArea);
    new CChildWindowsInside(m_pMdiArea);
    m_pTabs = new CTabbedDocuments(m_pMdiArea);
    m_pTabs->Apply();
    setAcceptDrops(true);
    // Owned by the frame as its QObject parent. Its constructor connects to MdiArea(), so the area
    // must exist by now.
    new CFileCheckOnActivation(this);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMDIFrameWnd::PassOnHiddenActivation);
}

void CMDIFrameWnd::PassOnHiddenActivation(QMdiSubWindow *pWindow)
{
    auto *pHidden = qobject_cast<CMDIChildWnd *>(pWindow);
    if (!pHidden || !pHidden->IsKeptHidden())
        return;
    // The area does so when it is first shown, and when Ctrl+Tab or the next-window step lands on
    // the hidden window.
    const QList<QMdiSubWindow *> history = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The history ends with the window activated last, so the walk runs backwards. With A, B and
    // then the hidden H in the history, H is skipped and B is activated. That activation enters
    // this slot again with B and returns at the first test.
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        auto *pFrame = qobject_cast<CMDIChildWnd *>(*it);
        if (pFrame && pFrame != pHidden && !pFrame->IsKeptHidden() && !pFrame->isHidden()) {
            m_pMdiArea->setActiveSubWindow(pFrame);
            return;
        }
    }
    // This signals a null window, which also returns at the first test, so the slot cannot loop.
    m_pMdiArea->setActiveSubWindow(nullptr);
}

namespace {
QStringList DroppedFiles(const QMimeData *pData)
{
    QStringList list;
    if (!pData || !pData->hasUrls())
        return list;
    // Web addresses in a mixed drop are skipped and the local files are kept.
    for (const QUrl &url : pData->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            list << url.toLocalFile();
    return list;
}
} // namespace

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent *pEvent)
{
    const QMimeData *pMime = pEvent->mimeData();
    // The two kinds are kept apart: an item drag that names no single item is refused, even if it
    // also carries file addresses. dropEvent() makes the same choice.
    if (ItemDrag::IsItemDrag(pMime) ? !ItemDrag::DraggedItem(pMime).isEmpty() : !DroppedFiles(pMime).isEmpty())
        pEvent->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent *pEvent)
{
    const QMimeData *pMime = pEvent->mimeData();
    if (ItemDrag::IsItemDrag(pMime)) {
        // Rows of the List bar or a tree item: only the one item the drag is about.
        const QString strItem = ItemDrag::DraggedItem(pMime);
        if (strItem.isEmpty())
            return;
        pEvent->acceptProposedAction();
        OpenDroppedItem(strItem);
        return;
    }
    const QStringList listFiles = DroppedFiles(pMime);
    if (listFiles.isEmpty() || !CWinApp::Get())
        return;
    pEvent->acceptProposedAction();
    for (const QString &strPath : listFiles)
        CWinApp::Get()->OpenDocumentFile(strPath);
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    // The area hides its windows while the frame goes, and says so; nothing of the frame is left to hear it.
    m_pMdiArea->disconnect(this);
    // A frame made later may have taken over the pointer; destroying this one must then leave it
    // alone.
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

CMDIFrameWnd *CMDIFrameWnd::Get()
{
    return g_pMainFrame;
}

CMDIChildWnd *CMDIFrameWnd::MDIGetActive() const
{
    // Null when no window is active, and also when the active one is not a CMDIChildWnd.
    return qobject_cast<CMDIChildWnd *>(m_pMdiArea->activeSubWindow());
}

QList<CMDIChildWnd *> CMDIFrameWnd::ChildFrames() const
{
    QList<CMDIChildWnd *> list;
    for (QMdiSubWindow *p : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto *pFrame = qobject_cast<CMDIChildWnd *>(p))
            list.append(pFrame);
    return list;
}

void CMDIFrameWnd::MDINext()
{
    m_pMdiArea->activateNextSubWindow();
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd *pFrame)
{
    if (pFrame->IsKeptHidden())
        return;
    if (pFrame->isHidden() && !pFrame->isMinimized())
        pFrame->show();
    m_pMdiArea->setActiveSubWindow(pFrame);
}

CView *CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd *pChild = MDIGetActive();
    return pChild ? pChild->GetActiveView() : nullptr;
}

void CMDIFrameWnd::ShowStatusText(const QString &strText)
{
    // No timeout is given, so the text stays until another message replaces it or it is cleared.
    statusBar()->showMessage(strText);
}

QString CMDIFrameWnd::StatusText() const
{
    return statusBar()->currentMessage();
}

void CMDIFrameWnd::SetCaptionTitle(const QString &strTitle)
{
    setWindowTitle(QStringLiteral("Tarnbeck - %1").arg(strTitle));
}
