#pragma once
// The mechanisms the project tree and the keyword tree share: items made from a folder on disk and
// filled only when first expanded (a placeholder gives a folder its expand button), the item's path
// made from the labels under the root's folder, label editing only when a command started it, the
// tree's own notion of the selected item, and dragging an item (a drag needs 80 ms after the press).
#include <QElapsedTimer>
#include <QString>
#include <QTreeWidget>

class QMenu;
class QMimeData;

class CFileTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    enum : int {
        RoleImage = Qt::UserRole + 1, // the item's picture in the image strip (its kind)
        RolePath,                     // the root's folder
        RolePlaceholder,              // true for the empty item that gives a folder its button
    };
    // The format a drag from a tree carries besides the file's address.
    static const char *const kTreeItemMime;

    explicit CFileTreeCtrl(QWidget *pParent = nullptr);

    // The item's full path: the root's folder, then the labels down to the item, joined with "/".
    QString GetItemPath(QTreeWidgetItem *pItem) const;
    // Gives the item a placeholder child when the folder holds any entry; true when one was added.
    bool AddExpandMarker(QTreeWidgetItem *pItem, const QString &strDir);
    // Inserts the folder's sub-folders (each with its expand marker) and then its files; gives the
    // number of sub-folders.
    virtual int FillFolder(QTreeWidgetItem *pItem, const QString &strDir);
    void DeleteChildren(QTreeWidgetItem *pItem);
    // Copies the item with its children under the new parent at the index (-1: last).
    QTreeWidgetItem *CopyBranch(QTreeWidgetItem *pItem, QTreeWidgetItem *pNewParent, int nIndex = -1);

    static int ItemImage(const QTreeWidgetItem *pItem);
    static bool IsPlaceholder(const QTreeWidgetItem *pItem);
    static bool IsFolderItem(const QTreeWidgetItem *pItem);
    static bool IsFileItem(const QTreeWidgetItem *pItem);
    // A new folder item under the parent, in its place among the folders by name.
    QTreeWidgetItem *InsertFolderItem(QTreeWidgetItem *pParent, const QString &strName);
    QTreeWidgetItem *InsertPlaceholder(QTreeWidgetItem *pParent);
    // A new file item as the parent's last child.
    QTreeWidgetItem *InsertFileItem(QTreeWidgetItem *pParent, const QString &strName);
    // Moves a folder item to its place among its siblings after its label changed.
    void PlaceFolderItem(QTreeWidgetItem *pItem);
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
    // names (the List bar's pending move goes there first); reads the folder again.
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
    bool IsOwnDrag(const QDropEvent *pEvent) const;
    static bool IsListDrop(const QDropEvent *pEvent);
    void SetDropHilite(QTreeWidgetItem *pItem);

    QElapsedTimer m_timerClick;
    QTreeWidgetItem *m_pDragItem = nullptr;
    QTreeWidgetItem *m_pDropHilite = nullptr;
    QTreeWidgetItem *m_pEditItem = nullptr;
    QString m_strEditOldLabel;
    bool m_bEditCancelled = false;
};
