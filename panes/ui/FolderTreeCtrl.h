#pragma once
// A tree of the folders of the file system: Home (first, open, selected, bold), the Desktop folder,
// the whole file system ("/") and each volume the user mounted. Folders only, dot folders left out,
// names in order without regard to case. Each item keeps its real path; a folder's sub-folders are
// read from disk each time it is opened, and every folder shows an expand button until opening it
// finds nothing, so that no folder is read before the user opens it (slow mounts). Open folders
// follow the disk: a folder made, removed or renamed in one shows a moment later, and what is open
// and selected stays.
#include <QFileSystemWatcher>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

class CFolderTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CFolderTreeCtrl(QWidget *pParent = nullptr);

    // Empties the tree and puts in the top items; opens and selects Home.
    void FillRoot();
    // Reads the item's sub-folders from disk again (folders still there keep their own items and
    // what is open below them) and opens the item.
    void RefillItem(QTreeWidgetItem *pItem);
    // Opens the tree down to a folder and selects it: "~" stands for the home folder, a missing
    // folder gives way to its nearest existing parent. Folders inside the home folder are found below
    // Home, the others below the file system.
    void TunnelTree(const QString &strPath);

    // The item's path (empty for none, and for a new folder not made yet).
    QString GetItemDisplayPath(QTreeWidgetItem *pItem) const;
    // Items show and keep real paths, so the path shown is the path on disk.
    static QString ToFileSystemPath(const QString &strDisplayPath) { return strDisplayPath; }
    // The item selected last, by the selection or by a right click; null when it is gone.
    QTreeWidgetItem *SelectedItem() const;
    QString GetSelectedPath() const { return GetItemDisplayPath(SelectedItem()); }

Q_SIGNALS:
    // The selection moved to a folder that exists on disk.
    void FolderSelected(const QString &strPath);

protected:
    // Called before FolderSelected is sent.
    virtual void OnFolderSelected(const QString &strPath) { Q_UNUSED(strPath); }
    // The selected item becomes pItem without the selection moving (a right click).
    void SetSelectedItem(QTreeWidgetItem *pItem);
    // Sends the folder of pItem as selected, when it exists.
    void NotifySelection(QTreeWidgetItem *pItem);
    // A new folder item at nIndex below pParent.
    QTreeWidgetItem *NewFolderItem(QTreeWidgetItem *pParent, const QString &strName, int nIndex);
    // Where a name goes among the children of pParent.
    static int SortedIndex(QTreeWidgetItem *pParent, const QString &strName);
    // Gives the item a new path; the paths of the items below it follow.
    void SetItemPath(QTreeWidgetItem *pItem, const QString &strPath);
    // Moves the item among its siblings to the place of its name; it stays selected if it was.
    void PlaceSorted(QTreeWidgetItem *pItem);
    // Removes the item; when the selection is on it or below it, its parent is selected first.
    void RemoveItem(QTreeWidgetItem *pItem);

private:
    // Watches every open folder and nothing else.
    void UpdateWatches();
    void RefillChangedFolders();
    QTreeWidgetItem *AddTopItem(const QString &strText, const QString &strPath, const QIcon &icon);
    QTreeWidgetItem *TopItemFor(const QString &strPath) const;
    static QTreeWidgetItem *FindChild(QTreeWidgetItem *pParent, const QString &strName);
    void OnItemExpanded(QTreeWidgetItem *pItem);
    void OnCurrentItemChanged(QTreeWidgetItem *pCurrent);

    QIcon m_folderIcon;
    QPersistentModelIndex m_hSelItem;
    // Set while items are moved or opened by the tree itself: no refill, no selection notice.
    bool m_bQuiet = false;
    QFileSystemWatcher m_watcher;
    // Changes are read a moment after the last one, so that a burst is read once.
    QTimer m_timerRefill;
    QSet<QString> m_setChanged;
};
