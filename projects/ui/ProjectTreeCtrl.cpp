/*
 * Shows the open project's folder as a tree and carries out file operations on the selected item,
 * keeping disk, tree and application state in step. An empty project file path means no project,
 * and the commands test for that before they change anything. Renaming and making a folder take
 * two steps: the command sets a mode and starts a label edit, and OnEndLabelEdit finishes the work
 * by that mode. Successful renames and moves end in ItemMoved, which needs the path from before
 * the change as well as the new one.
 */
#include "projects/ui/ProjectTreeCtrl.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "frame/MenuResources.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/core/SyntaxDictionary.h"
#include "panes/core/IndexFile.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/core/ProjectPaths.h"
#include "projects/ui/LinkFix.h"
#include "projects/ui/TreeImages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <cerrno>
#include <cstring>

namespace {
const QString kNoProject = QStringLiteral("No open project, command canceled!");

} // namespace

CProjectTreeCtrl::CProjectTreeCtrl(QWidget *pParent) : CFileTreeCtrl(pParent)
{
    setObjectName(QStringLiteral("139"));
    // Gives the tree its root from the start, so RootItem has an item to return before a project
    // is opened.
    ResetToNoProject();
}

// Relabels the root in place and leaves its children alone; RebuildTree must follow to show the
// new folder's content. The project folder also becomes the current directory of the whole
// process.
void CProjectTreeCtrl::SetProjectFile(const QString &strProjectFile)
{
    m_strProjectFile = strProjectFile;
    m_strProjectDir = ProjectPaths::ProjectDirOf(strProjectFile);
    m_strProjectName = ProjectPaths::ProjectNameOf(strProjectFile);
    if (QTreeWidgetItem *pRoot = RootItem()) {
        pRoot->setText(0, m_strProjectName);
        pRoot->setData(0, RolePath, m_strProjectDir);
    }
    QDir::setCurrent(m_strProjectDir);
}

void CProjectTreeCtrl::RebuildTree()
{
    RemoveAllItems();
    QTreeWidgetItem *pRoot = InsertRoot(m_strProjectName, TreeImages::ProjectRoot, m_strProjectDir);
    // The folder's content is not inserted here; the marker lets the root be expanded, and the
    // entries are read then.
    AddExpandMarker(pRoot, m_strProjectDir);
}

// Clearing the project file is what makes HasProject false and so stops the commands. The result
// is true in each case.
bool CProjectTreeCtrl::ResetToNoProject()
{
    RemoveAllItems();
    m_strProjectName.clear();
    m_strProjectFile.clear();
    m_strProjectDir.clear();
    InsertRoot(QStringLiteral("No Open Project"), TreeImages::ProjectRoot, QString());
    return true;
}

// The project's own file, for example "Shop.qvp" for the project name "Shop".
QString CProjectTreeCtrl::HiddenFileName() const
{
    return m_strProjectName + QStringLiteral(".qvp");
}

void CProjectTreeCtrl::OnFolderUnreadable(const QString &strDir)
{
    const QFileInfo fi(strDir);
    // The reason is worked out from whether the folder exists now: a missing one is reported as
    // such, and any other failure as denied permission.
    const QString strReason = !fi.exists() ? QStringLiteral("No such folder") : QStringLiteral("Permission denied");
    CPrompt::MessageBox(QStringLiteral("Cannot read %1: %2").arg(strDir, strReason), QMessageBox::Ok,
                        QMessageBox::Warning);
}

// For commands that tell the user why nothing happens: new folder, rename and delete. Paste,
// refresh, collapse and drop test HasProject without a message.
bool CProjectTreeCtrl::RequireProject() const
{
    if (HasProject())
        return true;
    CPrompt::MessageBox(kNoProject, QMessageBox::Ok, QMessageBox::Information);
    return false;
}

QString CProjectTreeCtrl::SelectedPath() const
{
    // Unlike SelectedIsEntry, which asks for a parent item, this does not leave out the root.
    return m_hSelItem && !IsPlaceholder(m_hSelItem) ? GetItemPath(m_hSelItem) : QString();
}

