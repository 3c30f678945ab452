#pragma once
// The main window: MDI area, menus of the active window's kind, status bar, five toolbars and the
// two docking bars; it keeps its placement and the bar layout from one run to the next, and carries
// out the commands that act on the frame, its bars and its child windows.
#include "frame/MDIFrameWnd.h"
#include "base/FrameRules.h"
#include "app/FrameLinks.h"

#include <QHash>
#include <QPointer>

class CLockIndicators;
class CMDIChildWnd;
class CView;
class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;

class CMainFrame : public CMDIFrameWnd
{
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the bars, menus and commands; false when a part of the frame cannot be made.
    bool Create(bool bShowSplash);
    // Start-up: the stored placement with the start show state; then the bar layout; then show.
    void RestorePlacement(int nStartShow);
    void RestoreBarState();
    void ShowAtStart();

    void ShowStatusText(const QString &strText) override;
    QString StatusText() const override;
    void ShowCaretPosition(int nLine, int nColumn) override;
    void ShowLongLines(bool bLongLines) override;
    // The command chain: active view, its document, the child frame, this frame, the application.
    QList<CCmdTarget *> CommandChain() const;
    // Shows the menu of the active window's kind.
    void UpdateMenuForActiveChild();
    // The menus of a menu resource.
    QMenuBar *MenuBarFor(int nResource) const { return m_mapMenuBars.value(nResource); }

    // The next MDI child window, or none at the end of a walk (the next call starts again).
    CMDIChildWnd *GetNextMDIChild();
    // Shows a folder's files in the List bar.
    void ShowFolderInListBar(const QString &strPath) override;
    // A List bar row or tree item dropped here opens as the List bar opens a row, never run.
    void OpenDroppedItem(const QString &strPath) override;

    int m_nBrowserLevel = 2;
    QPointer<CMDIChildWnd> m_pWalkChild;
    QStatusBar *m_wndStatusBar = nullptr;
    QDockWidget *m_wndListBar = nullptr;
    QDockWidget *m_wndProjectBar = nullptr;
    QToolBar *m_wndFontBar = nullptr;
    QToolBar *m_wndToolBar = nullptr;
    QToolBar *m_wndBrowseBar = nullptr;
    QToolBar *m_wndTagsBar = nullptr;
    QToolBar *m_wndOperationBar = nullptr;
    QLabel *m_pStatusText = nullptr;
    QLabel *m_pCaretPane = nullptr;
    CLockIndicators *m_pLockIndicators = nullptr;

    CListBarLink m_linkListBar;
    CProjectBarLink m_linkProjectBar;

protected:
    void closeEvent(QCloseEvent *pEvent) override;

private:
    // MainFrame.cpp
    void SetFirstRunGeometry();
    // Fits the window into the stored whole-window rectangle once the frame is known; true when done.
    bool FitStoredFrame();
    void CreateMenus();
    void FillRecentFileItems(QMenuBar *pBar);
    bool CloseAllDocuments();
    void OnIdle();

    // MainFrameBars.cpp: status bar, toolbars, docking bars and their commands.
    void CreateStatusBar();
    void CreateToolBars();
    void CreateDockingBars();
    void RegisterBarCommands();
    void RegisterToggle(std::initializer_list<int> ids, QWidget *pBar);
    void ToggleFontBar();
    void DockOrFloat(QDockWidget *pBar, const FrameRules::CDockKeys &keys);
    void StoreDockedState(QDockWidget *pBar, const FrameRules::CDockKeys &keys);
    void AllowDocking(QDockWidget *pBar);

    // MainFrameWindows.cpp: child-window arrangement and the platform's window commands.
    void RegisterWindowCommands();
    void CycleWindows();
    QList<CMDIChildWnd *> ArrangedWindows() const;
    void PlaceWindows(const QList<CMDIChildWnd *> &windows, const QList<QRect> &rects);
    void TileWindows(bool bHorizontal);
    void CascadeWindows();
    // Shows the child windows as windows again when they are tabs (the setting goes off).
    void LeaveTabs();
    void ArrangeIcons();
    void SyncScroll(int nColumns, int nLines);
    void NewWindow();
    void NextPane(bool bForward);
    void WatchWindowMenu(QMenuBar *pBar);
    void FillWindowList(QMenu *pMenu);
    void CloseActiveWindow();

    // MainFrameCommands.cpp: page, folder and help commands.
    void RegisterPageCommands();
    void OpenInSystemBrowser();
    void ShowAsWebPage();
    void MoveDirectory(bool bUp);
    bool IsBrowserActive() const;

    QHash<int, QMenuBar *> m_mapMenuBars;
    int m_nCurrentMenu = 0;
    QTimer *m_pIdleTimer = nullptr;
    // The stored whole-window rectangle until the window has its frame and fills it.
    QRect m_rcStoredFrame;
};
