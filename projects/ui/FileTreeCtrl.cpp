/*
 * Shows folders on disk as a tree whose items exist only while their folder is open. Expanding an
 * item drops its children, lists the folder through the virtual ListEntries and turns each entry
 * into an item; collapsing drops them again and leaves at most a placeholder. An item's kind is
 * the picture number stored with it, and its path is put together from labels when asked for. The
 * selected, previous, dragged, drop-target and edited items are kept as plain pointers, so items
 * must be deleted through DeleteChildren, DeleteItem or RemoveAllItems, which clear or move those
 * pointers first.
 */
#include "projects/ui/FileTreeCtrl.h"
#include "base/ItemDrag.h"
#include "frame/CommandRouter.h"
#include "frame/Prompt.h"
#include "projects/core/FolderListing.h"
#include "panes/ui/LabelEditDelegate.h"
#include "projects/ui/TreeImages.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedPointer>
#include <QSignalBlocker>

const char *const CFileTreeCtrl::kTreeItemMime = ItemDrag::kTreeItem;

CFileTreeCtrl::CFileTreeCtrl(QWidget *pParent) : QTreeWidget(pParent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Started here so that the time since the last press is defined even before the first press.
    m_timerClick.start();
    m_timerSync.setSingleShot(true);
    m_timerSync.setInterval(150);
    connect(&m_timerSync, &QTimer::timeout, this, &CFileTreeCtrl::SyncChangedFolders);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileTreeCtrl::OnDiskChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CFileTreeCtrl::OnDiskChanged);
    // Labels take up to 256 typed characters.
    setItemDelegate(new CLabelEditDelegate(this, 256));
    connect(this, &QTreeWidget::itemExpanded, this, &CFileTreeCtrl::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &CFileTreeCtrl::OnItemCollapsed);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *pNew, QTreeWidgetItem *) {
        if (pNew)
            OnSelChanged(pNew);
    });
}

// Only the root's stored folder counts, not its label: with the folder "/w/site", the item "a.png"
// under "img" gives "/w/site/img/a.png". A null item gives an empty path.
QString CFileTreeCtrl::GetItemPath(QTreeWidgetItem *pItem) const
{
    if (!pItem)
        return QString();
    QStringList listLabels;
    QTreeWidgetItem *pTop = pItem;
    while (pTop->parent()) {
        listLabels.prepend(pTop->text(0));
        pTop = pTop->parent();
    }
    QString strPath = pTop->data(0, RolePath).toString();
    for (const QString &strLabel : listLabels)
        strPath += QLatin1Char('/') + strLabel;
    return strPath;
}

// The stored kind, not the icon on show: an open folder has another icon but still answers Folder
// here.
int CFileTreeCtrl::ItemImage(const QTreeWidgetItem *pItem)
{
    return pItem ? pItem->data(0, RoleImage).toInt() : -1;
}

bool CFileTreeCtrl::IsPlaceholder(const QTreeWidgetItem *pItem)
{
    return pItem && pItem->data(0, RolePlaceholder).toBool();
}

// A placeholder carries the Folder picture too, so it has to be ruled out by its own role; a root
// is ruled out by having no parent.
bool CFileTreeCtrl::IsFolderItem(const QTreeWidgetItem *pItem)
{
    return pItem && pItem->parent() && !IsPlaceholder(pItem) && ItemImage(pItem) == TreeImages::Folder;
}

bool CFileTreeCtrl::IsFileItem(const QTreeWidgetItem *pItem)
{
    return pItem && pItem->parent() && ItemImage(pItem) == TreeImages::File;
}

// The root comes without children, so it has no expand button until the caller gives it a
// placeholder or entries.
QTreeWidgetItem *CFileTreeCtrl::InsertRoot(const QString &strLabel, int nImage, const QString &strFolder)
{
    auto *pRoot = new QTreeWidgetItem(QStringList(strLabel));
    pRoot->setData(0, RoleImage, nImage);
    pRoot->setData(0, RolePath, strFolder);
    pRoot->setIcon(0, TreeImages::Icon(nImage));
    QFont font = pRoot->font(0);
    font.setBold(true);
    pRoot->setFont(0, font);
    addTopLevelItem(pRoot);
    return pRoot;
}