bool CProjectTreeCtrl::SelectedIsEntry() const
{
    return m_hSelItem && m_hSelItem->parent() && !IsPlaceholder(m_hSelItem);
}

// What is published depends on the item. A file becomes the current file; a folder also becomes
// the current directory; a folder below the root is also stored as the selected tree path and
// shown in the List bar.
void CProjectTreeCtrl::OnSelChanged(QTreeWidgetItem *pItem)
{
    CFileTreeCtrl::OnSelChanged(pItem);
    if (IsPlaceholder(pItem) || !HasProject())
        return;
    const QString strPath = GetItemPath(pItem);
    if (CAppState *pState = AppState())
        pState->SetCurrentFile(strPath);
    if (!QFileInfo(strPath).isDir())
        return;
    QDir::setCurrent(strPath);
    if (!pItem->parent())
        return;
    if (CAppState *pState = AppState())
        pState->SetSelectedTreePath(strPath);
    ShowFolderInListBar(strPath);
}

void CProjectTreeCtrl::OnDoubleClick(QTreeWidgetItem *)
{
    OpenSelectedFile();
}

void CProjectTreeCtrl::OpenSelectedFile()
{
    const QString strPath = SelectedPath();
    // A path that is not empty means m_hSelItem is set, so its parent can be asked for. The root
    // has none and is not opened.
    if (strPath.isEmpty() || !m_hSelItem->parent())
        return;
    if (IsTextPath(strPath) || strPath.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive))
        if (CWinApp *pApp = CWinApp::Get())
            pApp->OpenFileByKind(strPath, false);
}

void CProjectTreeCtrl::NewFolder()
{
    if (!RequireProject())
        return;
    QTreeWidgetItem *pParent = FolderItemOf(m_hSelItem ? m_hSelItem : RootItem());
    if (!pParent)
        return;
    // The mode is set before the item is put up for naming, since OnEndLabelEdit reads it to tell
    // a new folder from a rename.
    m_bNewFolderMode = true;
    m_bRenameMode = false;
    m_strOldPath = GetItemPath(StartNewFolder(pParent, QStringLiteral("New_Folder")));
}

void CProjectTreeCtrl::RenameSelectedItem()
{
    if (!RequireProject())
        return;
    if (!SelectedIsEntry())
        return;
    m_bRenameMode = true;
    m_bNewFolderMode = false;
    // Kept now because after the rename the item gives its new path, and ItemMoved needs both.
    m_strOldPath = GetItemPath(m_hSelItem);
    EditLabel(m_hSelItem);
}

void CProjectTreeCtrl::OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    // The modes are copied and cleared before the work starts, so a label edit that a handler
    // begins keeps the mode it sets. An edit that ends with neither mode set changes nothing here.
    const bool bNewFolder = m_bNewFolderMode;
    const bool bRename = m_bRenameMode;
    m_bNewFolderMode = m_bRenameMode = false;
    if (bNewFolder)
        CreateNewFolder(pItem, QStringLiteral("New_Folder"), bCancelled);
    else if (bRename)
        EndRename(pItem, strOldLabel, bCancelled);
}

void CProjectTreeCtrl::EndRename(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    if (RenameEntry(pItem, strOldLabel, bCancelled))
        ItemMoved(m_strOldPath, GetItemPath(pItem));
}

void CProjectTreeCtrl::DeleteSelectedItem()
{
    if (!RequireProject())
        return;
    QTreeWidgetItem *pItem = m_hSelItem;
    // The root stands for the whole project and a placeholder for no file: neither is deleted here.
    if (!SelectedIsEntry())
        return;
    // Has to be asked before the delete: afterwards the path is gone and isDir would say false for
    // a folder too.
    const bool bFolder = QFileInfo(GetItemPath(pItem)).isDir();
    if (DeleteEntry(pItem) && !bFolder)
        RefreshSelectedFolder(true);
}

