// Dragging a tree item: its file goes along as an address (an editor makes a link of it, the main
// window opens it) and as a tree item (the tree itself moves or copies it on a drop).
#include "frame/AppState.h"
#include "projects/ui/FileTreeCtrl.h"
#include "frame/Prompt.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/ShellFileOps.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

void CFileTreeCtrl::startDrag(Qt::DropActions)
{
    // A drag that starts less than 80 ms after the press is taken for a click.
    if (m_timerClick.elapsed() < 80)
        return;
    QTreeWidgetItem *pItem = currentItem();
    // BeginDrag returns null when CanDrag refuses the item, and then no drag starts at all.
    std::unique_ptr<QMimeData> pMime = BeginDrag(pItem);
    if (!pMime)
        return;
    auto *pDrag = new QDrag(this);
    // The drag object takes ownership of the data, hence the release.
    pDrag->setMimeData(pMime.release());
    pDrag->setPixmap(pItem->icon(0).pixmap(16, 16));
    pDrag->setHotSpot(QPoint(8, 8));
    // exec() returns only when the drag has ended. Until then this member tells IsOwnDrag that a
    // drag is running and makes SyncChangedFolders wait, so a disk change does not delete the
    // dragged item meanwhile.
    m_pDragItem = pItem;
    pDrag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // A drop on this tree has already cleared the member in dropEvent; a cancelled drag or a drop
    // elsewhere is cleared here.
    m_pDragItem = nullptr;
    SetDropHilite(nullptr);
    setFocus();
}

std::unique_ptr<QMimeData> CFileTreeCtrl::BeginDrag(QTreeWidgetItem *pItem)
{
    if (!CanDrag(pItem))
        return nullptr;
    const QString strPath = GetItemPath(pItem);
    if (DragSetsCurrentFile())
        if (CAppState *pState = AppState())
            pState->SetCurrentFile(strPath);
    auto pMime = std::make_unique<QMimeData>();
    SetDragData(pItem, strPath, pMime.get());
    // The tree's own address, written as a number, marks the data. IsOwnDrag compares it, so an
    // item of another tree does not pass for one of this tree.
    pMime->setData(QLatin1String(kTreeItemMime), QByteArray::number(quintptr(this)));
    return pMime;
}

void CFileTreeCtrl::SetDragData(QTreeWidgetItem *, const QString &strPath, QMimeData *pMime) const
{
    pMime->setUrls({QUrl::fromLocalFile(strPath)});
}

void CFileTreeCtrl::DropListRows(QTreeWidgetItem *pTarget, const QStringList &listPaths)
{
    // Rows of the List bar are copied into the folder they were dropped on.
    if (!pTarget || IsPlaceholder(pTarget)) {
        CPrompt::MessageBox(QStringLiteral("Drop on an item!"));
        return;
    }
    // A file item as target stands for the folder that holds it.
    QTreeWidgetItem *pFolder = FolderItemOf(pTarget);
    if (!pFolder)
        return;
    if (!CShellFileOps::ShellCopyFiles(this, listPaths, GetItemPath(pFolder)))
        CPrompt::MessageBox(QStringLiteral("Action canceled!"));
    // The folder is read again after a cancelled copy too, so whatever had been copied by then
    // shows.
    RefillFolder(pFolder);
}

bool CFileTreeCtrl::IsOwnDrag(const QDropEvent *pEvent) const
{
    return m_pDragItem && pEvent->mimeData()->data(QLatin1String(kTreeItemMime)) == QByteArray::number(quintptr(this));
}

bool CFileTreeCtrl::IsListDrop(const QDropEvent *pEvent)
{
    return pEvent->mimeData()->hasFormat(QLatin1String(CFileListCtrl::kListRowsMime)) && pEvent->mimeData()->hasUrls();
}

void CFileTreeCtrl::dragEnterEvent(QDragEnterEvent *pEvent)
{
    if (IsOwnDrag(pEvent) || IsListDrop(pEvent))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void CFileTreeCtrl::dragMoveEvent(QDragMoveEvent *pEvent)
{
    if (!IsOwnDrag(pEvent) && !IsListDrop(pEvent)) {
        pEvent->ignore();
        return;
    }
    // The item under the cursor shows as the drop target.
    SetDropHilite(itemAt(pEvent->position().toPoint()));
    pEvent->acceptProposedAction();
}

void CFileTreeCtrl::dragLeaveEvent(QDragLeaveEvent *pEvent)
{
    SetDropHilite(nullptr);
    QTreeWidget::dragLeaveEvent(pEvent);
}

void CFileTreeCtrl::SetDropHilite(QTreeWidgetItem *pItem)
{
    // Move events come in quick succession over the same item; only a change of target touches the
    // items.
    if (pItem == m_pDropHilite)
        return;
    if (m_pDropHilite)
        m_pDropHilite->setData(0, Qt::BackgroundRole, QVariant());
    m_pDropHilite = pItem;
    if (m_pDropHilite)
        m_pDropHilite->setBackground(0, palette().brush(QPalette::Highlight).color().lighter(160));
}

void CFileTreeCtrl::dropEvent(QDropEvent *pEvent)
{
    // A List bar drop must carry local files: other addresses are left out of the list, and
    // DropListRows copies the rest.
    if (IsListDrop(pEvent) && !IsOwnDrag(pEvent)) {
        pEvent->acceptProposedAction();
        SetDropHilite(nullptr);
        QStringList listPaths;
        for (const QUrl &url : pEvent->mimeData()->urls())
            if (url.isLocalFile())
                listPaths << url.toLocalFile();
        DropListRows(itemAt(pEvent->position().toPoint()), listPaths);
        return;
    }
    if (!IsOwnDrag(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
    SetDropHilite(nullptr);
    // The item is kept in a local variable because the member is cleared before OnDropItem runs,
    // which ends the wait in SyncChangedFolders.
    QTreeWidgetItem *pDragged = m_pDragItem;
    QTreeWidgetItem *pTarget = itemAt(pEvent->position().toPoint());
    m_pDragItem = nullptr;
    OnDropItem(pDragged, pTarget);
}
