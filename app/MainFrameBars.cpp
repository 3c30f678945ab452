// The main frame's bars: the status bar, the five toolbars, the Project bar and the List bar, and the
// commands that show, hide, dock and float them.
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/CommandIcons.h"
#include "frame/CommandPrompts.h"
#include "app/LockIndicators.h"
#include "app/MainFrame.h"
#include "app/ToolBars.h"

#include <QAction>
#include <algorithm>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "editor/ui/FontToolBar.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/ListBar.h"
#include "projects/ui/ProjectBar.h"

namespace {

// Turns the site number that DockOrFloat reads from the profile into Qt's dock area. Top, right
// and bottom have their own cases; the left site and every other number give the left area, so the
// result is a single real area whatever was stored.
Qt::DockWidgetArea AreaOfSite(int nSite)
{
    switch (nSite) {
    case FrameRules::DockTop: return Qt::TopDockWidgetArea;
    case FrameRules::DockRight: return Qt::RightDockWidgetArea;
    case FrameRules::DockBottom: return Qt::BottomDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

// The window id becomes the object name, by which QMainWindow tells bars apart when it saves and
// restores a layout, so it must be unique in the frame and stay the same between runs. The
// resource picks the buttons. The two numbers differ for the main toolbar: its name comes from
// Cmd::ViewToolbar, its buttons from ToolBars::MainToolBar.
QToolBar *NewToolBar(QMainWindow *pFrame, int nWindowId, int nResource)
{
    auto *pBar = new QToolBar(pFrame);
    pBar->setObjectName(QString::number(nWindowId));
    ToolBars::Fill(pBar, nResource);
    return pBar;
}

// Floats a toolbar as a small window of its own with its top-left corner at the point, laid out
// horizontally; a hidden toolbar stays hidden there until it is shown.
void FloatToolBar(QToolBar *pBar, const QPoint &pt)
{
    // Read before the flags change, because setWindowFlags hides the widget; the last line of the
    // function puts this state back.
    const bool bVisible = !pBar->isHidden();
    pBar->setOrientation(Qt::Horizontal);
    // A bar that already floats keeps its flags, which spares it the hiding that each change of
    // window flags brings.
    if (!pBar->isWindow())
        pBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The size is worked out after the orientation is set, so a bar that stood upright gets the
    // size of its horizontal layout.
    pBar->adjustSize();
    pBar->move(pt);
    pBar->setVisible(bVisible);
}

// A point on the screen as the user can reach it: a stored point from a screen that is gone is
// brought back so that the window's top-left part shows.
QPoint ReachablePoint(const QPoint &pt, const QSize &size)
{
    // The available geometry leaves out the space taken by a task bar or dock, so the window is
    // not placed beneath one.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    return FrameRules::ClampRect(QRect(pt, size), avail, QSize(50, 30)).topLeft();
}

} // namespace

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = statusBar();
    m_wndStatusBar->setObjectName(QStringLiteral("59393"));
    m_pStatusText = new QLabel(m_wndStatusBar);
    // Stretch 1 gives the text the space left over by the panes, which are added as permanent
    // widgets and so stay at the right end.
    m_wndStatusBar->addWidget(m_pStatusText, 1);
    // The caret's line and column in the active editor, before the lock panes.
    m_pCaretPane = new QLabel(m_wndStatusBar);
    m_pCaretPane->setObjectName(QStringLiteral("caret"));
    m_pCaretPane->setAlignment(Qt::AlignCenter);
    // Measured on a long sample text plus 10 pixels, so the pane keeps its width while the caret
    // moves. It is a minimum, so a longer text can still widen the pane.
    m_pCaretPane->setMinimumWidth(m_pCaretPane->fontMetrics().horizontalAdvance(QStringLiteral("Ln 99999, Col 999")) +
                                  10);
    m_pCaretPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_wndStatusBar->addPermanentWidget(m_pCaretPane);
    m_pLockIndicators = new CLockIndicators(m_wndStatusBar);
}

// Must run before RegisterBarCommands, which copies the bar pointers into its handlers. The order
// of the calls is the layout: a toolbar joins the current row of its area, and a break starts the
// next row.
void CMainFrame::CreateToolBars()
{
    // Top: the Fonts toolbar, then the main toolbar and the HTML Tags toolbar, each on its own row.
    // Left: the Browse bar and the Operation toolbar.
    m_wndFontBar = new CFontToolBar(ToolBars::FontBar, this);
    m_wndFontBar->setObjectName(QString::number(ToolBars::FontBar));
    m_wndFontBar->setWindowTitle(QStringLiteral("Editor Font"));
    // The bar's last button shows or hides the bar; it gets the program's picture and prompt.
    const QList<QAction *> fontActions = m_wndFontBar->actions();
    // The button is found by the command number kept in its "tarnbeckCommand" property. An action
    // without that property reads as 0 and is passed over.
    const auto it = std::find_if(fontActions.begin(), fontActions.end(), [](QAction *p) {
        return p->property("tarnbeckCommand").toInt() == Cmd::FontBarToggle;
    });
    if (it == fontActions.end()) {
        ToolBars::AddButton(m_wndFontBar, Cmd::FontBarToggle);
    } else {
        // A picture that the bar has already given its button is kept; the prompt is applied
        // either way.
        if ((*it)->icon().isNull())
            (*it)->setIcon(CommandIcons::Icon(Cmd::FontBarToggle));
        CommandPrompts::Apply(*it, Cmd::FontBarToggle);
    }
    m_wndFontBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_wndFontBar);

