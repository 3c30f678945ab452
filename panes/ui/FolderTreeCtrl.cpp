/*
 * Shows folders as a tree that is read from disk level by level. FillRoot sets up the top items;
 * expanding an item leads through OnItemExpanded to RefillItem, which matches its children to the
 * disk, and TunnelTree walks down to a given path the same way. A change of the current item is
 * recorded by SetSelectedItem and passed on by NotifySelection. While m_bQuiet is set, expanding
 * reads nothing and selecting is recorded but not announced, so the code can do both for its own
 * ends.
 */
#include "panes/ui/FolderTreeCtrl.h"
#include "panes/core/FolderTreeRules.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>

using namespace FolderTreeRules;

namespace {
// Holds an item's full path. The text alone would not do, since top items carry labels such as
// "Home" instead of folder names.
const int kPathRole = Qt::UserRole;

QIcon DriveIcon(const char *pszThemeName)
{
    return QIcon::fromTheme(QLatin1String(pszThemeName), QFileIconProvider().icon(QAbstractFileIconProvider::Drive));
}

QList<QStorageInfo> UserVolumes()
{
    QList<QStorageInfo> list;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && IsUserVolume(volume.rootPath()))
            list.append(volume);
    }
    std::sort(list.begin(), list.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return FolderNameLess(a.rootPath(), b.rootPath()); });
    return list;
}
} // namespace

CFolderTreeCtrl::CFolderTreeCtrl(QWidget *pParent)
    : QTreeWidget(pParent), m_folderIcon(QFileIconProvider().icon(QAbstractFileIconProvider::Folder))
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, &CFolderTreeCtrl::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &CFolderTreeCtrl::UpdateWatches);
    // Each report from the watcher restarts the timer, so a burst ends in one refill: reports at
    // 0, 100 and 200 ms lead to a single one at about 350 ms.
    m_timerRefill.setSingleShot(true);
    m_timerRefill.setInterval(150);
    connect(&m_timerRefill, &QTimer::timeout, this, &CFolderTreeCtrl::RefillChangedFolders);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &strPath) {
        m_setChanged << strPath;
        m_timerRefill.start();
    });
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *pCurrent) { OnCurrentItemChanged(pCurrent); });
}

void CFolderTreeCtrl::FillRoot()
{
    clear();
    const QString strHome = QDir::homePath();
    QTreeWidgetItem *pHome =
        AddTopItem(QStringLiteral("Home"), strHome, QIcon::fromTheme(QStringLiteral("user-home"), m_folderIcon));
    const QString strDesktop = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The desktop location can be the home folder itself, which would then be listed twice.
    if (strDesktop != strHome && QFileInfo(strDesktop).isDir())
        AddTopItem(QStringLiteral("Desktop"), strDesktop,
                   QIcon::fromTheme(QStringLiteral("user-desktop"), m_folderIcon));
    AddTopItem(QStringLiteral("File System"), QStringLiteral("/"), DriveIcon("drive-harddisk"));
    for (const QStorageInfo &volume : UserVolumes()) {
        // A volume without a label takes the last part of its mount point: /media/usb shows as
        // "usb".
        const QString strName = volume.name().isEmpty() ? QFileInfo(volume.rootPath()).fileName() : volume.name();
        AddTopItem(strName, volume.rootPath(), DriveIcon("drive-removable-media"));
    }

    QFont font = pHome->font(0);
    font.setBold(true);
    pHome->setFont(0, font);
    // Must come before m_bQuiet is set below: it is this expansion that reads the home folder's
    // children.
    pHome->setExpanded(true);
    // The first selection is the tree's own, not the user's: it changes neither the current folder
    // nor the current file, and shows nothing in the List bar.
    const bool bWasQuiet = m_bQuiet;
    m_bQuiet = true;
    setCurrentItem(pHome);
    m_bQuiet = bWasQuiet;
    UpdateWatches();
}

