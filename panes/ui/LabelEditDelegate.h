#pragma once
// The item delegate of the trees whose labels the user edits: typing stops at the tree's limit of
// characters (a longer label is shown whole, never cut), and Enter, Delete, Escape and every Ctrl
// key go to the edit field rather than to the main window's shortcuts (Ctrl+C copies the selected
// text of the label, not the selected file).
#include <QStyledItemDelegate>

class CLabelEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CLabelEditDelegate(QObject *pParent = nullptr, int nLimit = 127);

    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    int m_nLimit;
};