void CProjectTreeCtrl::CopyItemPath()
{
    if (SelectedIsEntry())
        QApplication::clipboard()->setText(GetItemPath(m_hSelItem));
}

bool CProjectTreeCtrl::PasteFiles()
{
    // With nothing selected, the paste goes into the project's root folder.
    QTreeWidgetItem *pTarget = FolderItemOf(m_hSelItem ? m_hSelItem : RootItem());
    if (!pTarget || !HasProject())
        return false;
    return PasteInto(pTarget);
}

void CProjectTreeCtrl::RefreshSelectedFolder(bool bListBar)
{
    if (HasProject())
        RefreshFolderOf(m_hSelItem ? m_hSelItem : RootItem(), bListBar);
}

void CProjectTreeCtrl::CollapseSelectedFolder()
{
    if (!HasProject())
        return;
    if (QTreeWidgetItem *pFolder = FolderItemOf(m_hSelItem ? m_hSelItem : RootItem()))
        pFolder->setExpanded(false);
}

void CProjectTreeCtrl::OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget)
{
    if (!pDragged || !HasProject())
        return;
    QTreeWidgetItem *pFolder = !pTarget ? RootItem() : FolderItemOf(pTarget);
    // Onto itself or where it already is: nothing to do. Into itself: refused.
    if (!pFolder || pFolder == pDragged || pFolder == pDragged->parent())
        return;
    // Walks up from the target folder: dropping /p/a on /p/a/b/c passes b and then meets a, so the
    // move is refused. The target itself was compared above.
    for (QTreeWidgetItem *p = pFolder->parent(); p; p = p->parent())
        if (p == pDragged) {
            CPrompt::MessageBox(QStringLiteral("Cannot move %1 into itself.").arg(GetItemPath(pDragged)),
                                QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
    // Paths and name are taken while the dragged item still exists; it is deleted below, and they
    // are needed after that.
    const QString strFrom = GetItemPath(pDragged);
    const QString strTo = GetItemPath(pFolder);
    const QString strName = pDragged->text(0);
    // The move counts as done only when the source is gone from disk as well. Otherwise the old
    // parent is read again, so the tree shows what a partial move left there.
    if (!CShellFileOps::MoveDirectory(this, strFrom, strTo) || PathPresent(strFrom)) {
        RefillFolder(pDragged->parent() ? pDragged->parent() : RootItem());
        return;
    }
    // The selection must leave the dragged item before DeleteItem, or m_hSelItem would point to a
    // deleted item.
    if (m_hSelItem == pDragged)
        m_hSelItem = pFolder;
    DeleteItem(pDragged);
    RefillFolder(pFolder);
    // Reading the folder again makes new items, so the moved one is found by its label and
    // selected.
    for (int i = 0; i < pFolder->childCount(); ++i)
        if (pFolder->child(i)->text(0) == strName)
            setCurrentItem(pFolder->child(i));
    // Dropping /p/a/x.css on /p/b reports /p/a/x.css as the old path and /p/b/x.css as the new
    // one.
    ItemMoved(strFrom, strTo + QLatin1Char('/') + strName);
}

void CProjectTreeCtrl::ItemMoved(const QString &strOldPath, const QString &strNewPath)
{
    // Pages link to any kind of file (style sheets, pictures, scripts) and folder: offer to mend the
    // links to and from what moved.
    OfferLinkFix(this, m_strProjectDir, strOldPath, strNewPath);
}

// Any key but F2 and Delete opens the selected file, so a further key needs its own branch before
// the last one.
bool CProjectTreeCtrl::OnItemKey(int nKey)
{
    if (nKey == Qt::Key_F2)
        RenameSelectedItem();
    else if (nKey == Qt::Key_Delete)
        DeleteSelectedItem();
    else
        OpenSelectedFile();
    return true;
}

QMenu *CProjectTreeCtrl::CreateContextMenu()
{
    return MenuResources::BuildPopup(MenuResources::ProjectTreeContextMenu);
}
