// The main frame's window commands: cycle, tile, cascade, arrange icons, a new window on the active
// document, sync-scroll of every editor, and moving the focus between the panes.
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "base/EditingAids.h"
#include "frame/TabbedDocuments.h"
#include "frame/DocManager.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "base/FrameRules.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/TarnbeckView.h"

#include <QApplication>
#include <QDockWidget>
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {
// The rows of the window commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(Cycle), "&Next document", "Cycle thru open windows..ctrl+Plus\nCycle thru open Windows..ctrl+Plus\n", "cycle", "Ctrl+Num++"},
    {TARNBECK_COMMAND(TileHorz), nullptr, "Tile windows horizontaly..ctrl+Divide\nTile windows horizontaly..ctrl+Divide\n", "tileh", "Ctrl+Num+/"},
    {TARNBECK_COMMAND(TileVert), nullptr, "Tile windows verticaly...ctrl+Multiply\nTile windows verticaly..ctrl+Multiply\n", nullptr, "Ctrl+Num+*"},
    {TARNBECK_COMMAND(SyncDown), nullptr, "Sync-scroll down...Ctrl+Down\nSync-scroll down...Ctrl+Down\n", "syncdown", "Ctrl+Down"},
    {TARNBECK_COMMAND(SyncUp), nullptr, "Sync-scroll up...ctrl+Up\nSync-scroll up...ctrl+Up\n", "syncup", "Ctrl+Up"},
    {TARNBECK_COMMAND(SyncLeft), nullptr, "Sync-scroll left...ctrl+Left\nSync-scroll left...ctrl+Left\n", "syncleft", "Ctrl+Left"},
    {TARNBECK_COMMAND(SyncRight), nullptr, "Sync-scroll right...ctrl+Right\nSync-scroll right...ctrl+Right\n", "syncright", "Ctrl+Right"},
    {TARNBECK_COMMAND(WindowTabbed), "Tabbed &Documents", "Show the document windows as tabs of the window area, or as windows\nTabbed Documents"},
    {TARNBECK_COMMAND(WindowNew), "&New Window", "Open another window for the active document\nNew Window"},
    {TARNBECK_COMMAND(WindowArrange), "&Arrange Icons", "Arrange icons at the bottom of the window\nArrange Icons"},
    {TARNBECK_COMMAND(WindowCascade), "&Cascade", "Arrange windows so they overlap\nCascade Windows"},
    {TARNBECK_COMMAND(WindowTileHorz), "&Tile", "Arrange windows as non-overlapping tiles\nTile Windows"},
    {TARNBECK_COMMAND(WindowTileButton), nullptr, "Arrange windows as non-overlapping tiles\nTile Windows", "tilev"},
    {TARNBECK_COMMAND(NextPane), nullptr, "Switch to the next window pane\nNext Pane", nullptr, "F6"},
    {TARNBECK_COMMAND(PrevPane), nullptr, "Switch back to the previous window pane\nPrevious Pane", nullptr, "Shift+F6"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void CMainFrame::RegisterWindowCommands()
{
    OnCommand(Cmd::Cycle, [this]() { CycleWindows(); });
    // TileHorz and TileVert hand TileWindows the direction, true and false, as the WindowTile pair
    // further down does. LeaveTabs runs first because the placing works on separate windows, not
    // on tabs.
    OnCommand(Cmd::TileHorz, [this]() {
        LeaveTabs();
        TileWindows(true);
    });
    OnCommand(Cmd::TileVert, [this]() {
        LeaveTabs();
        TileWindows(false);
    });
    OnCommand(Cmd::SyncDown, [this]() { SyncScroll(0, 1); });
    OnCommand(Cmd::SyncUp, [this]() { SyncScroll(0, -1); });
    OnCommand(Cmd::SyncLeft, [this]() { SyncScroll(-1, 0); });
    OnCommand(Cmd::SyncRight, [this]() { SyncScroll(1, 0); });
    OnUpdate(Cmd::Cycle, [this](CCmdUI &ui) { ui.Enable(!ChildFrames().isEmpty()); });
    for (int nID : {Cmd::TileHorz, Cmd::SyncDown, Cmd::SyncUp, Cmd::SyncLeft, Cmd::SyncRight, Cmd::TileVert})
        OnUpdate(nID, [this](CCmdUI &ui) { ui.Enable(MDIGetActive() && !IsBrowserActive()); });
    // The usual window commands.
    OnCommand(Cmd::WindowNew, [this]() { NewWindow(); });
    // Arranging windows goes back from tabs to windows first.
    OnCommand(Cmd::WindowCascade, [this]() {
        LeaveTabs();
        CascadeWindows();
    });
    OnCommand(Cmd::WindowTileHorz, [this]() {
        LeaveTabs();
        TileWindows(true);
    });
    OnCommand(Cmd::WindowTileButton, [this]() {
        LeaveTabs();
        TileWindows(false);
    });
    OnCommand(Cmd::WindowArrange, [this]() {
        LeaveTabs();
        ArrangeIcons();
    });
    OnCommand(Cmd::WindowTabbed, [this]() {
        EditingAids::SetOn(EditingAids::TabbedDocuments, !EditingAids::IsOn(EditingAids::TabbedDocuments));
        Tabs()->Apply();
    });
    OnUpdate(Cmd::WindowTabbed, [](CCmdUI &ui) { ui.SetCheck(EditingAids::IsOn(EditingAids::TabbedDocuments)); });
    for (int nID : {Cmd::WindowNew, Cmd::WindowCascade, Cmd::WindowTileHorz, Cmd::WindowTileButton, Cmd::WindowArrange})
        OnUpdate(nID, [this](CCmdUI &ui) { ui.Enable(MDIGetActive() != nullptr); });
    // Close: the active document with all its windows, after offering to save it.
    OnCommand(Cmd::FileClose, [this]() {
        CMDIChildWnd *pChild = MDIGetActive();
        CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
        // A false result from SaveModified leaves the document and its windows open.
        if (pDoc && pDoc->SaveModified())
            pDoc->OnCloseDocument();
    });
    OnUpdate(Cmd::FileClose, [this](CCmdUI &ui) { ui.Enable(MDIGetActive() && MDIGetActive()->GetActiveDocument()); });
    // Ctrl+F4 closes the active window (the last window of a modified document asks first).
    auto *pCloseWindow = new QAction(this);
    pCloseWindow->setObjectName(QStringLiteral("close window"));
    pCloseWindow->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_F4));
    pCloseWindow->setShortcutContext(Qt::WindowShortcut);
    connect(pCloseWindow, &QAction::triggered, this, [this]() { CloseActiveWindow(); });
    // An action that is in no menu has to be added to a widget, or its shortcut does not work.
    addAction(pCloseWindow);
    OnCommand(Cmd::NextPane, [this]() { NextPane(true); });
    OnCommand(Cmd::PrevPane, [this]() { NextPane(false); });
    // A window that is activated shows its caption as the platform draws it again.
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *pWindow) {
        // Qt sends a null window when none is active, and the cast turns that into no call. For a
        // child window this takes back the inactive caption that CycleWindows may have drawn.
        if (auto *pChild = qobject_cast<CMDIChildWnd *>(pWindow))
            pChild->DrawCaptionInactive(false);
    });
}

