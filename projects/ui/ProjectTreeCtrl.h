#pragma once
// The Project tab's tree: the open project's folder, filled as folders open, and the user's file
// manager for the project (open, new folder, rename, delete, copy and paste, move by dragging).
#include "projects/ui/FileTreeCtrl.h"

class CProjectTreeCtrl : public CFileTreeCtrl
{
    Q_OBJECT
public:
    explicit CProjectTreeCtrl(QWidget *pParent = nullptr);

    // Points the tree at a project file: its folder, its name (the root's label).
    void SetProjectFile(const QString &strProjectFile);
    // Only the root, closed, with an expand button when the folder holds anything.
    void RebuildTree();
    // The single bold root "No Open Project"; no project file, name or folder.
    bool ResetToNoProject();
    bool HasProject() const { return !m_strProjectFile.isEmpty(); }
    QString ProjectFile() const { return m_strProjectFile; }
    QString ProjectDirectory() const { return m_strProjectDir; }
    QTreeWidgetItem *RootItem() const { return topLevelItem(0); }

    // The commands of the tree (the application forwards them here).
    void OpenSelectedFile();
    void NewFolder();
    void RenameSelectedItem();
    void DeleteSelectedItem();
    void CopyItemPath();
    bool PasteFiles();
    // Reads the selected folder (or the selected file's folder) again; with bListBar the List bar
    // shows it again too.
    void RefreshSelectedFolder(bool bListBar);
    void CollapseSelectedFolder();

    // Moves the dragged file or folder into the target's folder (the root's for none).
    void OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget) override;

    // The path of the selected item; empty for none or a placeholder.
    QString SelectedPath() const;
    // Whether the selected item is a file or folder (not the root, not a placeholder).
    bool SelectedIsEntry() const;

protected:
    QString HiddenFileName() const override;
    void OnFolderUnreadable(const QString &strDir) override;
    void OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled) override;
    QMenu *CreateContextMenu() override;
    void OnSelChanged(QTreeWidgetItem *pItem) override;
    void OnDoubleClick(QTreeWidgetItem *pItem) override;
    // Enter opens, F2 renames, Delete deletes the current item, as the commands do.
    bool OnItemKey(int nKey) override;

private:
    bool RequireProject() const;
    // After a rename or move on disk: offer to mend links to the item.
    void ItemMoved(const QString &strOldPath, const QString &strNewPath);
    void EndRename(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled);

    bool m_bRenameMode = false;
    bool m_bNewFolderMode = false;
    QString m_strProjectDir;
    QString m_strOldPath;
    QString m_strProjectFile;
    QString m_strProjectName;
};
