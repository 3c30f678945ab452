#pragma once
// The tree on the Desktop tab of the Project bar: the folder tree of the file system, where
// selecting a folder makes it the program's current folder and shows its files in the List bar.
// Folders are made and renamed by editing their labels (started by the New Folder and Rename
// commands only); the context menu offers Open, New Folder, Rename, Move to Trash and Copy Path.
#include "panes/ui/FolderTreeCtrl.h"

#include <QPointer>
#include <functional>

class CDesktopTreeCtrl : public CFolderTreeCtrl
{
    Q_OBJECT
public:
    // List bar rows dropped on an item (none: null) are copied into its folder.
    void DropListRows(QTreeWidgetItem *pTarget, const QStringList &listPaths);
    explicit CDesktopTreeCtrl(QWidget *pParent = nullptr);
    // Keeps the selected folder in the settings ("Settings"/"LastDirectory").
    ~CDesktopTreeCtrl() override;

    // Adds "New_Folder" below the selected folder, selects it and starts editing its label; the
    // folder is made, with its Index.txt, when the edit ends.
    void CreateNewFolderItem();
    // Starts editing the selected item's label; the folder is renamed when the edit ends with a
    // changed name.
    void RenameSelectedItem();
    // What the context menu's "Find in This Folder" does with the folder (nothing set: no such item).
    static void SetFindInFolder(std::function<void(const QString &)> fnFind);

protected:
    void OnFolderSelected(const QString &strPath) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    // Rows of the List bar dropped on a folder are copied into it.
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dragMoveEvent(QDragMoveEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;
    void commitData(QWidget *pEditor) override;
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint nHint) override;

private:
    void BeginLabelEdit(QTreeWidgetItem *pItem);
    void EndNewFolder(QTreeWidgetItem *pItem, const QString &strTyped);
    void EndRename(QTreeWidgetItem *pItem, const QString &strTyped);
    void MoveToTrash(QTreeWidgetItem *pItem);
    bool IsOnLabel(QTreeWidgetItem *pItem, const QPoint &pos) const;

    // The label being edited: its item, its path before the edit, and the text the edit ended with.
    QPersistentModelIndex m_editItem;
    QPointer<QWidget> m_pEditor;
    QString m_strOldPath;
    QString m_strEditText;
    bool m_bEditCommitted = false;
    bool m_bNewFolder = false;
};
