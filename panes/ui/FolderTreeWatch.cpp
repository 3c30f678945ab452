// The folder tree's open folders follow the disk: each is watched, and a change is read a moment
// after the last one by RefillItem, which keeps the items that stay.
#include "panes/ui/FolderTreeCtrl.h"
#include "panes/ui/WatchList.h"

namespace {
// Every open item of the tree, parents before children.
template <typename Visit> void ForEachOpenItem(const QTreeWidget &tree, Visit visit)
{
    QList<QTreeWidgetItem *> listItems;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        listItems << tree.topLevelItem(i);
    while (!listItems.isEmpty()) {
        QTreeWidgetItem *pItem = listItems.takeFirst();
        if (!pItem->isExpanded())
            continue;
        visit(pItem);
        for (int i = 0; i < pItem->childCount(); ++i)
            listItems << pItem->child(i);
    }
}
} // namespace

void CFolderTreeCtrl::UpdateWatches()
{
    QSet<QString> setOpen;
    ForEachOpenItem(*this, [&](QTreeWidgetItem *pItem) {
        if (!GetItemDisplayPath(pItem).isEmpty())
            setOpen << GetItemDisplayPath(pItem);
    });
    WatchList::WatchExactly(&m_watcher, setOpen, {});
}

void CFolderTreeCtrl::RefillChangedFolders()
{
    // A label being edited keeps its folder as it is until the edit ends.
    if (state() == QAbstractItemView::EditingState) {
        m_timerRefill.start();
        return;
    }
    const QSet<QString> setChanged = std::exchange(m_setChanged, {});
    QList<QTreeWidgetItem *> listChanged;
    ForEachOpenItem(*this, [&](QTreeWidgetItem *pItem) {
        if (setChanged.contains(GetItemDisplayPath(pItem)))
            listChanged << pItem;
    });
    // A refill may remove open folders below the one refilled: those are passed over.
    QList<QPersistentModelIndex> listIndexes;
    for (QTreeWidgetItem *pItem : std::as_const(listChanged))
        listIndexes << QPersistentModelIndex(indexFromItem(pItem));
    for (const QPersistentModelIndex &index : std::as_const(listIndexes))
        if (QTreeWidgetItem *pItem = itemFromIndex(index))
            RefillItem(pItem);
    UpdateWatches();
}
