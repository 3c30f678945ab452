#include "frame/TabbedDocuments.h"
#include "base/EditingAids.h"
#include "frame/MDIChildWnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

CTabbedDocuments::CTabbedDocuments(QMdiArea *pArea) : QObject(pArea), m_pArea(pArea)
{
    m_pOverflow = new QToolButton(pArea);
    m_pOverflow->setObjectName(QStringLiteral("all tabs"));
    m_pOverflow->setArrowType(Qt::DownArrow);
    m_pOverflow->setPopupMode(QToolButton::InstantPopup);
    m_pOverflow->setToolTip(tr("All documents"));
    auto *pMenu = new QMenu(m_pOverflow);
    m_pOverflow->setMenu(pMenu);
    connect(pMenu, &QMenu::aboutToShow, this, &CTabbedDocuments::FillOverflowMenu);
    m_pOverflow->hide();
    // Windows come and go and are shown or hidden while the tabs are on: the tabs follow.
    connect(pArea, &QMdiArea::subWindowActivated, this, [this]() {
        if (!m_bPending && IsTabbed()) {
            m_bPending = true;
            QTimer::singleShot(0, this, [this]() {
                m_bPending = false;
                HideTabsOfHiddenWindows();
                PlaceOverflowButton();
            });
        }
    });
    pArea->installEventFilter(this);
}

bool CTabbedDocuments::IsTabbed() const
{
    return m_pArea->viewMode() == QMdiArea::TabbedView;
}

QTabBar *CTabbedDocuments::TabBar() const
{
    return IsTabbed() ? m_pArea->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QMdiSubWindow *CTabbedDocuments::WindowOfTab(int nTab) const
{
    // The area keeps its windows in the order of the tabs (and closes the window of a tab clicked
    // with the middle button itself).
    const QList<QMdiSubWindow *> list = m_pArea->subWindowList(QMdiArea::CreationOrder);
    return nTab >= 0 && nTab < list.size() ? list[nTab] : nullptr;
}

void CTabbedDocuments::Apply()
{
    const bool bTabbed = EditingAids::IsOn(EditingAids::TabbedDocuments);
    if (bTabbed == IsTabbed())
        return;
    const QList<QMdiSubWindow *> list = m_pArea->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow *pActive = m_pArea->activeSubWindow();
    if (bTabbed) {
        m_mapPlacements.clear();
        for (QMdiSubWindow *pWindow : list) {
            auto *pFrame = qobject_cast<CMDIChildWnd *>(pWindow);
            m_mapPlacements.insert(pWindow,
                                   {pFrame ? pFrame->NormalGeometry() : pWindow->geometry(), pWindow->windowState()});
        }
        m_pArea->setViewMode(QMdiArea::TabbedView);
        m_pArea->setTabsClosable(true);
        m_pArea->setTabsMovable(true);
        if (QTabBar *pBar = TabBar()) {
            pBar->setExpanding(false);
            pBar->setUsesScrollButtons(true);
            // Heard after the area, which the bar tells first.
            connect(pBar, &QTabBar::currentChanged, this, &CTabbedDocuments::ForgetUnheardActivation);
        }
        HideTabsOfHiddenWindows();
        PlaceOverflowButton();
    } else {
        m_pArea->setViewMode(QMdiArea::SubWindowView);
        m_pOverflow->hide();
        // The maximised windows last: showing a window in its normal state afterwards would
        // bring them back to theirs.
        QList<QMdiSubWindow *> listOrdered;
        for (QMdiSubWindow *pWindow : list)
            (m_mapPlacements.value(pWindow).m_nState & Qt::WindowMaximized) ? listOrdered.append(pWindow)
                                                                            : listOrdered.prepend(pWindow);
        for (QMdiSubWindow *pWindow : std::as_const(listOrdered)) {
            auto *pFrame = qobject_cast<CMDIChildWnd *>(pWindow);
            if (pFrame && pFrame->IsKeptHidden()) {
                pWindow->hide();
                continue;
            }
            const auto it = m_mapPlacements.constFind(pWindow);
            const CPlacement placement = it != m_mapPlacements.constEnd()
                                             ? *it
                                             : CPlacement{pWindow->geometry(), Qt::WindowStates(Qt::WindowNoState)};
            pWindow->showNormal();
            if (pFrame)
                pFrame->SetNormalGeometry(placement.m_rcNormal);
            else
                pWindow->setGeometry(placement.m_rcNormal);
            if (placement.m_nState & Qt::WindowMaximized)
                pWindow->showMaximized();
            else if (placement.m_nState & Qt::WindowMinimized)
                pWindow->showMinimized();
        }
        m_mapPlacements.clear();
    }
    if (pActive && !pActive->isHidden())
        m_pArea->setActiveSubWindow(pActive);
}

void CTabbedDocuments::ForgetUnheardActivation(int nTab)
{
    // The first tab of an empty bar becomes current while the area adds its window, and the area
    // activates that window before it listens to it. Where the area is not shown yet (at the
    // program's start), the activation goes through unheard: the window takes itself for the
    // active one while the area has none, and takes every later activation for done. It is told
    // it is inactive, as a window the area has not activated is, so that it can be activated.
    QMdiSubWindow *pWindow = WindowOfTab(nTab);
    if (!pWindow || !(pWindow->windowState() & Qt::WindowActive) || m_pArea->activeSubWindow() == pWindow)
        return;
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(pWindow, &deactivate);
}

void CTabbedDocuments::HideTabsOfHiddenWindows()
{
    QTabBar *pBar = TabBar();
    if (!pBar)
        return;
    for (int i = 0; i < pBar->count(); ++i) {
        auto *pFrame = qobject_cast<CMDIChildWnd *>(WindowOfTab(i));
        pBar->setTabVisible(i, !(pFrame && pFrame->IsKeptHidden()));
    }
}

void CTabbedDocuments::PlaceOverflowButton()
{
    QTabBar *pBar = TabBar();
    if (!pBar) {
        m_pOverflow->hide();
        return;
    }
    // Shown when the tabs need more room than the bar has.
    int nWidth = 0;
    for (int i = 0; i < pBar->count(); ++i)
        if (pBar->isTabVisible(i))
            nWidth += pBar->tabRect(i).width();
    const int nSide = pBar->height();
    const bool bOverflow = nWidth > m_pArea->width() - nSide;
    if (bOverflow) {
        m_pOverflow->setGeometry(m_pArea->width() - nSide, pBar->y(), nSide, nSide);
        m_pOverflow->raise();
    }
    m_pOverflow->setVisible(bOverflow);
}

void CTabbedDocuments::FillOverflowMenu()
{
    QMenu *pMenu = m_pOverflow->menu();
    pMenu->clear();
    QTabBar *pBar = TabBar();
    for (int i = 0; pBar && i < pBar->count(); ++i) {
        if (!pBar->isTabVisible(i))
            continue;
        QMdiSubWindow *pWindow = WindowOfTab(i);
        QAction *pAction = pMenu->addAction(pBar->tabText(i));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == m_pArea->activeSubWindow());
        connect(pAction, &QAction::triggered, this, [this, pWindow = QPointer<QMdiSubWindow>(pWindow)]() {
            if (pWindow)
                m_pArea->setActiveSubWindow(pWindow);
        });
    }
}

bool CTabbedDocuments::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pArea && pEvent->type() == QEvent::Resize && IsTabbed())
        QTimer::singleShot(0, this, &CTabbedDocuments::PlaceOverflowButton);
    return false;
}
