/*
 * Writes and reads the marks that tell the program's own drags from foreign ones. The row number
 * is an index into the URL list of the same drag, so both must be set together and in the same
 * order.
 */
#include "base/ItemDrag.h"

#include <QMimeData>
#include <QUrl>

namespace ItemDrag {

void SetListRows(QMimeData *pMime, const QStringList &listPaths, int nDragRow)
{
    QList<QUrl> listUrls;
    for (const QString &strPath : listPaths)
        listUrls << QUrl::fromLocalFile(strPath);
    pMime->setUrls(listUrls);
    pMime->setData(QLatin1String(kListRows), QByteArray::number(nDragRow));
}

bool IsListRows(const QMimeData *pMime)
{
    return pMime && pMime->hasFormat(QLatin1String(kListRows));
}

bool IsItemDrag(const QMimeData *pMime)
{
    return IsListRows(pMime) || (pMime && pMime->hasFormat(QLatin1String(kTreeItem)));
}

QString DraggedItem(const QMimeData *pMime)
{
    if (!IsItemDrag(pMime))
        return QString();
    const QList<QUrl> listUrls = pMime->urls();
    // A tree's drag carries its one item; rows say which of theirs the drag started from.
    bool bOk = true;
    const int nRow = IsListRows(pMime) ? pMime->data(QLatin1String(kListRows)).toInt(&bOk) : 0;
    // A tree item without an address leaves the list empty, so row 0 already fails the size test;
    // a row number that does not parse is refused too.
    if (!bOk || nRow < 0 || nRow >= listUrls.size() || !listUrls[nRow].isLocalFile())
        return QString();
    return listUrls[nRow].toLocalFile();
}

} // namespace ItemDrag
