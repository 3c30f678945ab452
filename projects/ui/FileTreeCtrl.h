#pragma once
// The mechanisms the project tree and the keyword tree share: items made from a folder on disk and
// filled only when first expanded (a placeholder gives a folder its expand button), the item's path
// made from the labels under the root's folder, label editing only when a command started it, the
// tree's own notion of the selected item, and dragging an item (a drag needs 80 ms after the press).
#include <QElapsedTimer>
#include <QString>
#include <QTreeWidget>

class QMenu;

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
    int FillFolder(QTreeWidgetItem *pItem, const QString &strDir);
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
    // Moves a folder item to its place among its siblings after its label changed.
    void PlaceFolderItem(QTreeWidgetItem *pItem);
    // Makes a top-level root item with the label, picture and folder.
    QTreeWidgetItem *InsertRoot(const QString &strLabel, int nImage, const QString &strFolder);

    // A tree item of this tree was dropped on an item (or on no item: null).
    virtual void OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget);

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

private:
    void OnItemExpanded(QTreeWidgetItem *pItem);
    void OnItemCollapsed(QTreeWidgetItem *pItem);
    static int FolderIndexFor(QTreeWidgetItem *pParent, const QString &strName);
    void InsertFileItem(QTreeWidgetItem *pParent, const QString &strName);
    bool IsOwnDrag(const QDropEvent *pEvent) const;
    void SetDropHilite(QTreeWidgetItem *pItem);

    QElapsedTimer m_timerClick;
    QTreeWidgetItem *m_pDragItem = nullptr;
    QTreeWidgetItem *m_pDropHilite = nullptr;
    QTreeWidgetItem *m_pEditItem = nullptr;
    QString m_strEditOldLabel;
    bool m_bEditCancelled = false;
};
