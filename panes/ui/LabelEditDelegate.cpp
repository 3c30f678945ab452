#include "panes/ui/LabelEditDelegate.h"
#include "panes/core/LabelEditKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

CLabelEditDelegate::CLabelEditDelegate(QObject *pParent, int nLimit) : QStyledItemDelegate(pParent), m_nLimit(nLimit) {}

void CLabelEditDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<QLineEdit *>(pEditor);
    if (!pEdit) {
        QStyledItemDelegate::setEditorData(pEditor, index);
        return;
    }
    // The limit is set before the text, and never below the text's own length.
    const QString strText = index.data(Qt::EditRole).toString();
    pEdit->setMaxLength(qMax(m_nLimit, int(strText.size())));
    pEdit->setText(strText);
}

bool CLabelEditDelegate::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // A shortcut override accepted by the field makes the key a plain key press for the field.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        auto *pKey = static_cast<QKeyEvent *>(pEvent);
        if (LabelEditKeys::EditorTakesKey(pKey->key(), pKey->modifiers())) {
            pKey->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(pWatched, pEvent);
}
