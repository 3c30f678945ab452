/*
 * Shows the entries of one folder as rows and opens, copies, cuts, deletes and steps through them.
 * SetFolder and Refresh read the folder into the model and put it in the header's order, and
 * UpdateState then emits m_state to listeners. Changes on disk arrive through the watcher and a
 * short timer that ends in Refresh, renames through FollowRename. Selection and cut marks are
 * carried across a reload by name, because row numbers do not survive it. Cut rows stay until the
 * clipboard signals that their files are gone.
 */
#include "panes/ui/FileListCtrl.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/MDIFrameWnd.h"
#include "frame/MenuResources.h"
#include "frame/NameRefusal.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "panes/core/FileClipboard.h"
#include "panes/core/FileListRules.h"
#include "panes/core/FolderTreeRules.h"
#include "panes/ui/FileListModel.h"
#include "panes/ui/RenameNotice.h"
#include "panes/ui/ShellFileOps.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>

using namespace FileListRules;

namespace {
const QString kSection = QStringLiteral("FileList");
// Widths in pixels by column number. A column added without a value here would get 0.
const int kDefaultWidths[ColumnCount] = {150, 180, 125, 150};

QString WidthKey(int nColumn)
{
    return QStringLiteral("Column%1Width").arg(nColumn);
}
} // namespace

CFileListCtrl::CFileListCtrl(QWidget *pParent) : QTreeView(pParent), m_pModel(new CFileListModel(this))
{
    setObjectName(QStringLiteral("32772"));
    // The model comes first: without it the header has no sections to size, and setModel creates
    // the selection model that is connected below.
    setModel(m_pModel);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setFrameShape(QFrame::StyledPanel);
    // Set before sorting is enabled, because setSortingEnabled sorts at once by the column the
    // indicator shows.
    header()->setSortIndicator(NameColumn, Qt::AscendingOrder);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setStretchLastSection(false);
    setSortingEnabled(true);
    // Loaded before sectionResized is connected, otherwise each width would be written back to the
    // settings while it is being read.
    LoadColumnWidths();
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int nColumn, int, int nWidth) { SaveColumnWidth(nColumn, nWidth); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CFileListCtrl::OnSelectionChanged);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CFileListCtrl::UpdateState);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CFileListCtrl::UpdateState);
    // Changes on disk are read a moment after the last one, so that a burst is read once.
    m_timerRefresh.setSingleShot(true);
    // Every change restarts the 150 ms: changes at 0, 100 and 200 ms lead to a single read at 350
    // ms.
    m_timerRefresh.setInterval(150);
    connect(&m_timerRefresh, &QTimer::timeout, this, &CFileListCtrl::OnFolderChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_timerRefresh, qOverload<>(&QTimer::start));
    connect(&CRenameNotice::Instance(), &CRenameNotice::Renamed, this, &CFileListCtrl::FollowRename);
}

void CFileListCtrl::LoadColumnWidths()
{
    const CProfileStore &store = CProfileStore::Instance();
    for (int i = 0; i < ColumnCount; ++i) {
        const int nWidth = store.GetProfileInt(kSection, WidthKey(i), kDefaultWidths[i]);
        // A stored width outside 1 to 9999 is replaced by the default: for column 1, 9999 is used
        // as it is, while 0 or 10000 gives 180.
        header()->resizeSection(i, nWidth > 0 && nWidth < 10000 ? nWidth : kDefaultWidths[i]);
    }
}

void CFileListCtrl::SaveColumnWidth(int nColumn, int nWidth)
{
    // A hidden section reports width 0; leaving that out keeps its last visible width.
    if (nWidth > 0)
        CProfileStore::Instance().WriteProfileInt(kSection, WidthKey(nColumn), nWidth);
}

void CFileListCtrl::SetFolder(const QString &strFolder)
{
    m_strFolder = strFolder;
    if (!strFolder.isEmpty())
        QDir::setCurrent(strFolder);
    // The old folder is no longer watched, so its changes do not cause reads of the new one.
    // removePaths warns about an empty list, hence the test.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // Cleared before the model is filled, because a model reset runs UpdateState, which would send
    // out the old flags.
    m_state.m_bAtTop = m_state.m_bAtBottom = false;
    m_pModel->SetEntries(strFolder, ReadFolder(strFolder));
    SortAsShown();
    // Only an existing folder is watched; for a missing one the list still takes the path.
    if (!strFolder.isEmpty() && QFileInfo(strFolder).isDir())
        m_watcher.addPath(strFolder);
    UpdateState();
}

