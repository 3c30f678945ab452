/*
 * Gives tree items a framed line edit for their labels, limits its length and claims the editing
 * keys from shortcuts. The view calls createEditor and then setEditorData.
 */
#include "projects/ui/LabelEditDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

CLabelEditDelegate::CLabelEditDelegate(std::function<int()> fnLimit, QObject *pParent)
    : QStyledItemDelegate(pParent), m_fnLimit(std::move(fnLimit))
{
}

QWidget *CLabelEditDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *pEdit = new QLineEdit(pParent);
    pEdit->setFrame(true);
    pEdit->installEventFilter(const_cast<CLabelEditDelegate *>(this));
    return pEdit;
}

void CLabelEditDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<QLineEdit *>(pEditor);
    if (!pEdit)
        return;
    const QString strText = index.data(Qt::EditRole).toString();
    // Set before the text, which would otherwise be cut: with a limit of 10, a label of 14
    // characters raises the maximum to 14.
    pEdit->setMaxLength(qMax(m_fnLimit ? m_fnLimit() : 32767, int(strText.size())));
    pEdit->setText(strText);
    pEdit->selectAll();
}

bool CLabelEditDelegate::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride) {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        const int nKey = pKey->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Delete || nKey == Qt::Key_Escape ||
            (pKey->modifiers() & Qt::ControlModifier)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press, which the
            // editor or the base filter then handles.
            pEvent->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(pObject, pEvent);
}
