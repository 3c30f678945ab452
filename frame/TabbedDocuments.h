#pragma once
// The child windows as tabs of the window area ("Settings"/"TabbedDocuments", Window > Tabbed
// Documents): closable and movable tabs, a middle click closes one (the area's own tab bar does), the tab's text is the window's
// caption (which marks a modified document), and a button at the end of the bar lists every tab
// when they do not all fit. A window kept hidden (the project window) has no tab. Going back to
// windows gives each its placement and state from before the tabs.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QToolButton;

class CTabbedDocuments : public QObject
{
    Q_OBJECT
public:
    explicit CTabbedDocuments(QMdiArea *pArea);
    // Shows the windows as the setting says.
    void Apply();
    bool IsTabbed() const;
    QTabBar *TabBar() const;
    QToolButton *OverflowButton() const { return m_pOverflow; }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    struct CPlacement
    {
        QRect m_rcNormal;
        Qt::WindowStates m_nState;
    };
    void ForgetUnheardActivation(int nTab);
    void HideTabsOfHiddenWindows();
    void PlaceOverflowButton();
    void FillOverflowMenu();
    QMdiSubWindow *WindowOfTab(int nTab) const;

    QMdiArea *m_pArea;
    QToolButton *m_pOverflow = nullptr;
    QHash<QMdiSubWindow *, CPlacement> m_mapPlacements;
    bool m_bPending = false;
};
