#pragma once
// The label editor of the trees: typing stops at the tree's limit (a longer label is never cut), and
// Enter, Delete, Escape and every Ctrl key go to the editor instead of the main window's shortcuts.
#include <QStyledItemDelegate>
#include <functional>

class CLabelEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CLabelEditDelegate(std::function<int()> fnLimit, QObject *pParent);
    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

private:
    std::function<int()> m_fnLimit;
};
