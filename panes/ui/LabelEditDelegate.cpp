#include "panes/ui/LabelEditDelegate.h"
#include "panes/core/LabelEditKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
const int kMaxLabel = 127;
}

CLabelEditDelegate::CLabelEditDelegate(QObject *pParent) : QStyledItemDelegate(pParent) {}

QWidget *CLabelEditDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *pEditor = QStyledItemDelegate::createEditor(pParent, option, index);
    if (auto *pEdit = qobject_cast<QLineEdit *>(pEditor))
        pEdit->setMaxLength(kMaxLabel);
    return pEditor;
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
