// The file operations the project tree and the keyword tree share: new folder, rename, delete,
// paste and reading a folder again.
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/core/SyntaxDictionary.h"
#include "panes/core/FileClipboard.h"
#include "panes/core/IndexFile.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/ui/LinkFix.h"
#include "projects/ui/FileTreeCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <cerrno>
#include <cstring>

namespace {
// What the clipboard names for a paste: its plain text (one trailing line end dropped) or a single
// file address, when that names an existing file or folder.
QString ClipboardSource()
{
    // For text, "/p/a.txt" followed by CR LF loses first the LF, then the CR, and is looked up as
    // "/p/a.txt". Text that names nothing on disk gives an empty string, which PasteInto takes as
    // no source.
    const QMimeData *pMime = QApplication::clipboard()->mimeData();
    if (!pMime)
        return QString();
    QString strSource;
    if (pMime->hasUrls() && pMime->urls().size() == 1 && pMime->urls().first().isLocalFile())
        strSource = pMime->urls().first().toLocalFile();
    else if (pMime->hasText()) {
        strSource = pMime->text();
        if (strSource.endsWith(QLatin1Char('\n')))
            strSource.chop(1);
        if (strSource.endsWith(QLatin1Char('\r')))
            strSource.chop(1);
    }
    return !strSource.isEmpty() && CFileTreeCtrl::PathPresent(strSource) ? strSource : QString();
}
} // namespace

bool CFileTreeCtrl::PathPresent(const QString &strPath)
{
    const QFileInfo fi(strPath);
    // exists() follows a link and is false when its target is gone. The second test still counts
    // such a link as present, so its name is not taken for free.
    return fi.exists() || fi.isSymLink();
}

bool CFileTreeCtrl::IsTextPath(const QString &strPath)
{
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    // The extension keeps its dot: "notes.txt" gives ".txt". A path without a dot is passed whole.
    QString strExt = nDot < 0 ? strPath : strPath.mid(nDot);
    return CSyntaxDictionary().IsTextFileExtension(strExt);
}

void CFileTreeCtrl::ShowFolderInListBar(const QString &strPath)
{
    if (CMDIFrameWnd *pFrame = CMDIFrameWnd::Get())
        pFrame->ShowFolderInListBar(strPath);
}

QTreeWidgetItem *CFileTreeCtrl::FolderItemOf(QTreeWidgetItem *pItem) const
{
    // Without an item the first root is the folder. A root counts as a folder whatever its kind; a
    // file or keyword item leads to its parent.
    if (!pItem)
        return topLevelItem(0);
    return !pItem->parent() || IsFolderItem(pItem) ? pItem : pItem->parent();
}

// Brings a folder in line with the disk, open or closed. SyncFolder ignores closed folders, so a
// closed one is opened instead; on return the folder is meant to be open in both cases.
void CFileTreeCtrl::RefillFolder(QTreeWidgetItem *pFolder)
{
    if (!pFolder->isExpanded()) {
        // Opening it reads it from disk.
        if (pFolder->childCount() == 0)
            AddExpandMarker(pFolder, GetItemPath(pFolder));
        pFolder->setExpanded(true);
        return;
    }
    SyncFolder(pFolder);
}

void CFileTreeCtrl::RefreshFolderOf(QTreeWidgetItem *pItem, bool bListBar)
{
    QTreeWidgetItem *pFolder = FolderItemOf(pItem);
    if (!pFolder)
        return;
    RefillFolder(pFolder);
    // The List bar follows only when the refreshed folder is the current or the selected item, so
    // a refresh elsewhere leaves its view alone.
    if (bListBar && (currentItem() == pFolder || m_hSelItem == pFolder))
        ShowFolderInListBar(GetItemPath(pFolder));
}

// Makes only the tree item and starts the label edit; CreateNewFolder makes the directory when the
// edit ends. The parent is opened first, because opening reads its entries from disk and the new
// item is not there yet.
QTreeWidgetItem *CFileTreeCtrl::StartNewFolder(QTreeWidgetItem *pParent, const QString &strLabel)
{
    pParent->setExpanded(true);
    QTreeWidgetItem *pItem = InsertFolderItem(pParent, strLabel);
    setCurrentItem(pItem);
    m_hSelItem = pItem;
    EditLabel(pItem);
    return pItem;
}

