#pragma once
// The List bar's list: the files of one folder in four columns ("Name", "Size", "Type",
// "Modified"), sub-folders first, sorted by a click on a column. From it files are opened, run,
// copied, cut for a move, deleted and dragged: onto a tree (copy), an editor (link or image tags)
// or another window (the row the drag started from opens). Files dragged in from a file manager
// are copied into the folder shown. The list follows changes on disk and the program's renames of
// the folder shown.
#include "panes/core/ListBarState.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

class CFileClipboard;
class CFileListModel;
class QMimeData;

class CFileListCtrl : public QTreeView
{
    Q_OBJECT
public:
    // The format a drag from the list carries besides the files' addresses.
    static const char *const kListRowsMime;

    explicit CFileListCtrl(QWidget *pParent = nullptr);

    // Shows the folder's files (none for an empty path) and makes it the current directory.
    void SetFolder(const QString &strFolder);
    const QString &Folder() const { return m_strFolder; }
    // Reads the shown folder again, keeping the selection.
    void Refresh();
    CFileListModel *Model() const { return m_pModel; }
    // The clipboard the rows are copied and cut to (none: Copy and Move-Cut do nothing).
    void SetClipboard(CFileClipboard *pClipboard);

    QString FullPath(const QString &strName) const;
    // The first selected row's name (in row order), or empty.
    QString GetSelectedName() const;
    QStringList SelectedNames() const;
    QStringList SelectedPaths() const;
    // Selects the rows of these names only (the first becomes the current row).
    void SelectNames(const QStringList &listNames);

    // Opens a text file in its editor; with bAllowRun starts a runnable file, with its own path as
    // the only argument and its folder as working directory. Anything else is left alone. Also the
    // main window's way with a row or tree item dropped on it (nothing is run then).
    static void OpenItem(const QString &strPath, bool bAllowRun);
    // Edit Item: opens the file in its editor when it is text (a script without a text-file
    // extension too); it never starts anything.
    static void EditItem(const QString &strPath);
    // One selected row: its path on the clipboard. Several: the pending copy list. Gives the number
    // of selected rows. A pending move is given up.
    int CopySelection();
    // Deletes the selected rows' files (to the trash, after the question); removes the rows of the
    // files that are gone and gives their number. Rows that remain bring a message.
    int DeleteSelection(int nFlag = 0);
    // The selected files become the pending move: their paths on the clipboard, one per line, and
    // the rows greyed; true when they did.
    bool MoveCutSelection();
    // After a paste moved cut files: the moved files leave the cut list and their rows go; files
    // that stayed (skipped, failed) stay cut, and the move stays pending while any is left.
    void RemoveCutRows();
    // What dragging the selected rows carries: their files' addresses, and which of them is the
    // current row (the one the drag starts from).
    QMimeData *CreateDragData() const;
    // Selects the row below (above) the row named exactly strName and opens its file: in browse mode
    // in the browser (pages, pictures and the extra extension only), else text files in their editor.
    void StepAndOpen(const QString &strName, bool bUp, bool bBrowse, const QString &strExtraExt);

    const CListBarState &State() const { return m_state; }

signals:
    // The rows, the selection or the step flags changed.
    void StateChanged(const CListBarState &state);

protected:
    void focusInEvent(QFocusEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    // Dragging rows out and files in (FileListDrag.cpp); the press starts the 80 ms count.
    void mousePressEvent(QMouseEvent *pEvent) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dragMoveEvent(QDragMoveEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;

private:
    void UpdateState();
    // Puts the rows in the order the column header shows.
    void SortAsShown();
    void OnSelectionChanged();
    void LoadColumnWidths();
    void SaveColumnWidth(int nColumn, int nWidth);
    void OnFolderChanged();
    // The rows of the cut files that went leave; the rows of those still cut stay greyed.
    void OnCutFilesGone(const QStringList &listGone);
    // The program renamed strOld to strNew: a shown folder at or below strOld is shown under its new
    // name, and the pending copy and move lists and the tree's folder follow.
    void FollowRename(const QString &strOld, const QString &strNew);

    CFileListModel *m_pModel = nullptr;
    CFileClipboard *m_pClipboard = nullptr;
    QString m_strFolder;
    CListBarState m_state;
    bool m_bStepping = false; // the list itself is choosing rows: the step flags stay
    QElapsedTimer m_timerClick;
    QFileSystemWatcher m_watcher;
    QTimer m_timerRefresh;
};
