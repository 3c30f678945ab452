/*
 * Builds the main window and carries its layout from one run to the next. Create sets up the
 * command chain, the status bar, the docks, one menu bar per window kind and the idle timer, and
 * from then on the activation of a child window picks the menu. At start the caller restores the
 * placement, then the bar layout, and then shows the window, with the show state passed along in
 * the startShow property. closeEvent stores placement and layout before it asks the documents to
 * close.
 */
#include "app/ui/MainFrame.h"
#include "app/core/CommandIds.h"
#include "app/core/PathRules.h"
#include "app/core/ProfileStore.h"
#include "app/core/WindowPlacement.h"
#include "app/frame/CommandRouter.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/View.h"
#include "app/ui/MenuResources.h"
#include "app/ui/SplashWnd.h"
#include "app/ui/TarnbeckApp.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {
const QString kSettings = QStringLiteral("Settings");
}

CMainFrame::CMainFrame()
{
    setWindowTitle(QStringLiteral("Tarnbeck"));
    setObjectName(QStringLiteral("CMainFrame"));
    SetFirstRunGeometry();
}

CMainFrame::~CMainFrame()
{
    // The chain function holds this frame's pointer, so the router must drop it before the frame
    // is gone.
    CCommandRouter::Instance().SetChain(nullptr);
}

void CMainFrame::SetFirstRunGeometry()
{
    // On a 1920 by 1080 screen this gives 1870 by 1030 at left 25 and top 0: centred across, and
    // flush with the top because the 25 taken off cancels the vertical margin.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int nHeight = screen.height() - 50;
    const int nWidth = screen.width() - 50;
    const int nTop = (screen.height() - nHeight) / 2 - 25;
    const int nLeft = (screen.width() - nWidth) / 2;
    setGeometry(screen.left() + nLeft, screen.top() + nTop, nWidth, nHeight);
}

bool CMainFrame::Create(bool bShowSplash)
{
    CCommandRouter::Instance().SetChain([this]() { return CommandChain(); });
    CreateStatusBar();
    CreateDockingBars();
    RegisterFrameCommands();
    for (int nResource : {128, 129, 130, 136, 145}) {
        auto *pBar = new QMenuBar(this);
        MenuResources::BuildMenuBar(nResource, pBar);
        pBar->hide();
        m_mapMenuBars.insert(nResource, pBar);
    }
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [this]() { UpdateMenuForActiveChild(); });
    connect(TheApp(), &CWinApp::recentFilesChanged, this, [this]() {
        for (QMenuBar *pBar : std::as_const(m_mapMenuBars))
            FillRecentFileItems(pBar);
    });
    for (QMenuBar *pBar : std::as_const(m_mapMenuBars))
        FillRecentFileItems(pBar);
    UpdateMenuForActiveChild();
    // Enable rules also run when the program is idle.
    m_pIdleTimer = new QTimer(this);
    // Four times a second, so an enable rule has to be quick.
    m_pIdleTimer->setInterval(250);
    connect(m_pIdleTimer, &QTimer::timeout, this, []() { CCommandRouter::Instance().UpdateAll(); });
    m_pIdleTimer->start();
    if (bShowSplash)
        CSplashWnd::ShowSplashScreen(this);
    return true;
}

void CMainFrame::CreateStatusBar()
{
    m_pStatusText = new QLabel(this);
    statusBar()->addWidget(m_pStatusText, 1);
    for (const char *pszName : {"CAP", "NUM", "SCRL"}) {
        auto *pPane = new QLabel(this);
        pPane->setObjectName(QLatin1String(pszName));
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        statusBar()->addPermanentWidget(pPane);
    }
    statusBar()->setObjectName(QStringLiteral("59393"));
}

void CMainFrame::CreateDockingBars()
{
    m_wndProjectBar = new QDockWidget(QStringLiteral("Project Bar"), this);
    // saveState and restoreState match docks by object name, so a changed name would lose this
    // bar's stored layout.
    m_wndProjectBar->setObjectName(QStringLiteral("59396"));
    m_wndProjectBar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_wndProjectBar->setWidget(new QWidget(m_wndProjectBar));
    addDockWidget(Qt::LeftDockWidgetArea, m_wndProjectBar);
    m_wndListBar = new QDockWidget(QStringLiteral("List Bar"), this);
    m_wndListBar->setObjectName(QStringLiteral("59400"));
    m_wndListBar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_wndListBar->setWidget(new QWidget(m_wndListBar));
    addDockWidget(Qt::LeftDockWidgetArea, m_wndListBar);
}

void CMainFrame::FillRecentFileItems(QMenuBar *pBar)
{
    for (QMenu *pMenu : pBar->findChildren<QMenu *>()) {
        QAction *pPlace = nullptr;
        // actions() returns a copy of the list, so entries can be removed while it is walked. Old
        // entries go by deleteLater, since a click on one opens a file and can bring a refill
        // while its triggered signal is still being handled.
        for (QAction *pAction : pMenu->actions()) {
            if (pAction->property("recentList").toBool())
                pPlace = pAction;
            else if (pAction->property("recentEntry").isValid())
                pAction->deleteLater(), pMenu->removeAction(pAction);
        }
        if (!pPlace)
            continue;
        const QStringList files = TheApp()->RecentFileList().Files();
        // The placeholder stays in the menu as the insertion point and is seen only while the list
        // is empty; inserting before it each time keeps the files in list order.
        pPlace->setVisible(files.isEmpty());
        for (int i = 0; i < files.size(); ++i) {
            auto *pEntry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]), pMenu);
            pEntry->setProperty("recentEntry", i);
            pMenu->insertAction(pPlace, pEntry);
            const QString strPath = files[i];
            connect(pEntry, &QAction::triggered, TheApp(), [strPath]() { TheApp()->OpenDocumentFile(strPath); });
        }
    }
}