void CMainFrame::LeaveTabs()
{
    if (!Tabs()->IsTabbed())
        return;
    EditingAids::SetOn(EditingAids::TabbedDocuments, false);
    Tabs()->Apply();
}

// Hands out the child windows one per call and remembers the last one in m_pWalkChild. With
// windows A, B and C the calls return A, B, C, null, then A again. The walk is shared state: a
// loop has to run to the null, since one that stops early leaves the next caller starting in the
// middle.
CMDIChildWnd *CMainFrame::GetNextMDIChild()
{
    const QList<CMDIChildWnd *> children = ChildFrames();
    int nNext = 0;
    if (m_pWalkChild) {
        const int nIndex = int(children.indexOf(m_pWalkChild.data()));
        // A remembered window that is no longer in the list has index -1; taking the size as the
        // next index then ends the walk instead of starting it over.
        nNext = nIndex < 0 ? int(children.size()) : nIndex + 1;
    }
    if (nNext >= children.size()) {
        m_pWalkChild = nullptr;
        return nullptr;
    }
    m_pWalkChild = children[nNext];
    return m_pWalkChild;
}

void CMainFrame::CycleWindows()
{
    // Moves on first: activating a window can run the subWindowActivated handler, which draws the
    // caption as active, so the browser's caption is set after it.
    MDINext();
    // The browser window keeps the page's name as its caption, drawn as inactive.
    const CAppState &state = TheApp()->State();
    CDocTemplate *pBrowser = state.GetBrowserTemplate();
    if (!pBrowser || pBrowser->GetDocuments().isEmpty())
        return;
    if (CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pBrowser->GetDocuments().first()->GetFirstView())) {
        pFrame->setWindowTitle(state.GetBrowserTitle());
        pFrame->DrawCaptionInactive(true);
    }
}