void CFileListCtrl::SortAsShown()
{
    // A folder is read in name order; another order is made here.
    if (header()->sortIndicatorSection() != NameColumn || header()->sortIndicatorOrder() != Qt::AscendingOrder)
        m_pModel->sort(header()->sortIndicatorSection(), header()->sortIndicatorOrder());
}

void CFileListCtrl::Refresh()
{
    // Selection, current row and cut marks are noted as names before the read and looked up again
    // after it; a name that has vanished simply drops out.
    const QStringList listSelected = SelectedNames();
    const QModelIndex current = currentIndex();
    const QString strCurrent = current.isValid() ? m_pModel->Name(current.row()) : QString();
    QStringList listCut;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->IsCut(i))
            listCut << m_pModel->Name(i);
    bool bReadable = false;
    m_pModel->SetEntries(m_strFolder, ReadFolder(m_strFolder, &bReadable));
    SortAsShown();
    m_pModel->SetCutNames(QSet<QString>(listCut.begin(), listCut.end()));
    // The same rows chosen again: a step at the end of the list stays at the end.
    m_bStepping = true;
    // setCurrentIndex also selects its row, so it has to come before SelectNames, which replaces
    // the selection. If none of the selected names is left, this row stays current but unselected.
    if (!strCurrent.isEmpty() && m_pModel->RowOfName(strCurrent) >= 0)
        setCurrentIndex(m_pModel->index(m_pModel->RowOfName(strCurrent), 0));
    SelectNames(listSelected);
    m_bStepping = false;
    if (!bReadable && !m_strFolder.isEmpty()) {
        if (CMDIFrameWnd *pFrame = CMDIFrameWnd::Get())
            pFrame->ShowStatusText(QStringLiteral("The folder %1 is gone.").arg(m_strFolder));
    } else if (m_watcher.directories().isEmpty() && !m_strFolder.isEmpty()) {
        // The watcher forgets a folder that is deleted, so one that can be read again under the
        // same path is put back under watch here.
        m_watcher.addPath(m_strFolder);
    }
    UpdateState();
}

void CFileListCtrl::OnFolderChanged()
{
    // The timer may have been started before the folder was set to none.
    if (!m_strFolder.isEmpty())
        Refresh();
}

void CFileListCtrl::FollowRename(const QString &strOld, const QString &strNew)
{
    // The clipboard and the selected tree path come before the test of the shown folder, since
    // they can name paths outside it.
    if (m_pClipboard)
        m_pClipboard->FollowRename(strOld, strNew);
    if (CAppState *pState = AppState()) {
        QString strSelected = pState->GetSelectedTreePath();
        if (FolderTreeRules::FollowRename(strSelected, strOld, strNew))
            pState->SetSelectedTreePath(strSelected);
    }
    // Changes m_strFolder in place and tells whether it did. With /a/b/c shown, renaming /a/b to
    // /a/x makes it /a/x/c; a rename elsewhere ends here.
    if (!FolderTreeRules::FollowRename(m_strFolder, strOld, strNew))
        return;
    // The same folder under its new name: the rows, the selection and the cut look stay.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // The watcher works by path, so the watch has to move to the new name.
    m_watcher.addPath(m_strFolder);
    Refresh();
}

QString CFileListCtrl::FullPath(const QString &strName) const
{
    return FileListRules::FullPath(m_strFolder, strName);
}

QStringList CFileListCtrl::SelectedNames() const
{
    QModelIndexList rows = selectionModel()->selectedRows(NameColumn);
    // Selected rows come in no dependable order. Sorting them makes lists run from top to bottom
    // and GetSelectedName return the uppermost: rows 5 and 2 give 2, 5.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList list;
    for (const QModelIndex &idx : rows)
        list << m_pModel->Name(idx.row());
    return list;
}

QString CFileListCtrl::GetSelectedName() const
{
    const QStringList list = SelectedNames();
    return list.isEmpty() ? QString() : list.first();
}

QStringList CFileListCtrl::SelectedPaths() const
{
    QStringList list;
    for (const QString &strName : SelectedNames())
        list << FullPath(strName);
    return list;
}

