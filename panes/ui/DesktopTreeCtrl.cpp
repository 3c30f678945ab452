/*
 * Turns gestures on the folder tree into disk operations and brings the tree into line with the
 * result. A label edit passes through three steps: BeginLabelEdit records the item, its path and
 * its editor, commitData keeps the typed text without touching the label, and closeEditor hands it
 * to EndNewFolder or EndRename, which give the item its name and path only after the disk
 * operation has succeeded. Dropped List bar rows end in a file copy, and a trashed folder loses
 * its item only once its path is gone. A selected folder becomes the working directory and is
 * passed on to the application state and the List bar.
 */
#include "panes/ui/DesktopTreeCtrl.h"
#include <QMimeData>
#include <QDropEvent>
#include "panes/ui/FileListCtrl.h"
#include "base/FileName.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "panes/core/FolderTreeRules.h"
#include "panes/core/IndexFile.h"
#include "panes/ui/LabelEditDelegate.h"
#include "panes/ui/ShellFileOps.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>
#include <cerrno>
#include <utility>

using FolderTreeRules::ChildPath;

namespace {
const QString kNewFolder = QStringLiteral("New_Folder");

void ShowProblem(const QString &strText)
{
    CPrompt::MessageBox(strText, QMessageBox::Ok, QMessageBox::Warning);
}

// Makes the folder; the reason it cannot be made, or empty when it was made.
QString CreateFolder(const QString &strName, const QString &strPath)
{
    const QString strProblem = CShellFileOps::CheckNewName(strName);
    if (!strProblem.isEmpty())
        return strProblem;
    // QFileInfo::exists follows links, so a dangling link of this name passes here and is left for
    // the creation below to report.
    if (QFileInfo::exists(strPath))
        return QStringLiteral("\"%1\" already exists.").arg(strPath);
    if (!CFileName::CreateNewDirectory(strPath))
        return QStringLiteral("The folder \"%1\" cannot be made: %2.").arg(strPath, qt_error_string(errno));
    return QString();
}
} // namespace

CDesktopTreeCtrl::CDesktopTreeCtrl(QWidget *pParent) : CFolderTreeCtrl(pParent)
{
    // setItemDelegate does not take ownership; the parent given here is what deletes the delegate.
    setItemDelegate(new CLabelEditDelegate(this));
    setAcceptDrops(true);
}

namespace {
// Both formats are needed: the list's own format shows where the drag began, the URLs carry the
// paths. A drag with URLs alone is refused.
bool IsListDrop(const QDropEvent *pEvent)
{
    return pEvent->mimeData()->hasFormat(QLatin1String(CFileListCtrl::kListRowsMime)) && pEvent->mimeData()->hasUrls();
}
} // namespace

