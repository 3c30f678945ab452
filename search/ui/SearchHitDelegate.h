#pragma once
// Paints a result row of the Search Results pane with its match highlighted: the row's text holds
// the match from HitStartRole for HitLengthRole characters.
#include <QStyledItemDelegate>

class CSearchHitDelegate : public QStyledItemDelegate
{
public:
    enum : int { HitStartRole = Qt::UserRole + 10, HitLengthRole };
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