QTreeWidgetItem *CFileTreeCtrl::InsertPlaceholder(QTreeWidgetItem *pParent)
{
    auto *pItem = new QTreeWidgetItem(pParent);
    pItem->setData(0, RoleImage, TreeImages::Folder);
    pItem->setData(0, RolePlaceholder, true);
    return pItem;
}

QTreeWidgetItem *CFileTreeCtrl::InsertFolderItem(QTreeWidgetItem *pParent, const QString &strName)
{
    auto *pItem = new QTreeWidgetItem(QStringList(strName));
    pItem->setData(0, RoleImage, TreeImages::Folder);
    pItem->setIcon(0, TreeImages::Icon(TreeImages::Folder));
    pParent->insertChild(FolderIndexFor(pParent, strName), pItem);
    return pItem;
}

// Relies on the children being in that order already. Among the folders "a" and "c" followed by
// files, "B" gets index 1 and "D" index 2, just before the files; an equal name goes after the one
// present.
int CFileTreeCtrl::FolderIndexFor(QTreeWidgetItem *pParent, const QString &strName)
{
    // Folders come first, in order of their names without regard to case.
    int nIndex = 0;
    for (; nIndex < pParent->childCount(); ++nIndex) {
        QTreeWidgetItem *pChild = pParent->child(nIndex);
        if (!IsFolderItem(pChild) || pChild->text(0).compare(strName, Qt::CaseInsensitive) > 0)
            break;
    }
    return nIndex;
}

// Does not look for children already there, so the item must be empty when this is called, or the
// placeholder would stand beside real entries.
bool CFileTreeCtrl::AddExpandMarker(QTreeWidgetItem *pItem, const QString &strDir)
{
    if (!CFolderListing::HasEntries(strDir))
        return false;
    InsertPlaceholder(pItem);
    return true;
}

bool CFileTreeCtrl::ListEntries(const QString &strDir, QList<CTreeEntry> *pList, QStringList *) const
{
    const CFolderListing listing = CFolderListing::Read(strDir, HiddenFileName());
    if (!listing.m_bListed)
        return false;
    for (const QString &strFolder : listing.m_listFolders)
        pList->append({strFolder, TreeImages::Folder, QByteArray()});
    for (const QString &strFile : listing.m_listFiles)
        pList->append({strFile, TreeImages::File, QByteArray()});
    return true;
}

// The item is returned without a parent and the caller places it. Bytes are tested for null, not
// for empty, so an entry with empty but non-null bytes still gets its role.
QTreeWidgetItem *CFileTreeCtrl::MakeEntryItem(const CTreeEntry &entry, const QString &strDir)
{
    auto *pItem = new QTreeWidgetItem(QStringList(entry.m_strLabel));
    pItem->setData(0, RoleImage, entry.m_nImage);
    pItem->setIcon(0, TreeImages::Icon(entry.m_nImage));
    if (!entry.m_bytes.isNull())
        pItem->setData(0, RoleBytes, entry.m_bytes);
    if (entry.m_nImage == TreeImages::Folder)
        AddExpandMarker(pItem, strDir + QLatin1Char('/') + entry.m_strLabel);
    return pItem;
}

// Appends to what the item already holds, so the caller empties it first. Messages about single
// files wait until all entries are in.
int CFileTreeCtrl::FillFolder(QTreeWidgetItem *pItem, const QString &strDir)
{
    QList<CTreeEntry> listEntries;
    QStringList listErrors;
    if (!ListEntries(strDir, &listEntries, &listErrors)) {
        if (!pItem->parent())
            InsertPlaceholder(pItem);
        OnFolderUnreadable(strDir);
        return 0;
    }
    int nFolders = 0;
    for (const CTreeEntry &entry : std::as_const(listEntries)) {
        pItem->addChild(MakeEntryItem(entry, strDir));
        if (entry.m_nImage == TreeImages::Folder)
            ++nFolders;
    }
    for (const QString &strError : std::as_const(listErrors))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
    return nFolders;
}