void CFileListCtrl::SelectNames(const QStringList &listNames)
{
    QItemSelection selection;
    int nFirst = -1;
    for (const QString &strName : listNames) {
        const int nRow = m_pModel->RowOfName(strName);
        if (nRow < 0)
            continue;
        if (nFirst < 0)
            nFirst = nRow;
        // The range covers every column because selectedRows counts a row only when all its
        // columns are selected.
        selection.select(m_pModel->index(nRow, 0), m_pModel->index(nRow, ColumnCount - 1));
    }
    // NoUpdate moves the current row without touching the selection, which the next call then
    // replaces in one change instead of row by row.
    if (nFirst >= 0)
        selectionModel()->setCurrentIndex(m_pModel->index(nFirst, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

namespace {
void OpenInItsEditor(const QString &strPath)
{
    if (CWinApp *pApp = CWinApp::Get())
        pApp->OpenFileByKind(strPath, false);
}
} // namespace

void CFileListCtrl::EditItem(const QString &strPath)
{
    if (IsEditableText(strPath))
        OpenInItsEditor(strPath);
}

// A double click passes true for bAllowRun, StepAndOpen false, so stepping onto a program selects
// it without starting it.
void CFileListCtrl::OpenItem(const QString &strPath, bool bAllowRun)
{
    if (NameRefusal::Refused(QStringLiteral("open"), {strPath}))
        return;
    switch (OpenKindOf(strPath)) {
    case OpenInEditor: OpenInItsEditor(strPath); break;
    case OpenByRunning:
        // Started directly, never through a shell, so that no name is read as a command; a program
        // that does not start is let be.
        if (bAllowRun)
            QProcess::startDetached(strPath, {strPath}, QFileInfo(strPath).absolutePath());
        break;
    case OpenNothing: break;
    }
}

int CFileListCtrl::CopySelection()
{
    const QStringList listPaths = SelectedPaths();
    // The refusal is asked for the whole selection, and a refused copy leaves clipboard and cut
    // marks as they were.
    if (listPaths.isEmpty() || !m_pClipboard || NameRefusal::Refused(QStringLiteral("copy"), listPaths))
        return 0;
    // A new copy replaces a pending move.
    m_pClipboard->Copy(listPaths);
    m_pModel->SetCutNames({});
    // Only a single path goes to the system clipboard as text; with several, the text there is
    // left alone.
    if (listPaths.size() == 1)
        QApplication::clipboard()->setText(listPaths.first());
    return listPaths.size();
}

int CFileListCtrl::DeleteSelection(int nFlag)
{
    const QStringList listNames = SelectedNames();
    if (listNames.isEmpty())
        return 0;
    QStringList listPaths;
    for (const QString &strName : listNames)
        listPaths << FullPath(strName);
    // A refused row stays: its shown path names no file, so it would look gone.
    if (NameRefusal::Refused(QStringLiteral("delete"), listPaths))
        return 0;
    CShellFileOps::ShellDeleteItems(this, listPaths, nFlag);
    QStringList listGone;
    // Each path is checked on disk, so a partial deletion is shown as it is: with 3 rows selected
    // and 2 files gone, 2 rows go, the message appears and 2 is returned.
    for (const QString &strName : listNames)
        if (IsGone(FullPath(strName)))
            listGone << strName;
    m_pModel->RemoveNames(listGone);
    if (listGone.size() < listNames.size())
        CPrompt::MessageBox(listNames.size() == 1 ? QStringLiteral("delete file canceled.")
                                                  : QStringLiteral("delete files canceled."),
                            QMessageBox::Ok, QMessageBox::Information);
    return listGone.size();
}

bool CFileListCtrl::MoveCutSelection()
{
    const QStringList listNames = SelectedNames();
    if (listNames.isEmpty() || !m_pClipboard || NameRefusal::Refused(QStringLiteral("move"), SelectedPaths()))
        return false;
    // No file moves yet: the paths are noted, the rows get the cut look, and the system clipboard
    // receives one path per line.
    m_pClipboard->Cut(SelectedPaths());
    m_pModel->SetCutNames(QSet<QString>(listNames.begin(), listNames.end()));
    QApplication::clipboard()->setText(m_pClipboard->CutList().join(QLatin1Char('\n')));
    return true;
}

void CFileListCtrl::RemoveCutRows()
{
    // No row is removed here directly; that happens in OnCutFilesGone when the clipboard emits its
    // signal.
    if (m_pClipboard)
        m_pClipboard->FinishMove();
}

void CFileListCtrl::SetClipboard(CFileClipboard *pClipboard)
{
    // Without this a former clipboard could still remove rows here, and setting the same one twice
    // would connect it twice.
    if (m_pClipboard)
        disconnect(m_pClipboard, nullptr, this, nullptr);
    m_pClipboard = pClipboard;
    if (m_pClipboard)
        connect(m_pClipboard, &CFileClipboard::CutFilesGone, this, &CFileListCtrl::OnCutFilesGone);
}

void CFileListCtrl::OnCutFilesGone(const QStringList &listGone)
{
    // Made absolute so that it compares with absolutePath() below; links are not resolved on
    // either side.
    const QString strShown = QFileInfo(m_strFolder).absoluteFilePath();
    // The names in the folder shown of those of the paths that lie directly in it.
    const auto shownNames = [&strShown](const QStringList &listPaths) {
        QStringList listNames;
        for (const QString &strPath : listPaths) {
            const QFileInfo info(strPath);
            // Deeper paths are left out: with /a/b shown, /a/b/x.txt gives x.txt, while
            // /a/b/c/y.txt gives nothing.
            if (info.absolutePath() == strShown)
                listNames << info.fileName();
        }
        return listNames;
    };
    m_pModel->RemoveNames(shownNames(listGone));
    // Files that a move left behind are still on the cut list, so their rows keep the cut look.
    const QStringList listStillCut = shownNames(m_pClipboard->CutList());
    m_pModel->SetCutNames(QSet<QString>(listStillCut.begin(), listStillCut.end()));
}

void CFileListCtrl::StepAndOpen(const QString &strName, bool bUp, bool bBrowse, const QString &strExtraExt)
{
    m_state.m_bAtTop = m_state.m_bAtBottom = false;
    // The step goes by the order of the rows as shown; a negative result means there is no row to
    // go to, and nothing is opened.
    const int nTarget = StepTarget(m_pModel->Names(), strName, bUp);
    if (nTarget < 0) {
        UpdateState();
        return;
    }
    const QString strTarget = m_pModel->Name(nTarget);
    const QString strFolder = m_strFolder;
    const QString strPath = FullPath(strTarget);
    if (bBrowse) {
        // A file that the browser does not take is still selected below, so the next step goes on
        // from it.
        if (IsListBrowsable(strPath, strExtraExt))
            if (CWinApp *pApp = CWinApp::Get())
                pApp->ShowInBrowser(strPath, QString());
    } else {
        OpenItem(strPath, false);
    }
    // While an open showed a message the folder may have been read again or changed: the target is
    // found again by its name, and is left alone when it is gone.
    const int nRow = strFolder == m_strFolder ? m_pModel->RowOfName(strTarget) : -1;
    if (nRow < 0) {
        UpdateState();
        return;
    }
    m_bStepping = true;
    SelectNames({strTarget});
    m_bStepping = false;
    scrollTo(m_pModel->index(nRow, 0));
    // The flags need both the end row and the direction. In a list of 5, stepping down to row 4
    // sets m_bAtBottom and stepping up to row 0 sets m_bAtTop; in a list of one row only the
    // direction taken counts.
    m_state.m_bAtBottom = !bUp && nRow == m_pModel->rowCount() - 1;
    m_state.m_bAtTop = bUp && nRow == 0;
    UpdateState();
}

void CFileListCtrl::OnSelectionChanged()
{
    // A row chosen by hand starts stepping afresh.
    if (!m_bStepping)
        m_state.m_bAtTop = m_state.m_bAtBottom = false;
    UpdateState();
}

void CFileListCtrl::UpdateState()
{
    // Built afresh from the model and the selection and emitted on each call, even when nothing
    // has changed. With several rows selected, m_strSelected is the uppermost.
    m_state.m_nItems = m_pModel->rowCount();
    m_state.m_strSelected = GetSelectedName();
    m_state.m_bHasSelection = selectionModel()->hasSelection();
    emit StateChanged(m_state);
}

void CFileListCtrl::focusInEvent(QFocusEvent *pEvent)
{
    // The list shows the folder selected in a tree when it gets the focus.
    CAppState *pState = AppState();
    // An unchanged path is skipped, because SetFolder reads the folder again and, unlike Refresh,
    // does not restore the selection.
    if (pState && !pState->GetSelectedTreePath().isEmpty() && pState->GetSelectedTreePath() != m_strFolder)
        SetFolder(pState->GetSelectedTreePath());
    QTreeView::focusInEvent(pEvent);
}

void CFileListCtrl::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    QTreeView::mouseDoubleClickEvent(pEvent);
    const QString strName = GetSelectedName();
    // A double click on the blank area hits no row and opens nothing, even if a row is still
    // selected.
    if (!strName.isEmpty() && indexAt(pEvent->position().toPoint()).isValid())
        OpenItem(FullPath(strName), true);
}

void CFileListCtrl::contextMenuEvent(QContextMenuEvent *pEvent)
{
    QScopedPointer<QMenu> pMenu(MenuResources::BuildPopup(MenuResources::ListBarContextMenu));
    // The router gets the menu before it is shown. exec returns only when the menu has closed, so
    // the scoped pointer deletes it after use.
    CCommandRouter::Instance().WatchMenu(pMenu.data());
    pMenu->exec(pEvent->globalPos());
}