CView *CMainFrame::GetActiveView() const
{
    CMDIChildWnd *pChild = MDIGetActive();
    return pChild ? pChild->GetActiveView() : nullptr;
}

QList<CCmdTarget *> CMainFrame::CommandChain() const
{
    QList<CCmdTarget *> chain;
    if (CMDIChildWnd *pChild = MDIGetActive()) {
        if (CView *pView = pChild->GetActiveView()) {
            chain.append(pView);
            if (CDocument *pDoc = pView->GetDocument())
                chain.append(pDoc);
        }
        chain.append(pChild);
    }
    chain.append(const_cast<CMainFrame *>(this));
    if (TheApp())
        chain.append(TheApp());
    return chain;
}

void CMainFrame::UpdateMenuForActiveChild()
{
    CMDIChildWnd *pChild = MDIGetActive();
    // Without a child or its template the menu is 128. m_nCurrentMenu starts at 0, so the first
    // call from Create installs a bar; a resource without a bar leaves the present menu in place.
    const int nResource = (pChild && pChild->GetDocTemplate()) ? pChild->GetDocTemplate()->GetResourceId() : 128;
    if (nResource != m_nCurrentMenu && m_mapMenuBars.contains(nResource)) {
        QMenuBar *pOld = menuWidget() ? qobject_cast<QMenuBar *>(menuWidget()) : nullptr;
        if (pOld)
            pOld->hide();
        // setMenuBar deletes the previous bar, so keep it by taking it out first.
        if (pOld)
            pOld->setParent(this);
        setMenuWidget(nullptr);
        setMenuBar(m_mapMenuBars.value(nResource));
        m_mapMenuBars.value(nResource)->show();
        m_nCurrentMenu = nResource;
    }
    CCommandRouter::Instance().UpdateAll();
}

void CMainFrame::ShowStatusText(const QString &strText)
{
    m_pStatusText->setText(strText);
}

void CMainFrame::RestorePlacement(int nStartShow)
{
    CWindowPlacement wp;
    if (!CWindowPlacement::Parse(GetProfileString(kSettings, QStringLiteral("WindowPos")), &wp)) {
        setProperty("startShow", nStartShow);
        return;
    }
    // Any start state other than 1 opens the window minimized, whatever was stored.
    if (nStartShow != 1)
        wp.m_nShowCmd = 2;
    if (wp.m_nShowCmd > 3)
        wp.m_nShowCmd = 1;
    // Keep the window on the screen that is there now.
    QRect rc = wp.NormalRect();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Size first, as the position limits depend on it. QRect::right() is left plus width minus 1,
    // hence the 1 added back: 1920 pixels from 0 give right 1919, and a window 800 wide may start
    // at 1120 at most.
    rc.setWidth(qBound(200, rc.width(), avail.width()));
    rc.setHeight(qBound(150, rc.height(), avail.height()));
    rc.moveLeft(qBound(avail.left(), rc.left(), avail.right() + 1 - rc.width()));
    rc.moveTop(qBound(avail.top(), rc.top(), avail.bottom() + 1 - rc.height()));
    setGeometry(rc);
    setProperty("startShow", int(wp.m_nShowCmd));
}

void CMainFrame::RestoreBarState()
{
    const QByteArray state = CProfileStore::Instance().GetProfileBinary(kSettings, QStringLiteral("Barstate"));
    if (!state.isEmpty())
        restoreState(state); // a layout that does not restore keeps the creation layout
}

void CMainFrame::ShowAtStart()
{
    // A property that was never set reads as 0, so without RestorePlacement the window stays
    // hidden.
    switch (property("startShow").toInt()) {
    case 0: break;
    case 2: showMinimized(); break;
    case 3: showMaximized(); break;
    default: show(); break;
    }
}

void CMainFrame::RegisterFrameCommands()
{
    OnCommand(Cmd::AppExit, [this]() {
        // State is saved before close(), because it is read from the open documents and child
        // windows that close() takes away.
        TheApp()->SaveStateOnExit();
        close();
    });
}

bool CMainFrame::CloseAllDocuments()
{
    // Stops at the first window that refuses to close; windows closed before it stay closed.
    for (CMDIChildWnd *pChild : ChildFrames()) {
        if (!pChild->close())
            return false;
    }
    return true;
}

void CMainFrame::closeEvent(QCloseEvent *pEvent)
{
    // Placement and bar layout are stored first; then modified documents are offered for saving.
    CWindowPlacement wp;
    wp.m_nShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    // A minimized or maximized window stores the rectangle it returns to, not the one it fills
    // now.
    wp.SetNormalRect(normalGeometry().isValid() ? normalGeometry() : geometry());
    wp.m_nFlags = 0;
    WriteProfileString(kSettings, QStringLiteral("WindowPos"), wp.Format());
    CProfileStore::Instance().WriteProfileBinary(kSettings, QStringLiteral("Barstate"), saveState());
    CProfileStore::Instance().Sync();
    // A refusal keeps the window open with its idle timer still running; the placement and layout
    // written above remain stored.
    if (!CloseAllDocuments()) {
        pEvent->ignore();
        return;
    }
    m_pIdleTimer->stop();
    pEvent->accept();
}