// Must run while the branch is still attached, because membership is found by walking up the
// parents. The selected item passes to the heir; the other kept pointers become null.
void CFileTreeCtrl::ForgetBranch(QTreeWidgetItem *pTop, QTreeWidgetItem *pHeir)
{
    // Whether pItem is pTop or lies under it (every item lies under a null top).
    auto within = [pTop](const QTreeWidgetItem *pItem) {
        if (!pTop)
            return pItem != nullptr;
        for (; pItem; pItem = pItem->parent())
            if (pItem == pTop)
                return true;
        return false;
    };
    if (within(m_hSelItem))
        m_hSelItem = pHeir;
    for (QTreeWidgetItem **ppKept : {&m_hOldItem, &m_pDragItem, &m_pDropHilite, &m_pEditItem})
        if (within(*ppKept))
            *ppKept = nullptr;
    // The highlight goes to the heir as well, without a selection notice: nothing was chosen.
    if (pTop && within(currentItem())) {
        const QSignalBlocker block(this);
        setCurrentItem(pHeir);
    }
}

// The branches are forgotten child by child, not from the item itself: the item stays, so an edit
// or drag of the folder itself must not be dropped.
void CFileTreeCtrl::DeleteChildren(QTreeWidgetItem *pItem)
{
    if (!pItem)
        return;
    // Nothing may keep an item that goes: the selection moves up to the folder.
    for (int i = 0; i < pItem->childCount(); ++i)
        ForgetBranch(pItem->child(i), pItem);
    qDeleteAll(pItem->takeChildren());
}

void CFileTreeCtrl::DeleteItem(QTreeWidgetItem *pItem)
{
    if (!pItem)
        return;
    // A root has no parent, so deleting it leaves no selected item.
    ForgetBranch(pItem, pItem->parent());
    delete pItem;
}

// The pointers are dropped before the items go, and the watches are renewed last, when no open
// folder is left. The base clear() needs its qualified name because this class deletes its own.
void CFileTreeCtrl::RemoveAllItems()
{
    ForgetBranch(nullptr, nullptr);
    m_setChanged.clear();
    QTreeWidget::clear();
    UpdateWatches();
}

// Works on the items alone and leaves the original in place. An index below 0 or past the last
// child puts the copy at the end.
QTreeWidgetItem *CFileTreeCtrl::CopyBranch(QTreeWidgetItem *pItem, QTreeWidgetItem *pNewParent, int nIndex)
{
    QTreeWidgetItem *pCopy = pItem->clone();
    if (nIndex < 0 || nIndex > pNewParent->childCount())
        nIndex = pNewParent->childCount();
    pNewParent->insertChild(nIndex, pCopy);
    return pCopy;
}

void CFileTreeCtrl::OnItemExpanded(QTreeWidgetItem *pItem)
{
    // The folder is read again each time it opens: the placeholder goes, the entries come.
    DeleteChildren(pItem);
    FillFolder(pItem, GetItemPath(pItem));
    // Only the icon changes; the stored kind stays Folder, so IsFolderItem still holds for an open
    // folder. A root keeps its own icon.
    if (pItem->parent())
        pItem->setIcon(0, TreeImages::Icon(TreeImages::FolderOpen));
    if (pItem->childCount() == 0)
        pItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // Comes after the fill, so that the watches are chosen from the items now present.
    UpdateWatches();
}

// Everything below goes, so subfolders that were open come back closed at the next expand. A root
// gets its placeholder even when its folder is empty, and so can always be opened again; another
// folder gets one only if it has entries.
void CFileTreeCtrl::OnItemCollapsed(QTreeWidgetItem *pItem)
{
    DeleteChildren(pItem);
    if (!pItem->parent())
        InsertPlaceholder(pItem);
    else {
        pItem->setIcon(0, TreeImages::Icon(ItemImage(pItem)));
        AddExpandMarker(pItem, GetItemPath(pItem));
    }
    UpdateWatches();
}

// Choosing the same item twice must not overwrite the previous one: after A, B, B the previous
// item is still A. This happens in practice, as a press sets the item and the highlight's change
// then reports it again.
void CFileTreeCtrl::SetSelectedItem(QTreeWidgetItem *pItem)
{
    if (pItem == m_hSelItem)
        return;
    m_hOldItem = m_hSelItem;
    m_hSelItem = pItem;
}

void CFileTreeCtrl::OnSelChanged(QTreeWidgetItem *pItem)
{
    SetSelectedItem(pItem);
}

