#pragma once
// The mechanisms the project tree and the keyword tree share: items made from a folder on disk and
// filled only when first expanded (a placeholder gives a folder its expand button), the item's path
// made from the labels under the root's folder, label editing only when a command started it, the
// tree's own notion of the selected item, and dragging an item (a drag needs 80 ms after the press).
// Every open folder follows the disk: a change in it (an entry made, removed or renamed outside or
// by the program) is read a moment later, and the folder's items are brought in line with it while
// the items that stay keep their place in the order, what is open below them, and the selection.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

class QMenu;
class QMimeData;

// One item a folder shows: its label, its picture (its kind) and, for an item that stands for
// bytes of a file (a keyword), those bytes.
struct CTreeEntry
{
    QString m_strLabel;
    int m_nImage = 0;
    QByteArray m_bytes;
};

class CFileTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    enum : int {
        RoleImage = Qt::UserRole + 1, // the item's picture in the image strip (its kind)
        RolePath,                     // the root's folder
        RolePlaceholder,              // true for the empty item that gives a folder its button
        RoleBytes,                    // the bytes an item stands for (a keyword)
    };
    // The format a drag from a tree carries besides the file's address.
    static const char *const kTreeItemMime;

    explicit CFileTreeCtrl(QWidget *pParent = nullptr);

    // The item's full path: the root's folder, then the labels down to the item, joined with "/".
    QString GetItemPath(QTreeWidgetItem *pItem) const;
    // Gives the item a placeholder child when the folder holds any entry; true when one was added.
    bool AddExpandMarker(QTreeWidgetItem *pItem, const QString &strDir);
    // Inserts the items of the folder (ListEntries), each folder with its expand marker; gives the
    // number of sub-folders. A folder that cannot be read gets none (the root a placeholder).
    int FillFolder(QTreeWidgetItem *pItem, const QString &strDir);
    void DeleteChildren(QTreeWidgetItem *pItem);
    // Deletes the item and everything below it. No kept item (selected, previous, dragged, drop
    // target, edited) is left pointing into it: the selected item and the highlight go to its parent.
    void DeleteItem(QTreeWidgetItem *pItem);
    // Empties the tree; the tree keeps no item and watches no folder afterwards. The only way a tree
    // is emptied.
    void RemoveAllItems();
    void clear() = delete;
    // Brings the items of an open folder in line with the disk: new entries come in at their place,
    // entries gone lose their items, and the items that stay keep what is open below them. The
    // selection stays on its item (on the folder when its item went).
    void SyncFolder(QTreeWidgetItem *pFolder);
    // Copies the item with its children under the new parent at the index (-1: last).
    QTreeWidgetItem *CopyBranch(QTreeWidgetItem *pItem, QTreeWidgetItem *pNewParent, int nIndex = -1);

    static int ItemImage(const QTreeWidgetItem *pItem);
    static bool IsPlaceholder(const QTreeWidgetItem *pItem);
    static bool IsFolderItem(const QTreeWidgetItem *pItem);
    static bool IsFileItem(const QTreeWidgetItem *pItem);
    // A new folder item under the parent, in its place among the folders by name.
    QTreeWidgetItem *InsertFolderItem(QTreeWidgetItem *pParent, const QString &strName);
    QTreeWidgetItem *InsertPlaceholder(QTreeWidgetItem *pParent);
    // Makes a top-level root item with the label, picture and folder.
    QTreeWidgetItem *InsertRoot(const QString &strLabel, int nImage, const QString &strFolder);

    // The folder item an item stands for: the root or a folder itself, the parent of anything else
    // (a file, a placeholder); the root for none.
    QTreeWidgetItem *FolderItemOf(QTreeWidgetItem *pItem) const;
    // Reads the folder again from disk (opening it when it is closed).
    void RefillFolder(QTreeWidgetItem *pFolder);
    // Reads the folder of the item again; with bListBar the List bar shows it again too when it is
    // the highlighted or the selected item.
    void RefreshFolderOf(QTreeWidgetItem *pItem, bool bListBar);

    // Whether anything of that name is on disk (a link whose target is gone counts).
    static bool PathPresent(const QString &strPath);
    // Whether the editors open the file (by its extension, from the last ".").
    static bool IsTextPath(const QString &strPath);
    static void ShowFolderInListBar(const QString &strPath);

    // What a drag of the item carries (null when it cannot be dragged). Beginning the drag makes the
    // item's path the current item path where the tree does so (DragSetsCurrentFile).
    std::unique_ptr<QMimeData> BeginDrag(QTreeWidgetItem *pItem);
    // A tree item of this tree was dropped on an item (or on no item: null).
    virtual void OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget);
    // Rows of the List bar dropped on an item (or on no item: null): copied into its folder.
    void DropListRows(QTreeWidgetItem *pTarget, const QStringList &listPaths);

    // Starts editing the item's label (the only way a label becomes editable).
    void EditLabel(QTreeWidgetItem *pItem);
    bool IsEditingLabel() const { return m_pEditItem != nullptr; }

    // The item commands act on, and the one before it.
    QTreeWidgetItem *m_hSelItem = nullptr;
    QTreeWidgetItem *m_hOldItem = nullptr;

