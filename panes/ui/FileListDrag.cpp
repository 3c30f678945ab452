// Dragging rows of the list: the files go along as addresses, so that a tree copies them into its
// folder, an editor makes a link or image tag and the main window opens them. Files dragged in from
// another program are copied into the folder shown.
#include "app/frame/NameRefusal.h"
#include "panes/core/FileListRules.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/FileListModel.h"
#include "panes/ui/ShellFileOps.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

const char *const CFileListCtrl::kListRowsMime = "application/x-tarnbeck-list-rows";

void CFileListCtrl::mousePressEvent(QMouseEvent *pEvent)
{
    m_timerClick.start();
    QTreeView::mousePressEvent(pEvent);
}

QMimeData *CFileListCtrl::CreateDragData() const
{
    QList<QUrl> listUrls;
    for (const QString &strPath : SelectedPaths())
        listUrls << QUrl::fromLocalFile(strPath);
    auto *pMime = new QMimeData;
    pMime->setUrls(listUrls);
    pMime->setData(QLatin1String(kListRowsMime), QByteArray::number(quintptr(this)));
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
    m_strDragName = m_pModel->Name(current.row());
    pDrag->exec(Qt::CopyAction, Qt::CopyAction);
    m_strDragName.clear();
}

bool CFileListCtrl::IsOwnDrag(const QDropEvent *pEvent) const
{
    return !m_strDragName.isEmpty() &&
           pEvent->mimeData()->data(QLatin1String(kListRowsMime)) == QByteArray::number(quintptr(this));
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
    if (IsOwnDrag(pEvent) || (!m_strFolder.isEmpty() && !DroppedFiles(pEvent->mimeData()).isEmpty())) {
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
    if (IsOwnDrag(pEvent)) {
        // Rows dropped back on the list: the file the drag started from opens (nothing is run).
        OpenItem(FullPath(m_strDragName), false);
        return;
    }
    const QStringList listFiles = DroppedFiles(pEvent->mimeData());
    if (listFiles.isEmpty() || m_strFolder.isEmpty())
        return;
    CShellFileOps::ShellCopyFiles(this, listFiles, m_strFolder);
    Refresh();
}
