/*
 * Paints a result row with its match in bold on a yellow band. A row without HitStartRole is left
 * to the standard painting; for the others the style draws the row without its text, and the text
 * follows in three pieces, each starting where the one before ended.
 */
#include "search/ui/SearchHitDelegate.h"

#include <QApplication>
#include <QPainter>

void CSearchHitDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant start = index.data(HitStartRole);
    if (!start.isValid()) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString strText = opt.text;
    // Emptied after the copy above, so the style draws background, selection and icon but no text
    // under the pieces drawn below.
    opt.text.clear();
    QStyle *pStyle = opt.widget ? opt.widget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, opt.widget);
    const QRect rect = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
    const int nStart = qBound(0, start.toInt(), int(strText.size()));
    // Start and length are kept inside the text: with 10 characters, start 8 and length 5, the
    // length becomes 2.
    const int nLength = qBound(0, index.data(HitLengthRole).toInt(), int(strText.size()) - nStart);
    const QFontMetrics metrics(opt.font);
    const bool bSelected = opt.state & QStyle::State_Selected;
    const QColor colorText = opt.palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text);
    pPainter->save();
    pPainter->setClipRect(rect);
    pPainter->setFont(opt.font);
    int nX = rect.left();
    // Centres the line of text: with height 20, ascent 12 and descent 4 the baseline lies 14 below
    // the top, which leaves 2 free above and below.
    const int nBaseline = rect.top() + (rect.height() + metrics.ascent() - metrics.descent()) / 2;
    const QString strBefore = strText.left(nStart);
    const QString strMatch = strText.mid(nStart, nLength);
    pPainter->setPen(colorText);
    pPainter->drawText(nX, nBaseline, strBefore);
    nX += metrics.horizontalAdvance(strBefore);
    QFont fontBold = opt.font;
    fontBold.setBold(true);
    // Measured in the bold font, as the match is drawn in it; the normal font's width could leave
    // the band too short.
    pPainter->fillRect(QRect(nX, rect.top() + 1, QFontMetrics(fontBold).horizontalAdvance(strMatch), rect.height() - 2),
                       QColor(0xff, 0xd8, 0x40));
    pPainter->setFont(fontBold);
    // The band's colour is fixed, so the text on it is black even in a selected row, whose own
    // text colour may be light.
    pPainter->setPen(Qt::black);
    pPainter->drawText(nX, nBaseline, strMatch);
    nX += QFontMetrics(fontBold).horizontalAdvance(strMatch);
    pPainter->setFont(opt.font);
    pPainter->setPen(colorText);
    pPainter->drawText(nX, nBaseline, strText.mid(nStart + nLength));
    pPainter->restore();
}