void CFolderTreeCtrl::RefillItem(QTreeWidgetItem *pItem)
{
    if (!pItem)
        return;
    const QString strPath = GetItemDisplayPath(pItem);
    QStringList listNames = SubFolderNames(strPath);
    // A dot folder the user opened by name stays while it is on disk.
    for (int i = 0; i < pItem->childCount(); ++i) {
        const QString strName = pItem->child(i)->text(0);
        if (strName.startsWith(QLatin1Char('.')) && !listNames.contains(strName) &&
            QFileInfo(ChildPath(strPath, strName)).isDir())
            listNames.append(strName);
    }
    // The names added above stand at the end, and the merge below relies on one common order.
    std::sort(listNames.begin(), listNames.end(), FolderNameLess);
    const QSet<QString> setNames(listNames.cbegin(), listNames.cend());
    // Runs backwards because a removal shifts the children after it.
    for (int i = pItem->childCount() - 1; i >= 0; --i) {
        if (!setNames.contains(pItem->child(i)->text(0)))
            RemoveItem(pItem->child(i));
    }
    // The children left are in the order of the names; the new names come in between them.
    for (int i = 0; i < listNames.size(); ++i) {
        // With children A and D and names A, B, D, position 1 holds D instead of B, so B is put in
        // there and D matches at position 2. An expanded child is refilled in turn; a collapsed
        // one is not read and just gets its expand button back, as it may have gained sub-folders
        // since it was found empty.
        QTreeWidgetItem *pChild = pItem->child(i);
        if (!pChild || pChild->text(0) != listNames[i])
            NewFolderItem(pItem, listNames[i], i);
        else if (pChild->isExpanded())
            RefillItem(pChild);
        else
            pChild->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // Clears leftovers of children that were out of order: b, a against the names a, b becomes a,
    // b, a, and the last one goes.
    while (pItem->childCount() > listNames.size())
        RemoveItem(pItem->child(pItem->childCount() - 1));
    pItem->setChildIndicatorPolicy(listNames.isEmpty() ? QTreeWidgetItem::DontShowIndicator
                                                       : QTreeWidgetItem::ShowIndicator);
    if (!pItem->isExpanded()) {
        // Quiet, or the expansion would call RefillItem again through OnItemExpanded.
        QScopedValueRollback<bool> quiet(m_bQuiet, true);
        pItem->setExpanded(true);
    }
    UpdateWatches();
}

// Goes down one name per level, so /usr/share is reached from "/" through usr and then share. A
// path that does not exist leads to its nearest existing folder. If that item is already current,
// nothing is announced, as the current item does not change.
void CFolderTreeCtrl::TunnelTree(const QString &strPath)
{
    const QString strTarget = NearestExistingFolder(ExpandTilde(strPath, QDir::homePath()));
    QTreeWidgetItem *pItem = strTarget.isEmpty() ? nullptr : TopItemFor(strTarget);
    if (!pItem)
        return;
    for (const QString &strName : NamesBelow(strTarget, GetItemDisplayPath(pItem))) {
        if (!pItem->isExpanded())
            pItem->setExpanded(true);
        QTreeWidgetItem *pChild = FindChild(pItem, strName);
        // The level may have been read before the folder came into being, so it is read once more
        // before an item is made by hand.
        if (!pChild) {
            RefillItem(pItem);
            pChild = FindChild(pItem, strName);
        }
        // A dot folder is shown when it is asked for by name.
        pItem = pChild ? pChild : NewFolderItem(pItem, strName, SortedIndex(pItem, strName));
    }
    setCurrentItem(pItem);
    scrollToItem(pItem);
}

QString CFolderTreeCtrl::GetItemDisplayPath(QTreeWidgetItem *pItem) const
{
    return pItem ? pItem->data(0, kPathRole).toString() : QString();
}

QTreeWidgetItem *CFolderTreeCtrl::SelectedItem() const
{
    // The persistent index turns invalid when its item leaves the tree, so this gives null rather
    // than a pointer to a deleted item.
    return m_hSelItem.isValid() ? itemFromIndex(m_hSelItem) : nullptr;
}

void CFolderTreeCtrl::SetSelectedItem(QTreeWidgetItem *pItem)
{
    m_hSelItem = pItem ? QPersistentModelIndex(indexFromItem(pItem)) : QPersistentModelIndex();
}

void CFolderTreeCtrl::NotifySelection(QTreeWidgetItem *pItem)
{
    const QString strPath = GetItemDisplayPath(pItem);
    // A null item has an empty path and ends here too, as does a folder that has gone from disk
    // since it was listed.
    if (strPath.isEmpty() || !QFileInfo(strPath).isDir())
        return;
    OnFolderSelected(strPath);
    emit FolderSelected(strPath);
}

QTreeWidgetItem *CFolderTreeCtrl::NewFolderItem(QTreeWidgetItem *pParent, const QString &strName, int nIndex)
{
    // The item is set up before it joins the tree, so these steps raise no change signals. It is
    // editable, but with the edit triggers off an edit starts only from code. The expand button is
    // shown unread; RefillItem takes it away if there is nothing below.
    auto *pItem = new QTreeWidgetItem(QStringList(strName));
    pItem->setData(0, kPathRole, ChildPath(GetItemDisplayPath(pParent), strName));
    pItem->setIcon(0, m_folderIcon);
    pItem->setFlags(pItem->flags() | Qt::ItemIsEditable);
    pItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    pParent->insertChild(nIndex, pItem);
    // A folder found empty before (no expand button) has an item now; without the button policy
    // the view would not show it.
    pParent->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return pItem;
}

// Gives the place before the first child that does not sort below strName: 1 for "b" among "a" and
// "c", and the child count if all sort below it. The children must already be in order.
int CFolderTreeCtrl::SortedIndex(QTreeWidgetItem *pParent, const QString &strName)
{
    int nIndex = 0;
    while (nIndex < pParent->childCount() && FolderNameLess(pParent->child(nIndex)->text(0), strName))
        ++nIndex;
    return nIndex;
}

void CFolderTreeCtrl::SetItemPath(QTreeWidgetItem *pItem, const QString &strPath)
{
    // The old path is copied first, because the first round of the loop overwrites it in pItem
    // while the items below still need it. The item's text is not touched.
    const QString strOld = GetItemDisplayPath(pItem);
    QList<QTreeWidgetItem *> listItems{pItem};
    while (!listItems.isEmpty()) {
        QTreeWidgetItem *pNext = listItems.takeLast();
        pNext->setData(0, kPathRole, MovedPath(GetItemDisplayPath(pNext), strOld, strPath));
        for (int i = 0; i < pNext->childCount(); ++i)
            listItems.append(pNext->child(i));
    }
}

void CFolderTreeCtrl::PlaceSorted(QTreeWidgetItem *pItem)
{
    QTreeWidgetItem *pParent = pItem->parent();
    if (!pParent || SortedIndex(pParent, pItem->text(0)) == pParent->indexOfChild(pItem))
        return;
    // Read before the item is taken out: leaving the tree loses its expanded state and makes the
    // stored selection index invalid.
    const bool bCurrent = currentItem() == pItem;
    const bool bSelected = SelectedItem() == pItem;
    const bool bExpanded = pItem->isExpanded();
    // Keeps the re-expansion from reading the disk and the re-selection from being announced as a
    // new choice.
    QScopedValueRollback<bool> quiet(m_bQuiet, true);
    pParent->removeChild(pItem);
    pParent->insertChild(SortedIndex(pParent, pItem->text(0)), pItem);
    pItem->setExpanded(bExpanded);
    if (bCurrent)
        setCurrentItem(pItem);
    if (bSelected)
        SetSelectedItem(pItem);
}

void CFolderTreeCtrl::RemoveItem(QTreeWidgetItem *pItem)
{
    // If the current item is pItem or lies anywhere below it, the parent becomes current before
    // the delete, instead of a neighbour picked by the view. Unless m_bQuiet is set, the parent is
    // then announced as the selected folder.
    for (QTreeWidgetItem *pBelow = currentItem(); pBelow; pBelow = pBelow->parent()) {
        if (pBelow == pItem) {
            setCurrentItem(pItem->parent());
            break;
        }
    }
    delete pItem;
}

QTreeWidgetItem *CFolderTreeCtrl::AddTopItem(const QString &strText, const QString &strPath, const QIcon &icon)
{
    // Top items are appended in call order, and TopItemFor relies on Home being the first.
    auto *pItem = new QTreeWidgetItem(this, QStringList(strText));
    pItem->setData(0, kPathRole, strPath);
    pItem->setIcon(0, icon);
    pItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return pItem;
}

// Home is preferred for paths in or below it, and everything else goes through the "/" item: /etc,
// but also a folder on a mounted volume. The Desktop and volume items are not used as starting
// points.
QTreeWidgetItem *CFolderTreeCtrl::TopItemFor(const QString &strPath) const
{
    if (topLevelItemCount() == 0)
        return nullptr;
    if (IsSameOrBelow(strPath, GetItemDisplayPath(topLevelItem(0))))
        return topLevelItem(0);
    for (int i = 1; i < topLevelItemCount(); ++i) {
        if (GetItemDisplayPath(topLevelItem(i)) == QLatin1String("/"))
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *CFolderTreeCtrl::FindChild(QTreeWidgetItem *pParent, const QString &strName)
{
    for (int i = 0; i < pParent->childCount(); ++i) {
        if (pParent->child(i)->text(0) == strName)
            return pParent->child(i);
    }
    return nullptr;
}

void CFolderTreeCtrl::OnItemExpanded(QTreeWidgetItem *pItem)
{
    if (!m_bQuiet)
        RefillItem(pItem);
}

void CFolderTreeCtrl::OnCurrentItemChanged(QTreeWidgetItem *pCurrent)
{
    // Recorded even when quiet, so that SelectedItem() keeps matching the current item; only the
    // announcement is held back.
    SetSelectedItem(pCurrent);
    if (!m_bQuiet)
        NotifySelection(pCurrent);
}