    m_wndToolBar = NewToolBar(this, Cmd::ViewToolbar, ToolBars::MainToolBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    m_wndBrowseBar = NewToolBar(this, ToolBars::BrowseBar, ToolBars::BrowseBar);
    addToolBar(Qt::LeftToolBarArea, m_wndBrowseBar);
    m_wndTagsBar = NewToolBar(this, ToolBars::TagsBar, ToolBars::TagsBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_wndTagsBar);
    m_wndOperationBar = NewToolBar(this, ToolBars::OperationBar, ToolBars::OperationBar);
    addToolBarBreak(Qt::LeftToolBarArea);
    addToolBar(Qt::LeftToolBarArea, m_wndOperationBar);
}

void CMainFrame::CreateDockingBars()
{
    // The top is left out here, so a dragged bar can dock left, right or at the bottom.
    const auto sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
    m_wndProjectBar = new QDockWidget(QStringLiteral("Project Bar"), this);
    m_wndProjectBar->setObjectName(QStringLiteral("59396"));
    m_wndProjectBar->setAllowedAreas(sides);
    auto *pProjectBar = new CProjectBar(m_wndProjectBar);
    m_wndProjectBar->setWidget(pProjectBar);
    connect(m_wndProjectBar, &QDockWidget::topLevelChanged, pProjectBar, &CProjectBar::SetFloating);
    // The page commands reach the Project bar through these two functions and need not know its
    // class. New Folder is enabled while the first returns true, and runs the second.
    m_linkProjectBar.m_fnDesktopTabCurrent = [pProjectBar] {
        return pProjectBar->CurrentTab() == CProjectBar::DesktopTab;
    };
    m_linkProjectBar.m_fnDesktopNewFolder = [pProjectBar] { pProjectBar->DesktopNewFolder(); };
    m_wndListBar = new QDockWidget(QStringLiteral("List Bar"), this);
    m_wndListBar->setObjectName(QStringLiteral("59400"));
    m_wndListBar->setAllowedAreas(sides);
    auto *pListBar = new CListBar(m_wndListBar);
    m_wndListBar->setWidget(pListBar);
    connect(m_wndListBar, &QDockWidget::topLevelChanged, pListBar, &CListBar::SetFloating);
    // Keeps the latest state of the list in the link. MoveDirectory and the enable rule of the
    // directory commands read this copy instead of asking the list.
    connect(pListBar->List(), &CFileListCtrl::StateChanged, this,
            [this](const CListBarState &state) { m_linkListBar.m_state = state; });
    m_linkListBar.m_fnSetFolder = [pListBar](const QString &strFolder) { pListBar->SetFolder(strFolder); };
    m_linkListBar.m_fnStepAndOpen = [pListBar](const QString &strItem, bool bUp, bool bBrowse) {
        pListBar->StepAndOpen(strItem, bUp, bBrowse);
    };
    // The List bar's first place is left of the Project bar, at the rectangle one Project bar width
    // further left: the two bars stand side by side in the left dock site.
    addDockWidget(Qt::LeftDockWidgetArea, m_wndProjectBar);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndListBar);
    // Two bars added to the left area would stand one above the other. The split puts its second
    // bar to the right of its first, and the first must already be docked, so it follows both
    // addDockWidget calls.
    splitDockWidget(m_wndListBar, m_wndProjectBar, Qt::Horizontal);
}