void CFileTreeCtrl::mousePressEvent(QMouseEvent *pEvent)
{
    m_timerClick.restart();
    QTreeWidgetItem *pItem = itemAt(pEvent->position().toPoint());
    // The right button chooses the item the context menu acts on (contextMenuEvent).
    if (pEvent->button() == Qt::RightButton) {
        pEvent->accept();
        return;
    }
    // Set here as well as on a highlight change, because pressing the item already highlighted
    // sends no such change.
    if (pEvent->button() == Qt::LeftButton && pItem)
        SetSelectedItem(pItem);
    QTreeWidget::mousePressEvent(pEvent);
}

void CFileTreeCtrl::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    QTreeWidgetItem *pItem = itemAt(pEvent->position().toPoint());
    if (pItem)
        SetSelectedItem(pItem);
    // The base may open or close the folder here, which replaces the items below pItem but not
    // pItem itself, so it can still be used afterwards.
    QTreeWidget::mouseDoubleClickEvent(pEvent);
    if (pItem)
        OnDoubleClick(pItem);
}

void CFileTreeCtrl::contextMenuEvent(QContextMenuEvent *pEvent)
{
    // A right click selects the item under the cursor, highlight and all, so that the menu is seen
    // to act on it.
    if (pEvent->reason() == QContextMenuEvent::Mouse)
        if (QTreeWidgetItem *pItem = itemAt(pEvent->pos())) {
            setCurrentItem(pItem);
            SetSelectedItem(pItem);
        }
    // The base class makes no menu, so null is an ordinary result and ends the event quietly.
    QScopedPointer<QMenu> pMenu(CreateContextMenu());
    if (!pMenu)
        return;
    // The entries show the enable states of this moment, for the item just chosen.
    CCommandRouter::Instance().WatchMenu(pMenu.data());
    pMenu->exec(pEvent->globalPos());
}

void CFileTreeCtrl::keyPressEvent(QKeyEvent *pEvent)
{
    const int nKey = pEvent->key();
    const bool bItemKey =
        nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_F2 || nKey == Qt::Key_Delete;
    // While a label is being edited these keys are not commands, so Delete cannot remove the item
    // whose name is being typed. A key with a modifier is left to the tree as well.
    if (IsEditingLabel() || pEvent->modifiers() != Qt::NoModifier || !currentItem() || !bItemKey) {
        QTreeWidget::keyPressEvent(pEvent);
        return;
    }
    // The keys act on the highlighted item.
    SetSelectedItem(currentItem());
    if (!OnItemKey(nKey))
        QTreeWidget::keyPressEvent(pEvent);
}

// A root cannot be dragged, and a placeholder stands for nothing on disk.
bool CFileTreeCtrl::CanDrag(QTreeWidgetItem *pItem) const
{
    return pItem && pItem->parent() && !IsPlaceholder(pItem);
}

// The item and its old label are stored before the editor opens, since closeEditor needs both. The
// editable flag is set for this one edit and taken away again there.
void CFileTreeCtrl::EditLabel(QTreeWidgetItem *pItem)
{
    if (!pItem)
        return;
    m_pEditItem = pItem;
    m_strEditOldLabel = pItem->text(0);
    m_bEditCancelled = false;
    pItem->setFlags(pItem->flags() | Qt::ItemIsEditable);
    scrollToItem(pItem);
    editItem(pItem, 0);
}

void CFileTreeCtrl::closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    // Null when no edit was started by EditLabel or when ForgetBranch dropped the item meanwhile;
    // then only the base closes the editor.
    QTreeWidgetItem *pItem = m_pEditItem;
    const bool bCancelled = hint == QAbstractItemDelegate::RevertModelCache;
    QTreeWidget::closeEditor(pEditor, hint);
    if (!pItem)
        return;
    // Cleared before OnEndLabelEdit, so that IsEditingLabel is already false while the override
    // works.
    m_pEditItem = nullptr;
    pItem->setFlags(pItem->flags() & ~Qt::ItemIsEditable);
    if (bCancelled)
        pItem->setText(0, m_strEditOldLabel);
    OnEndLabelEdit(pItem, m_strEditOldLabel, bCancelled);
}

// By default the typed text simply stays as the label and nothing on disk is renamed.
void CFileTreeCtrl::OnEndLabelEdit(QTreeWidgetItem *, const QString &, bool) {}

void CFileTreeCtrl::OnDropItem(QTreeWidgetItem *, QTreeWidgetItem *) {}
