#pragma once
// The Project bar's content: three tabs at the bottom, "Project", "Keywords" and "Desktop", each
// with its tree; one tree shows at a time and each keeps its expansion and selection.
#include <QWidget>

class CDesktopTreeCtrl;
class CKeywordTreeCtrl;
class CProjectTreeCtrl;
class QTabWidget;
class QTreeWidgetItem;

class CProjectBar : public QWidget
{
    Q_OBJECT
public:
    enum : int { ProjectTab = 0, KeywordsTab = 1, DesktopTab = 2 };

    explicit CProjectBar(QWidget *pParent = nullptr);
    // The bar of the main window, if there is one.
    static CProjectBar *Get();

    QWidget *GetPage(int nTab) const;
    int CurrentTab() const;
    void SetCurrentTab(int nTab);
    // The selected item of the tree on the current tab; false when it has none.
    bool GetCurrentSelectedItem(QTreeWidgetItem **ppItem) const;
    // The full path of that item (empty when there is none).
    QString GetCurrentSelectedPath() const;

    CProjectTreeCtrl *ProjectTree() const { return m_pProjectTree; }
    CKeywordTreeCtrl *KeywordTree() const { return m_pKeywordTree; }
    CDesktopTreeCtrl *DesktopTree() const { return m_pDesktopTree; }
    // The Desktop tab's New Folder command.
    void DesktopNewFolder();

    QSize sizeHint() const override;

    // Margins of the tab control: 5 pixels docked, 2 floating.
    void SetFloating(bool bFloating);

private:
    QTabWidget *m_pTabs = nullptr;
    CProjectTreeCtrl *m_pProjectTree = nullptr;
    CKeywordTreeCtrl *m_pKeywordTree = nullptr;
    CDesktopTreeCtrl *m_pDesktopTree = nullptr;
};
