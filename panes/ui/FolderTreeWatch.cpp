// The folder tree's open folders follow the disk: each is watched, and a change is read a moment
// after the last one by RefillItem, which keeps the items that stay.
#include "panes/ui/FolderTreeCtrl.h"

#include <QFileInfo>

void CFolderTreeCtrl::UpdateWatches()
{
    QSet<QString> setOpen;
    QList<QTreeWidgetItem *> listItems;
    for (int i = 0; i < topLevelItemCount(); ++i)
        listItems << topLevelItem(i);
    while (!listItems.isEmpty()) {
        QTreeWidgetItem *pItem = listItems.takeLast();
        if (!pItem->isExpanded())
            continue;
        if (!GetItemDisplayPath(pItem).isEmpty())
            setOpen << GetItemDisplayPath(pItem);
        for (int i = 0; i < pItem->childCount(); ++i)
            listItems << pItem->child(i);
    }
    QStringList listGone;
    for (const QString &strPath : m_watcher.directories())
        if (!setOpen.contains(strPath))
            listGone << strPath;
    if (!listGone.isEmpty())
        m_watcher.removePaths(listGone);
    QStringList listNew;
    for (const QString &strPath : std::as_const(setOpen))
        if (!m_watcher.directories().contains(strPath) && QFileInfo(strPath).isDir())
            listNew << strPath;
    if (!listNew.isEmpty())
        m_watcher.addPaths(listNew);
}

void CFolderTreeCtrl::RefillChangedFolders()
{
    // A label being edited keeps its folder as it is until the edit ends.
    if (state() == QAbstractItemView::EditingState) {
        m_timerRefill.start();
        return;
    }
    const QSet<QString> setChanged = std::exchange(m_setChanged, {});
    QList<QTreeWidgetItem *> listItems;
    for (int i = 0; i < topLevelItemCount(); ++i)
        listItems << topLevelItem(i);
    // Parents first: a folder found gone takes its open sub-folders with it.
    while (!listItems.isEmpty()) {
        QTreeWidgetItem *pItem = listItems.takeFirst();
        if (!pItem->isExpanded())
            continue;
        if (setChanged.contains(GetItemDisplayPath(pItem)))
            RefillItem(pItem);
        for (int i = 0; i < pItem->childCount(); ++i)
            listItems << pItem->child(i);
    }
    UpdateWatches();
}