namespace {
// The rows of the commands that show, hide, dock and float the bars, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(ProjectBarToggle), "&Show  / Hide Project bar", "Show  or Hide the Project bar\nShow  or Hide the Project bar\n"},
    {TARNBECK_COMMAND(ProjectBarToggleButton), nullptr, "Show or hide Workspace\nToggle Workspace", "workspace"},
    {TARNBECK_COMMAND(ListBarToggle), "&Show / Hide Listbar", "Show or Hide the List bar\nShow or Hide the List bar\n"},
    {TARNBECK_COMMAND(ListBarToggleButton), nullptr, "Show or hide Listbar\nToggle ListBar", "listbar"},
    {TARNBECK_COMMAND(ProjectBarDockFloat), "&Dock / Float Project bar", "Docks or Floats the ProjectBar\nDocks or Floats the ProjectBar\n"},
    {TARNBECK_COMMAND(ListBarDockFloat), "&Dock / Float List bar", "Docks or Floats the ListBar window\nDocks or Floats the ListBar window\n"},
    {TARNBECK_COMMAND(ProjectBarAllowDocking), "&Allow Docking", "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {TARNBECK_COMMAND(ListBarAllowDocking), "&Allow Docking", "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {TARNBECK_COMMAND(BrowseBarToggle), "&Browse bar", "Show / Hide Browse toolbar"},
    {TARNBECK_COMMAND(FontBarToggle), "&Fonts toolbar", "Show / Hide Fonts toolbar", "fonts"},
    {TARNBECK_COMMAND(TagsBarToggle), "&HTML Tags", "Show / Hide HTML Tags toolbar"},
    {TARNBECK_COMMAND(OperationBarToggle), "&Operation Toolbar", "Opens Operations toolbar\nOpens Operations toolbar\n"},
    {TARNBECK_COMMAND(ViewToolbar), "&Main Toolbar", "Show or hide the toolbar\nToggle ToolBar"},
    {TARNBECK_COMMAND(ViewStatusBar), "&Status Bar", "Show or hide the status bar\nToggle StatusBar"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

// Gives several command ids the same handlers, such as the menu item and the toolbar button of the
// Project bar. The handlers hold the pointer itself, so the bar must exist before this call and
// live as long as the commands.
void CMainFrame::RegisterToggle(std::initializer_list<int> ids, QWidget *pBar)
{
    for (int nID : ids) {
        OnCommand(nID, [pBar]() {
            // isHidden tells whether the bar itself was hidden; isVisible would also be false for
            // a shown bar whose frame is not yet on the screen.
            pBar->setVisible(pBar->isHidden());
            pBar->update();
        });
        OnUpdate(nID, [pBar](CCmdUI &ui) { ui.SetCheck(!pBar->isHidden()); });
    }
}

// The visibility is flipped first because FloatToolBar keeps whatever state it finds. A hidden bar
// becomes shown, is made a window, moved to 200, 125 and shown again; a shown bar becomes hidden
// and is moved there unseen. So the bar returns to this point at each toggle, wherever it was
// dragged.
void CMainFrame::ToggleFontBar()
{
    m_wndFontBar->setVisible(m_wndFontBar->isHidden());
    FloatToolBar(m_wndFontBar, QPoint(200, 125));
}

// Runs after the bars are made. The Fonts toolbar has its own handlers because showing it also
// floats it, which RegisterToggle does not do.
void CMainFrame::RegisterBarCommands()
{
    RegisterToggle({Cmd::ProjectBarToggle, Cmd::ProjectBarToggleButton}, m_wndProjectBar);
    RegisterToggle({Cmd::ListBarToggle, Cmd::ListBarToggleButton}, m_wndListBar);
    RegisterToggle({Cmd::BrowseBarToggle}, m_wndBrowseBar);
    RegisterToggle({Cmd::TagsBarToggle}, m_wndTagsBar);
    RegisterToggle({Cmd::OperationBarToggle}, m_wndOperationBar);
    RegisterToggle({Cmd::ViewToolbar}, m_wndToolBar);
    RegisterToggle({Cmd::ViewStatusBar}, m_wndStatusBar);
    OnCommand(Cmd::FontBarToggle, [this]() { ToggleFontBar(); });
    OnUpdate(Cmd::FontBarToggle, [this](CCmdUI &ui) { ui.SetCheck(!m_wndFontBar->isHidden()); });

    const struct
    {
        int m_nDockFloat, m_nAllow;
        QDockWidget *m_pBar;
        FrameRules::CDockKeys m_keys;
    } bars[] = {
        {Cmd::ProjectBarDockFloat, Cmd::ProjectBarAllowDocking, m_wndProjectBar, FrameRules::ProjectBarKeys()},
        {Cmd::ListBarDockFloat, Cmd::ListBarAllowDocking, m_wndListBar, FrameRules::ListBarKeys()},
    };
    for (const auto &bar : bars) {
        // The handlers outlive the local table, so each captures its own copy of the pointer and
        // the keys, not a reference to the row.
        QDockWidget *pBar = bar.m_pBar;
        const FrameRules::CDockKeys keys = bar.m_keys;
        OnCommand(bar.m_nDockFloat, [this, pBar, keys]() { DockOrFloat(pBar, keys); });
        OnUpdate(bar.m_nDockFloat, [pBar](CCmdUI &ui) { ui.SetCheck(!pBar->isFloating()); });
        OnCommand(bar.m_nAllow, [this, pBar]() { AllowDocking(pBar); });
        // Docking can be allowed or forbidden only while the bar floats. The check mark shows when
        // at least one area is allowed.
        OnUpdate(bar.m_nAllow, [pBar](CCmdUI &ui) {
            ui.Enable(pBar->isFloating());
            ui.SetCheck(pBar->allowedAreas() != Qt::NoDockWidgetArea);
        });
    }
}

// Records where the docked bar stands, in screen coordinates, for DockOrFloat to read when the bar
// docks again. Right and bottom are stored as one past the last pixel: a bar at top 100 with
// height 300 stores bottom 400, where QRect::bottom() would give 399.
void CMainFrame::StoreDockedState(QDockWidget *pBar, const FrameRules::CDockKeys &keys)
{
    CProfileStore &store = CProfileStore::Instance();
    const QRect rcBar(pBar->mapToGlobal(QPoint(0, 0)), pBar->size());
    const QRect rcClient(mapToGlobal(QPoint(0, 0)), size());
    const QString &strSection = keys.m_strSection;
    store.WriteProfileInt(strSection, QStringLiteral("dock top"), rcBar.top());
    store.WriteProfileInt(strSection, QStringLiteral("dock bottom"), rcBar.top() + rcBar.height());
    store.WriteProfileInt(strSection, QStringLiteral("dock left"), rcBar.left());
    store.WriteProfileInt(strSection, QStringLiteral("dock right"), rcBar.left() + rcBar.width());
    store.WriteProfileInt(strSection, QStringLiteral("dock width"), pBar->width());
    store.WriteProfileInt(strSection, QStringLiteral("dock height"), pBar->height());
    store.WriteProfileInt(strSection, QStringLiteral("dock side"), FrameRules::DockSideFor(rcBar, rcClient));
}

// Switches the bar between docked and floating. Each direction first stores the place being left,
// then reads the stored place for the other state, with the defaults in the keys when nothing has
// been stored yet.
void CMainFrame::DockOrFloat(QDockWidget *pBar, const FrameRules::CDockKeys &keys)
{
    CProfileStore &store = CProfileStore::Instance();
    const QString &strSection = keys.m_strSection;
    if (!pBar->isFloating()) {
        // Must come before setFloating, while the position and size are still those of the docked
        // bar.
        StoreDockedState(pBar, keys);
        const QPoint pt(store.GetProfileInt(strSection, QStringLiteral("float x"), keys.kFloatX),
                        store.GetProfileInt(strSection, QStringLiteral("float y"), keys.kFloatY));
        pBar->setFloating(true);
        // Moved only once it floats, since the main window's layout places a docked bar; the size
        // passed on is then that of the floating window.
        pBar->move(ReachablePoint(pt, pBar->size()));
        pBar->update();
        return;
    }
    // Taken while the bar still floats: pos() is then a point on the screen, but for a docked bar
    // it is relative to the frame.
    store.WriteProfileInt(strSection, QStringLiteral("float x"), pBar->pos().x());
    store.WriteProfileInt(strSection, QStringLiteral("float y"), pBar->pos().y());
    // QRect's two-point constructor counts the second corner as inside, so 1 comes off the stored
    // right and bottom. Left 10 and right 210 give a last column of 209 and a width of 200.
    const QRect rc(QPoint(store.GetProfileInt(strSection, QStringLiteral("dock left"), keys.kDockLeft),
                          store.GetProfileInt(strSection, QStringLiteral("dock top"), keys.kDockTop)),
                   QPoint(store.GetProfileInt(strSection, QStringLiteral("dock right"), keys.kDockRight) - 1,
                          store.GetProfileInt(strSection, QStringLiteral("dock bottom"), keys.kDockBottom) - 1));
    const int nSide = FrameRules::ValidDockSide(
        store.GetProfileInt(strSection, QStringLiteral("dock side"), keys.m_nDefaultSide), keys.m_nDefaultSide);
    // Opens every area, since the stored side may be the top, which CreateDockingBars leaves out,
    // or AllowDocking may have left no area at all. The bar keeps this wider choice after it has
    // docked.
    pBar->setAllowedAreas(Qt::AllDockWidgetAreas);
    pBar->setFloating(false);
    const Qt::DockWidgetArea area = AreaOfSite(nSide);
    // setFloating(false) puts the bar back where Qt last had it docked; this call then moves it to
    // the stored side.
    addDockWidget(area, pBar);
    // The dock site takes the bar at the stored width (left, right) or height (top, bottom).
    const bool bAcross = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    // Skipped when the stored edges are equal or reversed, which leaves the size to Qt. For a
    // rectangle 200 wide and 500 high, a bar at the left gets width 200, and one at the bottom
    // gets height 500.
    if (rc.isValid())
        resizeDocks({pBar}, {bAcross ? rc.width() : rc.height()}, bAcross ? Qt::Horizontal : Qt::Vertical);
}

// With no area allowed, the bar stays floating when it is dragged over the frame. Allowing again
// gives the three sides of CreateDockingBars, without the top, even if DockOrFloat had opened all
// four.
void CMainFrame::AllowDocking(QDockWidget *pBar)
{
    if (pBar->allowedAreas() != Qt::NoDockWidgetArea)
        pBar->setAllowedAreas(Qt::NoDockWidgetArea);
    else
        pBar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
}

void CMainFrame::OpenDroppedItem(const QString &strPath)
{
    // A text file opens in its editor (by OpenFileByKind); pictures, programs and folders do nothing.
    CFileListCtrl::OpenItem(strPath, false);
}