// CascadeWindows and TileWindows take their windows from here and count the result, so a window
// left out gets no empty slot in the layout either.
QList<CMDIChildWnd *> CMainFrame::ArrangedWindows() const
{
    // Hidden and minimised windows keep their places.
    QList<CMDIChildWnd *> windows;
    for (CMDIChildWnd *pChild : ChildFrames())
        if (!pChild->isHidden() && !pChild->isMinimized())
            windows.append(pChild);
    return windows;
}

// Window i gets rectangle i, so rects must have at least as many entries as windows; the callers
// ask for exactly windows.size() of them. An empty list moves nothing.
void CMainFrame::PlaceWindows(const QList<CMDIChildWnd *> &windows, const QList<QRect> &rects)
{
    // In order, each above the one before; the active window stays the active one.
    CMDIChildWnd *pActive = MDIGetActive();
    for (int i = 0; i < windows.size(); ++i) {
        // A maximized window has to leave that state first, or the new normal geometry would not
        // be what shows.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->SetNormalGeometry(rects[i]);
        windows[i]->raise();
    }
    // The raise calls leave the last window on top, so the one remembered before the loop is
    // activated again.
    if (pActive)
        MDIActivate(pActive);
}

void CMainFrame::CascadeWindows()
{
    // The windows overlap, each one title bar lower than the one before.
    const QList<CMDIChildWnd *> windows = ArrangedWindows();
    const int nStep = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    PlaceWindows(windows, FrameRules::CascadeRects(MdiArea()->viewport()->rect(), int(windows.size()), nStep));
}

void CMainFrame::TileWindows(bool bHorizontal)
{
    const QList<CMDIChildWnd *> windows = ArrangedWindows();
    PlaceWindows(windows, FrameRules::TileRects(MdiArea()->viewport()->rect(), int(windows.size()), bHorizontal));
}

void CMainFrame::ArrangeIcons()
{
    QList<CMDIChildWnd *> icons;
    QList<QSize> sizes;
    for (CMDIChildWnd *pChild : ChildFrames())
        if (pChild->isMinimized() && !pChild->isHidden()) {
            icons.append(pChild);
            // Both lists grow together, so size i, and later rectangle i, belong to icon i.
            sizes.append(pChild->size());
        }
    const QList<QRect> rects = FrameRules::IconRects(MdiArea()->viewport()->rect(), sizes);
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->move(rects[i].topLeft());
}

// The two numbers are steps from where an editor stands, so editors at different places keep their
// distance until one reaches an end of its text.
void CMainFrame::SyncScroll(int nColumns, int nLines)
{
    if (!MDIGetActive())
        return;
    // Every editor scrolls its text one line or one column; browser and project windows stay still.
    for (CMDIChildWnd *pChild = GetNextMDIChild(); pChild; pChild = GetNextMDIChild())
        if (auto *pEditor = dynamic_cast<CEditorView *>(pChild->GetActiveView()))
            pEditor->SendScintilla(QsciScintillaBase::SCI_LINESCROLL, long(nColumns), long(nLines));
}

void CMainFrame::NewWindow()
{
    CMDIChildWnd *pActive = MDIGetActive();
    CDocument *pDoc = pActive ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate *pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    // No active window, no document and no template all end here, so pActive and pDoc are not null
    // below.
    if (!pTemplate)
        return;
    CMDIChildWnd *pFrame = pTemplate->CreateNewFrame(pDoc);
    // An editor's second window shows the same text: both views share one edit buffer.
    auto *pOld = dynamic_cast<CEditorView *>(pActive->GetActiveView());
    auto *pNew = dynamic_cast<CEditorView *>(pFrame->GetActiveView());
    if (pOld && pNew) {
        pNew->setDocument(pOld->document());
        if (auto *pHtml = dynamic_cast<CTarnbeckView *>(pNew))
            pHtml->SelectLanguageByFileName(pDoc->GetPathName());
    }
    // Comes last so that an editor already has its text and language when the frame is first
    // updated.
    pTemplate->InitialUpdateFrame(pFrame, pDoc, true);
}

