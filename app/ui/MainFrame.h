#pragma once
// The main window: MDI area, menus of the active window's kind, status bar, toolbars and the two
// docking bars; it keeps its placement and the bar layout from one run to the next.
#include "app/frame/MDIFrameWnd.h"

#include <QPointer>

class QDockWidget;
class QLabel;
class QMdiSubWindow;
class QMenuBar;
class QTimer;
class CView;

class CMainFrame : public CMDIFrameWnd
{
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    bool Create(bool bShowSplash);
    // Start-up: the stored placement with the start show state; then the bar layout; then show.
    void RestorePlacement(int nStartShow);
    void RestoreBarState();
    void ShowAtStart();

    void ShowStatusText(const QString &strText);
    CView *GetActiveView() const;
    // The command chain: active view, its document, the child frame, this frame, the application.
    QList<CCmdTarget *> CommandChain() const;
    // Re-reads the menu of the active window's kind.
    void UpdateMenuForActiveChild();

    int m_nBrowserLevel = 2;
    QDockWidget *m_wndProjectBar = nullptr;
    QDockWidget *m_wndListBar = nullptr;
    QLabel *m_pStatusText = nullptr;

protected:
    void closeEvent(QCloseEvent *pEvent) override;

private:
    void CreateStatusBar();
    void CreateDockingBars();
    void SetFirstRunGeometry();
    void FillRecentFileItems(QMenuBar *pBar);
    void RegisterFrameCommands();
    bool CloseAllDocuments();

    QHash<int, QMenuBar *> m_mapMenuBars;
    int m_nCurrentMenu = 0;
    QTimer *m_pIdleTimer = nullptr;
    bool m_bClosing = false;
};
