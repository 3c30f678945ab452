// Open folders follow the disk: each open folder is watched (with the files whose content makes
// items), and a change is read a moment after the last one. Reading a folder again brings its items
// in line with the disk without rebuilding them, so what is open below them and the selection stay.
#include "projects/ui/FileTreeCtrl.h"
#include "panes/ui/WatchList.h"
#include "projects/ui/TreeImages.h"

#include <QFileInfo>
#include <QSignalBlocker>

namespace {
// Every open folder item of the tree (the roots included) with its path, parents before children.
template <typename Visit> void ForEachOpenFolder(const CFileTreeCtrl &tree, Visit visit)
{
    QList<QTreeWidgetItem *> listItems;
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
        listItems << tree.topLevelItem(i);
    while (!listItems.isEmpty()) {
        QTreeWidgetItem *pItem = listItems.takeLast();
        if (!pItem->isExpanded() || (pItem->parent() && !CFileTreeCtrl::IsFolderItem(pItem)))
            continue;
        visit(pItem, tree.GetItemPath(pItem));
        for (int i = pItem->childCount() - 1; i >= 0; --i)
            listItems << pItem->child(i);
    }
}
} // namespace

bool CFileTreeCtrl::ShowsEntry(const QTreeWidgetItem *pItem, const CTreeEntry &entry)
{
    return !IsPlaceholder(pItem) && ItemImage(pItem) == entry.m_nImage && pItem->text(0) == entry.m_strLabel &&
           pItem->data(0, RoleBytes).toByteArray() == entry.m_bytes;
}

void CFileTreeCtrl::SyncFolder(QTreeWidgetItem *pFolder)
{
    if (!pFolder || !pFolder->isExpanded())
        return;
    const QString strDir = GetItemPath(pFolder);
    QList<CTreeEntry> listEntries;
    QStringList listErrors;
    // A folder that cannot be read keeps its items; when it is gone, its parent drops it.
    if (!ListEntries(strDir, &listEntries, &listErrors))
        return;
    // The entries in their order: an item that shows the entry further down moves up to its place,
    // an entry without one gets a new item there. What is left at the end shows nothing on disk.
    int nIndex = 0;
    for (const CTreeEntry &entry : std::as_const(listEntries)) {
        QTreeWidgetItem *pMatch = nullptr;
        for (int i = nIndex; i < pFolder->childCount() && !pMatch; ++i)
            if (ShowsEntry(pFolder->child(i), entry))
                pMatch = pFolder->child(i);
        if (!pMatch)
            pFolder->insertChild(nIndex, MakeEntryItem(entry, strDir));
        else if (pFolder->indexOfChild(pMatch) != nIndex)
            MoveChild(pMatch, nIndex);
        ++nIndex;
    }
    while (pFolder->childCount() > nIndex)
        DeleteItem(pFolder->child(pFolder->childCount() - 1));
    UpdateWatches();
}

void CFileTreeCtrl::MoveChild(QTreeWidgetItem *pChild, int nIndex)
{
    // Taking the item out of the tree forgets what was open in its branch and the highlight in it.
    QTreeWidgetItem *pCurrent = currentItem();
    bool bCurrentInside = false;
    QList<QTreeWidgetItem *> listOpen;
    QList<QTreeWidgetItem *> listBranch{pChild};
    while (!listBranch.isEmpty()) {
        QTreeWidgetItem *pItem = listBranch.takeLast();
        if (pItem->isExpanded())
            listOpen << pItem;
        bCurrentInside = bCurrentInside || pItem == pCurrent;
        for (int i = 0; i < pItem->childCount(); ++i)
            listBranch << pItem->child(i);
    }
    // Nothing was opened or chosen: no notices, and the open folders are not read again.
    const QSignalBlocker block(this);
    QTreeWidgetItem *pParent = pChild->parent();
    pParent->removeChild(pChild);
    pParent->insertChild(nIndex, pChild);
    for (QTreeWidgetItem *pItem : std::as_const(listOpen))
        pItem->setExpanded(true);
    if (bCurrentInside)
        setCurrentItem(pCurrent);
}

void CFileTreeCtrl::UpdateWatches()
{
    QSet<QString> setDirs, setFiles;
    ForEachOpenFolder(*this, [&](QTreeWidgetItem *pFolder, const QString &strPath) {
        setDirs << strPath;
        for (int i = 0; i < pFolder->childCount(); ++i)
            if (IsFileItem(pFolder->child(i)) && FollowsFile(pFolder->child(i)->text(0)))
                setFiles << strPath + QLatin1Char('/') + pFolder->child(i)->text(0);
    });
    WatchList::WatchExactly(&m_watcher, setDirs, setFiles);
}

void CFileTreeCtrl::OnDiskChanged(const QString &strPath)
{
    // A followed file stands for its folder.
    m_setChanged << (m_watcher.files().contains(strPath) || !m_watcher.directories().contains(strPath)
                         ? QFileInfo(strPath).path()
                         : strPath);
    m_timerSync.start();
}

void CFileTreeCtrl::SyncChangedFolders()
{
    // A label being edited or an item being dragged keeps its folder as it is until it ends.
    if (IsEditingLabel() || m_pDragItem) {
        m_timerSync.start();
        return;
    }
    const QSet<QString> setChanged = std::exchange(m_setChanged, {});
    for (const QString &strPath : setChanged)
        SyncFolder(OpenFolderItem(strPath));
    // A file replaced by another of its name is watched anew.
    UpdateWatches();
}

QTreeWidgetItem *CFileTreeCtrl::OpenFolderItem(const QString &strPath) const
{
    QTreeWidgetItem *pFound = nullptr;
    ForEachOpenFolder(*this, [&](QTreeWidgetItem *pFolder, const QString &strFolder) {
        if (!pFound && strFolder == strPath)
            pFound = pFolder;
    });
    return pFound;
}
