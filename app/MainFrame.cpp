#include "app/MainFrame.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "base/WindowPlacement.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/Accelerators.h"
#include "frame/CommandIcons.h"
#include "frame/CommandPrompts.h"
#include "app/LockIndicators.h"
#include "frame/MenuResources.h"
#include "app/SplashWnd.h"
#include "app/TarnbeckApp.h"

#include <Qsci/qsciscintillabase.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

namespace {
const QString kSettings = QStringLiteral("Settings");
}

CMainFrame::CMainFrame()
{
    setWindowTitle(QStringLiteral("Tarnbeck"));
    setObjectName(QStringLiteral("CMainFrame"));
    setContextMenuPolicy(Qt::NoContextMenu);
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(CommandIcons::ProgramIcon());
    SetFirstRunGeometry();
}

CMainFrame::~CMainFrame()
{
    MdiArea()->disconnect(this);
    CCommandRouter::Instance().SetChain(nullptr);
}

void CMainFrame::SetFirstRunGeometry()
{
    // The screen less 50 pixels each way: left 25, top 0.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int nHeight = screen.height() - 50;
    const int nWidth = screen.width() - 50;
    const int nTop = (screen.height() - nHeight) / 2 - 25;
    const int nLeft = (screen.width() - nWidth) / 2;
    // The numbers are the whole window's, title bar included; the window fits them once it shows.
    m_rcStoredFrame = QRect(screen.left() + nLeft, screen.top() + qMax(0, nTop), nWidth, nHeight);
    move(m_rcStoredFrame.topLeft());
    resize(m_rcStoredFrame.size());
}

bool CMainFrame::Create(bool bShowSplash)
{
    CCommandRouter::Instance().SetChain([this]() { return CommandChain(); });
    CreateStatusBar();
    CreateToolBars();
    CreateDockingBars();
    RegisterBarCommands();
    RegisterWindowCommands();
    RegisterPageCommands();
    CreateMenus();
    CAccelerators::Install(this);
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [this]() { UpdateMenuForActiveChild(); });
    // Enable rules also run when the program is idle.
    m_pIdleTimer = new QTimer(this);
    m_pIdleTimer->setInterval(250);
    connect(m_pIdleTimer, &QTimer::timeout, this, &CMainFrame::OnIdle);
    m_pIdleTimer->start();
    OnIdle();
    if (bShowSplash)
        CSplashWnd::ShowSplashScreen(this);
    return true;
}

void CMainFrame::OnIdle()
{
    CCommandRouter::Instance().UpdateAll();
    if (m_pLockIndicators)
        m_pLockIndicators->Update();
}

void CMainFrame::CreateMenus()
{
    for (int nResource : {MenuResources::NoDocumentMenu, MenuResources::HtmlEditorMenu, MenuResources::ProjectMenu,
                          MenuResources::PlainTextMenu, MenuResources::BrowserMenu}) {
        auto *pBar = new QMenuBar(this);
        pBar->setObjectName(QStringLiteral("menu %1").arg(nResource));
        pBar->setNativeMenuBar(false);
        MenuResources::BuildMenuBar(nResource, pBar);
        pBar->hide();
        m_mapMenuBars.insert(nResource, pBar);
        FillRecentFileItems(pBar);
        WatchWindowMenu(pBar);
    }
    connect(TheApp(), &CWinApp::recentFilesChanged, this, [this]() {
        for (QMenuBar *pBar : std::as_const(m_mapMenuBars))
            FillRecentFileItems(pBar);
    });
    UpdateMenuForActiveChild();
}

void CMainFrame::FillRecentFileItems(QMenuBar *pBar)
{
    for (QMenu *pMenu : pBar->findChildren<QMenu *>()) {
        QAction *pPlace = nullptr;
        for (QAction *pAction : pMenu->actions()) {
            if (pAction->property("recentList").toBool()) {
                pPlace = pAction;
            } else if (pAction->property("recentEntry").isValid()) {
                pMenu->removeAction(pAction);
                pAction->deleteLater();
            }
        }
        if (!pPlace)
            continue;
        const QStringList files = TheApp()->RecentFileList().Files();
        pPlace->setVisible(files.isEmpty());
        for (int i = 0; i < files.size(); ++i) {
            auto *pEntry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]), pMenu);
            pEntry->setProperty("recentEntry", i);
            CommandPrompts::Apply(pEntry, Cmd::FileMruFirst);
            pMenu->insertAction(pPlace, pEntry);
            const QString strPath = files[i];
            connect(pEntry, &QAction::triggered, TheApp(), [strPath]() { TheApp()->OpenDocumentFile(strPath); });
        }
    }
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
    const int nResource = (pChild && pChild->GetDocTemplate()) ? pChild->GetDocTemplate()->GetResourceId()
                                                               : int(MenuResources::NoDocumentMenu);
    if (nResource != m_nCurrentMenu && m_mapMenuBars.contains(nResource)) {
        // The window's one menu bar shows the menus of the resource; each resource's menus are kept
        // in a hidden bar of their own.
        QMenuBar *pBar = menuBar();
        pBar->clear();
        pBar->addActions(m_mapMenuBars.value(nResource)->actions());
        m_nCurrentMenu = nResource;
    }
    // Only an editor has a caret to show; an editor that becomes active reports its own.
    if (!dynamic_cast<QsciScintillaBase *>(pChild && pChild->GetActiveView() ? pChild->GetActiveView()->GetWidget()
                                                                             : nullptr)) {
        m_pCaretPane->clear();
        ShowLongLines(false);
    }
    CCommandRouter::Instance().UpdateAll();
}

