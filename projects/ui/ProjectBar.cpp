/*
 * Holds the project, keyword and desktop trees as three tabs and answers for whichever is in
 * front. The constructor creates the trees, and the selection methods look at the current tab and
 * pass the question to its tree. Other code reaches the bar through Get, which searches the main
 * frame's children.
 */
#include "projects/ui/ProjectBar.h"
#include "frame/MDIFrameWnd.h"
#include "panes/ui/DesktopTreeCtrl.h"
#include "projects/ui/KeywordTreeCtrl.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "projects/ui/TreeImages.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

CProjectBar::CProjectBar(QWidget *pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("ProjectBar"));
    auto *pLayout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("100"));
    m_pTabs->setTabPosition(QTabWidget::South);
    m_pTabs->setDocumentMode(true);
    pLayout->addWidget(m_pTabs);
    SetFloating(false);

    // The order of the addTab calls fixes the tab indexes, and ProjectTab, KeywordsTab and
    // DesktopTab are compared with them. A tab put in between needs those constants changed too.
    m_pProjectTree = new CProjectTreeCtrl(m_pTabs);
    m_pTabs->addTab(m_pProjectTree, TreeImages::Icon(TreeImages::ProjectTab), QStringLiteral("Project"));
    m_pKeywordTree = new CKeywordTreeCtrl(m_pTabs);
    m_pTabs->addTab(m_pKeywordTree, TreeImages::Icon(TreeImages::Keyword), QStringLiteral("Keywords"));
    m_pDesktopTree = new CDesktopTreeCtrl(m_pTabs);
    m_pDesktopTree->setObjectName(QStringLiteral("138"));
    // The desktop tree gets its root here, while the constructor only creates the other two and
    // loads nothing into them.
    m_pDesktopTree->FillRoot();
    m_pTabs->addTab(m_pDesktopTree, TreeImages::Icon(TreeImages::Drive), QStringLiteral("Desktop"));
    m_pTabs->setCurrentIndex(ProjectTab);
}

QSize CProjectBar::sizeHint() const
{
    // Wide enough for the three tabs side by side, when the window leaves room for it.
    const QSize size = QWidget::sizeHint();
    // If the tabs need 240 pixels and the widget's own hint is 200, the width becomes 252; the 12
    // extra leave room beyond the tab bar.
    return QSize(qMax(size.width(), m_pTabs->tabBar()->sizeHint().width() + 12), size.height());
}

CProjectBar *CProjectBar::Get()
{
    CMDIFrameWnd *pFrame = CMDIFrameWnd::Get();
    // Null without a main frame, and also when the frame holds no bar, so callers have to check.
    return pFrame ? pFrame->findChild<CProjectBar *>() : nullptr;
}

QWidget *CProjectBar::GetPage(int nTab) const
{
    return m_pTabs->widget(nTab);
}

int CProjectBar::CurrentTab() const
{
    return m_pTabs->currentIndex();
}

void CProjectBar::SetCurrentTab(int nTab)
{
    m_pTabs->setCurrentIndex(nTab);
}

bool CProjectBar::GetCurrentSelectedItem(QTreeWidgetItem **ppItem) const
{
    // Stays null when the tab has no selection or none is current; *ppItem is then set to null,
    // not left as it was. Callers that only want the yes or no may pass null for ppItem.
    QTreeWidgetItem *pItem = nullptr;
    if (CurrentTab() == ProjectTab)
        pItem = m_pProjectTree->m_hSelItem;
    else if (CurrentTab() == DesktopTab)
        pItem = m_pDesktopTree->SelectedItem();
    else if (CurrentTab() == KeywordsTab)
        pItem = m_pKeywordTree->m_hSelItem;
    if (ppItem)
        *ppItem = pItem;
    return pItem != nullptr;
}

QString CProjectBar::GetCurrentSelectedPath() const
{
    switch (CurrentTab()) {
    case ProjectTab: return m_pProjectTree->SelectedPath();
    case KeywordsTab: return m_pKeywordTree->SelectedPath();
    case DesktopTab: return m_pDesktopTree->GetSelectedPath();
    // Reached when no tab is current, where the index is -1.
    default: return QString();
    }
}

void CProjectBar::DesktopNewFolder()
{
    m_pDesktopTree->CreateNewFolderItem();
}

void CProjectBar::SetFloating(bool bFloating)
{
    // A floating bar gets a margin of 2 on all four sides, a docked one 5; the constructor starts
    // it as docked.
    const int nMargin = bFloating ? 2 : 5;
    layout()->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
}
