#pragma once
// The item delegate of the trees whose labels the user edits: the edit field takes at most 127
// characters, and Enter, Delete, Escape and every Ctrl key go to it rather than to the main
// window's shortcuts (Ctrl+C copies the selected text of the label, not the selected file).
#include <QStyledItemDelegate>

class CLabelEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CLabelEditDelegate(QObject *pParent = nullptr);

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
};