void CMainFrame::ShowStatusText(const QString &strText)
{
    m_pStatusText->setText(strText);
}

QString CMainFrame::StatusText() const
{
    return m_pStatusText->text();
}

void CMainFrame::ShowCaretPosition(int nLine, int nColumn)
{
    m_pCaretPane->setText(QStringLiteral("Ln %1, Col %2").arg(nLine).arg(nColumn));
}

void CMainFrame::ShowLongLines(bool bLongLines)
{
    // A pane just before the caret's (after the status text, the bar's one ordinary widget), made when
    // first needed.
    auto *pPane = m_wndStatusBar->findChild<QLabel *>(QStringLiteral("longLines"));
    if (!pPane && bLongLines) {
        pPane = new QLabel(QStringLiteral("Long lines"), m_wndStatusBar);
        pPane->setObjectName(QStringLiteral("longLines"));
        pPane->setToolTip(QStringLiteral("This page has very long lines. Their colours are brought up to date when "
                                         "typing pauses, and the busy cursor shows while the longest are laid out."));
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_wndStatusBar->insertPermanentWidget(1, pPane);
    }
    if (pPane)
        pPane->setVisible(bLongLines);
}

void CMainFrame::ShowFolderInListBar(const QString &strPath)
{
    if (m_linkListBar.m_fnSetFolder)
        m_linkListBar.m_fnSetFolder(strPath);
}

void CMainFrame::RestorePlacement(int nStartShow)
{
    CWindowPlacement wp;
    const bool bStored = CWindowPlacement::Parse(GetProfileString(kSettings, QStringLiteral("WindowPos")), &wp);
    if (bStored) {
        // The stored rectangle is the whole window, title bar and border included. It stays where
        // it was while its title bar is on a screen that is there now.
        QList<QRect> screens;
        for (const QScreen *pScreen : QGuiApplication::screens())
            screens.append(pScreen->availableGeometry());
        m_rcStoredFrame = FrameRules::PlaceMainWindow(wp.NormalRect(), screens, QSize(200, 150));
        move(m_rcStoredFrame.topLeft());
        resize(m_rcStoredFrame.size());
    }
    setProperty("startShow", FrameRules::MainWindowShowState(bStored, wp, nStartShow));
}

void CMainFrame::RestoreBarState()
{
    const QByteArray state = CProfileStore::Instance().GetProfileBinary(kSettings, QStringLiteral("Barstate"));
    if (!state.isEmpty())
        restoreState(state); // a layout that does not restore keeps the creation layout
}

bool CMainFrame::FitStoredFrame()
{
    // The window manager adds the frame once the window shows; the window then shrinks by the
    // frame's size so that the whole window fills the stored rectangle again.
    const QWindow *pWindow = windowHandle();
    if (!m_rcStoredFrame.isValid() || !pWindow || isMaximized() || isMinimized())
        return true;
    const QMargins margins = pWindow->frameMargins();
    if (margins.isNull())
        return false;
    const QRect rc = m_rcStoredFrame;
    m_rcStoredFrame = QRect();
    resize(rc.width() - margins.left() - margins.right(), rc.height() - margins.top() - margins.bottom());
    move(rc.topLeft());
    return true;
}

void CMainFrame::ShowAtStart()
{
    switch (property("startShow").toInt()) {
    case CWindowPlacement::Hide: break;
    case CWindowPlacement::ShowMinimized: showMinimized(); break;
    case CWindowPlacement::ShowMaximized: showMaximized(); break;
    default: show(); break;
    }
    // The window manager frames the window a little after it shows; without one there is no frame
    // and nothing to fit.
    auto *pTimer = new QTimer(this);
    pTimer->setInterval(50);
    connect(pTimer, &QTimer::timeout, this, [this, pTimer, nTries = 0]() mutable {
        if (FitStoredFrame() || ++nTries >= 40)
            pTimer->deleteLater();
    });
    pTimer->start();
}

bool CMainFrame::CloseAllDocuments()
{
    // Every modified document is asked about first, whatever number of windows it has; a Cancel or
    // a failed save closes nothing.
    if (!TheApp()->DocManager().SaveAllModified())
        return false;
    for (CMDIChildWnd *pChild : ChildFrames())
        pChild->CloseWithoutAsking();
    return true;
}

void CMainFrame::closeEvent(QCloseEvent *pEvent)
{
    // Placement and bar layout are stored first; then modified documents are offered for saving.
    CWindowPlacement wp;
    wp.m_nShowCmd = isMinimized()   ? CWindowPlacement::ShowMinimized
                    : isMaximized() ? CWindowPlacement::ShowMaximized
                                    : CWindowPlacement::ShowNormal;
    // The whole window is stored, frame included, so that its title bar comes back where it was.
    const QRect rcClient = normalGeometry().isValid() ? normalGeometry() : geometry();
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    wp.SetNormalRect(rcClient.marginsAdded(margins));
    wp.m_nFlags = 0;
    WriteProfileString(kSettings, QStringLiteral("WindowPos"), wp.Format());
    CProfileStore::Instance().WriteProfileBinary(kSettings, QStringLiteral("Barstate"), saveState());
    CProfileStore::Instance().Sync();
    if (!CloseAllDocuments()) {
        pEvent->ignore();
        return;
    }
    m_pIdleTimer->stop();
    pEvent->accept();
}
