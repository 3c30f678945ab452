// Dragging rows of the list: the files go along as addresses, so that a tree copies them into its
// folder and an editor makes link or image tags of them; the main window opens the row the drag
// started from. Files dragged in from another program are copied into the folder shown; the
// program's own items dropped on it open.
#include "base/ItemDrag.h"
#include "frame/NameRefusal.h"
#include "panes/core/FileListRules.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/FileListModel.h"
#include "panes/ui/ShellFileOps.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

const char *const CFileListCtrl::kListRowsMime = ItemDrag::kListRows;

void CFileListCtrl::mousePressEvent(QMouseEvent *pEvent)
{
    m_timerClick.start();
    QTreeView::mousePressEvent(pEvent);
}

QMimeData *CFileListCtrl::CreateDragData() const
{
    // The row the drag starts from is the current one (the press made it so).
    const QModelIndex current = currentIndex();
    const QStringList listNames = SelectedNames();
    const int nDragRow = current.isValid() ? int(listNames.indexOf(m_pModel->Name(current.row()))) : -1;
    auto *pMime = new QMimeData;
    ItemDrag::SetListRows(pMime, SelectedPaths(), nDragRow);
    return pMime;
}

void CFileListCtrl::startDrag(Qt::DropActions)
{
    // A drag that starts less than 80 ms after the press is taken for a click.
    if (!m_timerClick.isValid() || m_timerClick.elapsed() < 80)
        return;
    const QModelIndex current = currentIndex();
    const QStringList listPaths = SelectedPaths();
    if (!current.isValid() || listPaths.isEmpty() || NameRefusal::Refused(QStringLiteral("drag"), listPaths))
        return;
    auto *pDrag = new QDrag(this);
    pDrag->setMimeData(CreateDragData());
    pDrag->setPixmap(
        m_pModel->data(m_pModel->index(current.row(), 0), Qt::DecorationRole).value<QIcon>().pixmap(16, 16));
    pDrag->setHotSpot(QPoint(8, 8));
    pDrag->exec(Qt::CopyAction, Qt::CopyAction);
}

namespace {
// The local files a drop brings (none when any address is not a local file).
QStringList DroppedFiles(const QMimeData *pMime)
{
    QStringList list;
    for (const QUrl &url : pMime->urls()) {
        if (!url.isLocalFile())
            return QStringList();
        list << url.toLocalFile();
    }
    return list;
}
} // namespace

void CFileListCtrl::dragEnterEvent(QDragEnterEvent *pEvent)
{
    const QMimeData *pMime = pEvent->mimeData();
    const bool bItem = ItemDrag::IsItemDrag(pMime);
    if ((bItem && !ItemDrag::DraggedItem(pMime).isEmpty()) ||
        (!bItem && !m_strFolder.isEmpty() && !DroppedFiles(pMime).isEmpty())) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    } else {
        pEvent->ignore();
    }
}

void CFileListCtrl::dragMoveEvent(QDragMoveEvent *pEvent)
{
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->accept();
}

void CFileListCtrl::dropEvent(QDropEvent *pEvent)
{
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->accept();
    const QMimeData *pMime = pEvent->mimeData();
    if (ItemDrag::IsItemDrag(pMime)) {
        // The program's own items (rows of the list, an item of a tree) are not copied here: the
        // row the drag started from, or the tree's item, opens when it is a text file.
        OpenItem(ItemDrag::DraggedItem(pMime), false);
        return;
    }
    const QStringList listFiles = DroppedFiles(pMime);
    if (listFiles.isEmpty() || m_strFolder.isEmpty())
        return;
    CShellFileOps::ShellCopyFiles(this, listFiles, m_strFolder);
    Refresh();
}