void CDesktopTreeCtrl::dragEnterEvent(QDragEnterEvent *pEvent)
{
    if (IsListDrop(pEvent))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

// Blank space is accepted as well, so that a drop there reaches DropListRows and is answered with
// a message.
void CDesktopTreeCtrl::dragMoveEvent(QDragMoveEvent *pEvent)
{
    if (IsListDrop(pEvent))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void CDesktopTreeCtrl::dropEvent(QDropEvent *pEvent)
{
    if (!IsListDrop(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
    QStringList listPaths;
    for (const QUrl &url : pEvent->mimeData()->urls())
        if (url.isLocalFile())
            listPaths << url.toLocalFile();
    DropListRows(itemAt(pEvent->position().toPoint()), listPaths);
}

void CDesktopTreeCtrl::DropListRows(QTreeWidgetItem *pTarget, const QStringList &listPaths)
{
    if (!pTarget) {
        CPrompt::MessageBox(QStringLiteral("Drop on an item!"));
        return;
    }
    // The Desktop tree is not refreshed after the copy; its folders show folders only.
    if (!CShellFileOps::ShellCopyFiles(this, listPaths, GetItemDisplayPath(pTarget)))
        CPrompt::MessageBox(QStringLiteral("Action canceled!"));
}

CDesktopTreeCtrl::~CDesktopTreeCtrl()
{
    // An empty path is not written, so closing the tree with no folder selected keeps the
    // directory stored before.
    const QString strPath = ToFileSystemPath(GetSelectedPath());
    if (!strPath.isEmpty())
        WriteProfileString(QStringLiteral("Settings"), QStringLiteral("LastDirectory"), strPath);
}

void CDesktopTreeCtrl::CreateNewFolderItem()
{
    QTreeWidgetItem *pParent = SelectedItem();
    // A second edit would overwrite the members that describe the running one, so none is started
    // until that has ended.
    if (GetItemDisplayPath(pParent).isEmpty() || state() == QAbstractItemView::EditingState)
        return;
    // Expanding comes before childCount is read: children that it brings in are counted, and the
    // new item goes behind them.
    pParent->setExpanded(true);
    QTreeWidgetItem *pItem = NewFolderItem(pParent, kNewFolder, pParent->childCount());
    // No path until the folder is made: selecting it shows nothing in the List bar.
    SetItemPath(pItem, QString());
    // closeEditor reads this flag to choose between making and renaming, so it must be set before
    // the edit starts; BeginLabelEdit leaves it alone.
    m_bNewFolder = true;
    setCurrentItem(pItem);
    BeginLabelEdit(pItem);
}

void CDesktopTreeCtrl::RenameSelectedItem()
{
    QTreeWidgetItem *pItem = SelectedItem();
    // The top items (Home, the file system, volumes) keep their names.
    if (!pItem || !pItem->parent() || GetItemDisplayPath(pItem).isEmpty() || state() == QAbstractItemView::EditingState)
        return;
    m_bNewFolder = false;
    BeginLabelEdit(pItem);
}

void CDesktopTreeCtrl::OnFolderSelected(const QString &strPath)
{
    QDir::setCurrent(strPath);
    if (CAppState *pState = AppState()) {
        pState->SetCurrentFile(strPath);
        // Set before the List bar is told: CFileListCtrl compares its folder with this path when
        // it gets the focus, and would go back to an older one.
        pState->SetSelectedTreePath(strPath);
    }
    if (CMDIFrameWnd *pFrame = CMDIFrameWnd::Get())
        pFrame->ShowFolderInListBar(strPath);
}

namespace {
// One callback for all trees, created on first use, so it can be set before a tree exists.
std::function<void(const QString &)> &FindInFolder()
{
    static std::function<void(const QString &)> fnFind;
    return fnFind;
}
} // namespace

void CDesktopTreeCtrl::SetFindInFolder(std::function<void(const QString &)> fnFind)
{
    FindInFolder() = std::move(fnFind);
}

void CDesktopTreeCtrl::contextMenuEvent(QContextMenuEvent *pEvent)
{
    // A menu opened by key belongs to the current item wherever the mouse is, so the label test is
    // for the mouse only.
    const bool bKeyboard = pEvent->reason() == QContextMenuEvent::Keyboard;
    QTreeWidgetItem *pItem = bKeyboard ? currentItem() : itemAt(pEvent->pos());
    if (!pItem || (!bKeyboard && !IsOnLabel(pItem, pEvent->pos())))
        return;
    // The item the menu acts on shows as selected.
    setCurrentItem(pItem);
    SetSelectedItem(pItem);
    const QString strPath = GetItemDisplayPath(pItem);
    const bool bHasPath = !strPath.isEmpty();
    const bool bBelowTop = bHasPath && pItem->parent();
    // The tree can change while the menu is open. A persistent index follows its row and turns
    // invalid when the row is removed, so the trash action finds either the right item or none.
    const QPersistentModelIndex index(indexFromItem(pItem));

    QMenu menu(this);
    menu.addAction(QStringLiteral("Open"), this,
                   [strPath]() { QDesktopServices::openUrl(QUrl::fromLocalFile(strPath)); })
        ->setEnabled(bHasPath);
    // New Folder and Rename are given no item; they act on the selected one, which is why the item
    // was selected above.
    menu.addAction(QStringLiteral("New Folder"), this, &CDesktopTreeCtrl::CreateNewFolderItem)->setEnabled(bHasPath);
    menu.addAction(QStringLiteral("Rename"), this, &CDesktopTreeCtrl::RenameSelectedItem)->setEnabled(bBelowTop);
    menu.addAction(QStringLiteral("Move to Trash"), this,
                   [this, index]() {
                       if (QTreeWidgetItem *pTrashed = itemFromIndex(index))
                           MoveToTrash(pTrashed);
                   })
        ->setEnabled(bBelowTop);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Copy Path"), this, [strPath]() { QGuiApplication::clipboard()->setText(strPath); })
        ->setEnabled(bHasPath);
    if (FindInFolder()) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("Find in This F&older"), this, [strPath]() { FindInFolder()(strPath); })
            ->setEnabled(bHasPath);
    }
    menu.exec(bKeyboard ? viewport()->mapToGlobal(visualItemRect(pItem).center()) : pEvent->globalPos());
}

void CDesktopTreeCtrl::commitData(QWidget *pEditor)
{
    // The label changes only when the edit has ended and the disk agrees (closeEditor).
    auto *pEdit = qobject_cast<QLineEdit *>(pEditor);
    // An editor that BeginLabelEdit did not record gets the standard handling.
    if (!pEdit || pEditor != m_pEditor) {
        CFolderTreeCtrl::commitData(pEditor);
        return;
    }
    m_strEditText = pEdit->text();
    m_bEditCommitted = true;
}

void CDesktopTreeCtrl::closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint nHint)
{
    if (!pEditor || pEditor != m_pEditor) {
        CFolderTreeCtrl::closeEditor(pEditor, nHint);
        return;
    }
    // Tab ends the edit like Enter; it does not go on to edit the next label.
    CFolderTreeCtrl::closeEditor(pEditor, QAbstractItemDelegate::NoHint);
    // The item and both flags are taken and the members reset before the edit is finished, because
    // EndNewFolder and EndRename can show messages, during which another edit could begin.
    QTreeWidgetItem *pItem = itemFromIndex(m_editItem);
    const bool bCommitted = std::exchange(m_bEditCommitted, false);
    const bool bNewFolder = std::exchange(m_bNewFolder, false);
    m_editItem = QPersistentModelIndex();
    m_pEditor = nullptr;
    if (!pItem || !pItem->parent())
        return;
    // The two cases differ without a commit: a new folder is still made, with an empty text, while
    // a rename is dropped.
    if (bNewFolder)
        EndNewFolder(pItem, bCommitted ? m_strEditText : QString());
    else if (bCommitted)
        EndRename(pItem, m_strEditText);
}

void CDesktopTreeCtrl::BeginLabelEdit(QTreeWidgetItem *pItem)
{
    m_strOldPath = ToFileSystemPath(GetItemDisplayPath(pItem));
    m_editItem = QPersistentModelIndex(indexFromItem(pItem));
    m_bEditCommitted = false;
    scrollToItem(pItem);
    editItem(pItem);
    // editItem has opened the editor by now; its pointer lets commitData and closeEditor tell this
    // edit from others.
    m_pEditor = indexWidget(m_editItem);
}

void CDesktopTreeCtrl::EndNewFolder(QTreeWidgetItem *pItem, const QString &strTyped)
{
    // Escape or an empty label makes the folder under its first name.
    const QString strName = strTyped.isEmpty() ? kNewFolder : strTyped;
    const QString strPath = ChildPath(GetItemDisplayPath(pItem->parent()), strName);
    const QString strProblem = CreateFolder(strName, strPath);
    // The item was in the tree before the folder, so a failure takes it out again. If New_Folder
    // already exists and the edit ends with Escape, the message appears and the item goes.
    if (!strProblem.isEmpty()) {
        RemoveItem(pItem);
        ShowProblem(strProblem);
        return;
    }
    QString strError;
    // A failure here is only reported: the folder itself exists by now, so its item stays.
    if (!IndexFile::WriteIndexFile(strPath, &strError))
        ShowProblem(QStringLiteral("Index.txt cannot be written into \"%1\": %2").arg(strPath, strError));
    pItem->setText(0, strName);
    SetItemPath(pItem, strPath);
    PlaceSorted(pItem);
    // The item had no path when it was first selected, so the selection is announced again now
    // that it has one.
    if (currentItem() == pItem)
        NotifySelection(pItem);
}

void CDesktopTreeCtrl::EndRename(QTreeWidgetItem *pItem, const QString &strTyped)
{
    if (strTyped == pItem->text(0))
        return;
    // The name is checked before a path is made of it: a "/" in it would lead somewhere else.
    const QString strProblem = CShellFileOps::CheckNewName(strTyped);
    if (!strProblem.isEmpty()) {
        ShowProblem(strProblem);
        return;
    }
    const QString strNew = ChildPath(GetItemDisplayPath(pItem->parent()), strTyped);
    // Nothing has to be undone on failure, since the label still shows the old name.
    if (!CShellFileOps::ShellRenameDirectory(this, m_strOldPath, strNew))
        return;
    pItem->setText(0, strTyped);
    SetItemPath(pItem, strNew);
    PlaceSorted(pItem);
    const QString strSelected = GetItemDisplayPath(currentItem());
    // A selection inside the renamed folder has a new path too. After /a/b becomes /a/c, a
    // selected /a/c or /a/c/x is announced again, /a/d is not.
    if (FolderTreeRules::IsSameOrBelow(strSelected, strNew))
        NotifySelection(currentItem());
}

void CDesktopTreeCtrl::MoveToTrash(QTreeWidgetItem *pItem)
{
    const QString strPath = GetItemDisplayPath(pItem);
    CShellFileOps::ShellDeleteItems(this, {strPath});
    const QFileInfo fi(strPath);
    // The disk decides, not the result of the call. exists() is false for a dangling link, so
    // isSymLink() is asked as well to keep the item of a link that is still there.
    if (!fi.exists() && !fi.isSymLink())
        RemoveItem(pItem);
}

bool CDesktopTreeCtrl::IsOnLabel(QTreeWidgetItem *pItem, const QPoint &pos) const
{
    const QRect rcItem = visualItemRect(pItem);
    // A view without an icon size of its own draws icons in the style's small size.
    const int nIcon = iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int nMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The item's rectangle can be wider than its text, so the right edge is computed. With a 16
    // pixel icon, a frame margin of 2 (nMargin 3) and a text 60 wide, the label ends 16 + 12 + 60
    // = 88 pixels from the left.
    return rcItem.contains(pos) &&
           pos.x() < rcItem.left() + nIcon + 4 * nMargin + fontMetrics().horizontalAdvance(pItem->text(0));
}