// Closes one window, where FileClose ends the whole document. The window may refuse the close
// event and still be open afterwards.
void CMainFrame::CloseActiveWindow()
{
    if (CMDIChildWnd *pChild = MDIGetActive())
        pChild->close();
}

void CMainFrame::WatchWindowMenu(QMenuBar *pBar)
{
    // Looks through the menus the bar has at this moment, so it has to run after they are built.
    // The text must match with its ampersand; a renamed title would get no window list.
    for (QAction *pTop : pBar->actions())
        if (QMenu *pMenu = pTop->menu(); pMenu && pTop->text() == QLatin1String("&Window"))
            connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu]() { FillWindowList(pMenu); });
}

// Rebuilds the list whenever the menu opens, so closed or renamed windows leave no old rows. Its
// own actions are known by the windowEntry property, which keeps the fixed items in place.
void CMainFrame::FillWindowList(QMenu *pMenu)
{
    // The open windows, numbered in the MDI area's order, the active one checked; hidden windows
    // (a project's) are not listed.
    for (QAction *pAction : pMenu->actions())
        if (pAction->property("windowEntry").isValid()) {
            pMenu->removeAction(pAction);
            pAction->deleteLater();
        }
    QList<CMDIChildWnd *> windows;
    for (CMDIChildWnd *pChild : ChildFrames())
        if (!pChild->isHidden())
            windows.append(pChild);
    if (windows.isEmpty())
        return;
    QAction *pSeparator = pMenu->addSeparator();
    // Zero is enough: the clean-up tests whether the property exists, not its value, so the
    // separator goes away with the numbered rows.
    pSeparator->setProperty("windowEntry", 0);
    CMDIChildWnd *pActive = MDIGetActive();
    // Stops at nine because the number is a one-digit access key; a tenth window gets no row.
    for (int i = 0; i < windows.size() && i < 9; ++i) {
        QString strTitle = windows[i]->windowTitle();
        strTitle.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The number is filled in before the title, so a %1 in a title stays as it is. A second
        // window titled R&D gives &2 R&&D, shown as 2 R&D.
        QAction *pEntry = pMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(strTitle));
        pEntry->setProperty("windowEntry", i + 1);
        pEntry->setCheckable(true);
        pEntry->setChecked(windows[i] == pActive);
        // The guarded pointer turns null if the window is destroyed while its row still exists,
        // and choosing the row then does nothing.
        QPointer<CMDIChildWnd> pWindow = windows[i];
        connect(pEntry, &QAction::triggered, this, [this, pWindow]() {
            if (pWindow)
                MDIActivate(pWindow);
        });
    }
}

void CMainFrame::NextPane(bool bForward)
{
    // The panes: the active window's view, the Project bar and the List bar, where they show.
    QList<QWidget *> panes;
    if (CView *pView = GetActiveView())
        panes.append(pView->GetWidget());
    for (QDockWidget *pBar : {m_wndProjectBar, m_wndListBar})
        if (!pBar->isHidden() && pBar->widget())
            panes.append(pBar->widget());
    if (panes.isEmpty())
        return;
    QWidget *pFocus = QApplication::focusWidget();
    int nCurrent = -1;
    for (int i = 0; i < panes.size(); ++i)
        if (pFocus && (pFocus == panes[i] || panes[i]->isAncestorOf(pFocus)))
            nCurrent = i;
    const int nCount = int(panes.size());
    // Going back adds nCount - 1 in place of subtracting 1, which keeps the sum from going
    // negative. With three panes, back from 0 is (0 + 2) % 3 = 2 and forward from 2 is 0. When no
    // pane has the focus, both directions start at 0.
    const int nNext = nCurrent < 0 ? 0 : (nCurrent + (bForward ? 1 : nCount - 1)) % nCount;
    QWidget *pTarget = panes[nNext];
    // A floating bar is a window of its own, so that window is activated before the focus goes
    // into it.
    pTarget->window()->activateWindow();
    pTarget->setFocus(bForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