void CFileTreeCtrl::CreateNewFolder(QTreeWidgetItem *pItem, const QString &strDefault, bool bCancelled)
{
    // Esc or an empty label keep the default name.
    if (bCancelled || pItem->text(0).isEmpty())
        pItem->setText(0, strDefault);
    QTreeWidgetItem *pParent = pItem->parent();
    const QString strProblem = CShellFileOps::CheckNewName(pItem->text(0));
    // The path is taken after the label is settled, since it is built from the item's text.
    const QString strPath = GetItemPath(pItem);
    QString strError;
    // The first problem found wins, and mkdir runs only when the name is allowed and the path is
    // free. With any problem the provisional item is removed again, so the tree shows no folder
    // that was not made.
    if (!strProblem.isEmpty())
        strError = strProblem;
    else if (PathPresent(strPath))
        strError = QStringLiteral("%1 already exists.").arg(strPath);
    else if (!QDir().mkdir(strPath))
        strError = QStringLiteral("Cannot create %1: %2").arg(strPath, QString::fromLocal8Bit(std::strerror(errno)));
    if (!strError.isEmpty()) {
        DeleteItem(pItem);
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A failure here is only reported: the directory exists by now, so its item stays.
    if (!IndexFile::WriteIndexFile(strPath, &strError))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
    AddExpandMarker(pItem, strPath);
    // The new item was added without regard to order; this moves it to the place the listing gives
    // it.
    SyncFolder(pParent);
}

bool CFileTreeCtrl::RenameEntry(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    const QString strNewLabel = pItem->text(0);
    if (bCancelled || strNewLabel == strOldLabel) {
        pItem->setText(0, strOldLabel);
        return false;
    }
    const QString strNewPath = GetItemPath(pItem);
    // The item already carries the new label, so the old path has to be put together from the
    // parent and the old label: "a" renamed to "b" in "/p" gives "/p/a" and "/p/b". When the
    // rename on disk fails, the old label goes back.
    const QString strOldPath = GetItemPath(pItem->parent()) + QLatin1Char('/') + strOldLabel;
    if (!CShellFileOps::ShellRenameFiles(this, strOldPath, strNewPath)) {
        pItem->setText(0, strOldLabel);
        return false;
    }
    // The item moves to the place of its new name.
    SyncFolder(pItem->parent());
    return true;
}

bool CFileTreeCtrl::DeleteEntry(QTreeWidgetItem *pItem)
{
    QTreeWidgetItem *pParent = pItem->parent();
    const QString strPath = GetItemPath(pItem);
    // A link to a folder is not counted as a folder, so the shell level test below does not hold
    // it back.
    const bool bFolder = QFileInfo(strPath).isDir() && !QFileInfo(strPath).isSymLink();
    // Both selection members leave the item before anything is deleted, so neither points at it
    // once DeleteItem has run. A caller finds the parent in m_hSelItem, whether the deletion
    // succeeded or not.
    m_hOldItem = nullptr;
    m_hSelItem = pParent;
    if (bFolder && CWinApp::Get() && CWinApp::Get()->GetShellLevel() < 2) {
        CPrompt::MessageBox(
            QStringLiteral("The version of Shell32.dll on your computer\nappears to be an older version than nec. to "
                           "safely complete this action.\nIf you delete this folder from here your machine may close "
                           "Tarnbeck.\nTo safely send this folder to recycle-bin, delete it from Desktop tab."));
        m_hOldItem = pParent;
        return false;
    }
    CShellFileOps::ShellDeleteItems(this, {strPath}, 0);
    // The disk decides, not the result of the call: the item goes only when its path is gone.
    if (PathPresent(strPath)) {
        // Cancelled or failed: the item stays.
        m_hOldItem = pParent;
        return false;
    }
    DeleteItem(pItem);
    return true;
}

// Takes its source from the first that applies: the List bar's pending copy, its pending cut, or
// the path on the system clipboard. The target folder is read again in each case, even when the
// operation failed.
bool CFileTreeCtrl::PasteInto(QTreeWidgetItem *pTarget)
{
    const QString strDest = GetItemPath(pTarget);
    CFileClipboard *pClipboard = CFileClipboard::Get();
    bool bDone = false;
    if (pClipboard && pClipboard->IsCopyPending()) {
        // The List bar's pending copy: taken over, copied, then let go.
        pClipboard->TakeOverCopyList();
        bDone = CShellFileOps::ShellCopyList(this, pClipboard->PasteList(), strDest, 2);
        pClipboard->EndPaste();
    } else {
        QStringList listSource;
        const bool bText = QApplication::clipboard()->mimeData() && QApplication::clipboard()->mimeData()->hasText();
        // A pending cut counts only while the clipboard holds text; otherwise the clipboard itself
        // is asked.
        if (bText && pClipboard && pClipboard->IsMovePending()) {
            // The List bar's cut files move here; the copy after it has nothing to copy.
            const QStringList listCut = pClipboard->CutList();
            // The cut list was copied before the move because FinishMove shortens it, while the
            // link fix needs the full list. A move that did not succeed returns below without
            // EndMove, so the pending move is not ended here.
            const bool bMoved = CShellFileOps::ShellMoveFiles(this, listCut, strDest);
            OfferProjectLinkFix(this, LinkFix::MovesInto(listCut, strDest));
            // The files that really moved leave the cut list (and their List bar rows go).
            pClipboard->FinishMove();
            if (!bMoved) {
                RefillFolder(pTarget);
                return false;
            }
        } else {
            const QString strSource = ClipboardSource();
            if (!strSource.isEmpty())
                listSource << strSource;
        }
        bDone = CShellFileOps::ShellCopyFiles(this, listSource, strDest);
    }
    RefillFolder(pTarget);
    // A paste that did its work ends the List bar's move.
    if (bDone && pClipboard)
        pClipboard->EndMove();
    return bDone;
}