protected:
    // A folder that could not be read when it was opened.
    virtual void OnFolderUnreadable(const QString &strDir) { Q_UNUSED(strDir); }
    // The items the folder shows, in order: its sub-folders, then its files (HiddenFileName left
    // out). False when the folder cannot be read; files that cannot be read add a sentence each to
    // *plistErrors.
    virtual bool ListEntries(const QString &strDir, QList<CTreeEntry> *pList, QStringList *plistErrors) const;
    // Whether a change of the file of that name in an open folder is followed too (its content
    // makes items).
    virtual bool FollowsFile(const QString &strName) const
    {
        Q_UNUSED(strName);
        return false;
    }
    // Whether beginning a drag makes the item's path the current item path.
    virtual bool DragSetsCurrentFile() const { return true; }
    // The file a listing leaves out (exact name), if any.
    virtual QString HiddenFileName() const { return QString(); }
    // Editing ended: the label shows the typed text unless it was cancelled (then the old one).
    virtual void OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled);
    // The context menu for the selected item; the caller deletes it. None by default.
    virtual QMenu *CreateContextMenu() { return nullptr; }
    // An item was selected (the highlight moved to it).
    virtual void OnSelChanged(QTreeWidgetItem *pItem);
    // Whether an item may be dragged.
    virtual bool CanDrag(QTreeWidgetItem *pItem) const;

    void SetSelectedItem(QTreeWidgetItem *pItem);
    // What a drag of the item carries besides the tree item: the file's address.
    virtual void SetDragData(QTreeWidgetItem *pItem, const QString &strPath, QMimeData *pMime) const;

    // The operations both trees' commands share.
    // Opens the folder item (reading it from disk), puts a new folder item with the label in it,
    // selects it and starts editing its label.
    QTreeWidgetItem *StartNewFolder(QTreeWidgetItem *pParent, const QString &strLabel);
    // A new folder item's label edit ended: the folder is made on disk with its index file (Esc or
    // an empty label keep the default name). A bad or taken name removes the item after a message.
    void CreateNewFolder(QTreeWidgetItem *pItem, const QString &strDefault, bool bCancelled);
    // A rename of a file or folder item ended: renames it on disk; true when it was renamed (else
    // the old label is back).
    bool RenameEntry(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled);
    // Deletes the file or folder of an item (to the trash, after the question); true when it is gone
    // (its item is deleted). The parent becomes the selected item either way.
    bool DeleteEntry(QTreeWidgetItem *pItem);
    // Copies into the folder item the List bar's pending copy, or the file or folder the clipboard
    // names (the List bar's pending move goes there first); reads the folder again. A paste that
    // succeeds ends the List bar's pending move.
    bool PasteInto(QTreeWidgetItem *pTarget);

    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dragMoveEvent(QDragMoveEvent *pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint) override;
    virtual void OnDoubleClick(QTreeWidgetItem *pItem) { Q_UNUSED(pItem); }
    // Enter, F2 or Delete pressed on the highlighted item, which is now the selected item; false
    // leaves the key to the tree.
    virtual bool OnItemKey(int nKey)
    {
        Q_UNUSED(nKey);
        return false;
    }
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void OnItemExpanded(QTreeWidgetItem *pItem);
    void OnItemCollapsed(QTreeWidgetItem *pItem);
    static int FolderIndexFor(QTreeWidgetItem *pParent, const QString &strName);
    QTreeWidgetItem *MakeEntryItem(const CTreeEntry &entry, const QString &strDir);
    static bool ShowsEntry(const QTreeWidgetItem *pItem, const CTreeEntry &entry);
    // Clears every kept item that lies in the branch of pTop; the selected item becomes pHeir.
    void ForgetBranch(QTreeWidgetItem *pTop, QTreeWidgetItem *pHeir);
    // Moves a child to another place among its siblings, keeping what is open below it and the
    // highlight.
    void MoveChild(QTreeWidgetItem *pChild, int nIndex);
    // Watches every open folder (and the followed files in it) and nothing else.
    void UpdateWatches();
    void OnDiskChanged(const QString &strPath);
    void SyncChangedFolders();
    // The open folder item of that path, if any.
    QTreeWidgetItem *OpenFolderItem(const QString &strPath) const;
    bool IsOwnDrag(const QDropEvent *pEvent) const;
    static bool IsListDrop(const QDropEvent *pEvent);
    void SetDropHilite(QTreeWidgetItem *pItem);

    QElapsedTimer m_timerClick;
    QTreeWidgetItem *m_pDragItem = nullptr;
    QTreeWidgetItem *m_pDropHilite = nullptr;
    QTreeWidgetItem *m_pEditItem = nullptr;
    QString m_strEditOldLabel;
    bool m_bEditCancelled = false;
    QFileSystemWatcher m_watcher;
    // Changes are read a moment after the last one, so that a burst is read once.
    QTimer m_timerSync;
    QSet<QString> m_setChanged;
};
