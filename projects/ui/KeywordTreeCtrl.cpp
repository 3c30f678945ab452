/*
 * Shows the Keywords folder as a tree in which the lines of keyword files appear as items beside
 * the files and folders. Item kinds are told apart by image, and a keyword item also carries its
 * exact bytes, since its label may not encode back to them. New folders, new keywords and renames
 * set one mode flag, start a label edit and are completed in OnEndLabelEdit. Keyword additions and
 * replacements change the tree first and then go through SaveKeywords, which writes the file and
 * syncs the folder, so the disk has the last word.
 */
#include "projects/ui/KeywordTreeCtrl.h"
#include "base/FileBytes.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "frame/MenuResources.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckView.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/core/KeywordFile.h"
#include "projects/ui/NewKeywordsFileDlg.h"
#include "projects/ui/TreeImages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStringDecoder>

namespace {
const QString kNoKeywordsFile = QStringLiteral("This folder does not have an keywords file");
// Serves both as the starting text of a new keyword and as the value saved when its edit is
// cancelled or left empty.
const QString kNewKeyword = QStringLiteral("New_keyword");
const QString kNewFolder = QStringLiteral("New_Folder");

void ShowWarning(const QString &strText)
{
    CPrompt::MessageBox(strText, QMessageBox::Ok, QMessageBox::Warning);
}
} // namespace

CKeywordTreeCtrl::CKeywordTreeCtrl(QWidget *pParent) : CFileTreeCtrl(pParent)
{
    setObjectName(QStringLiteral("141"));
    LoadKeywordLibrary();
}

bool CKeywordTreeCtrl::LoadKeywordLibrary()
{
    const CAppState *pState = AppState();
    // The configured start folder comes first; the working directory stands in when there is no
    // state object or its start folder is empty. A start folder "/t" gives the library
    // "/t/Keywords".
    const QString strStart = pState && !pState->GetStartDir().isEmpty() ? pState->GetStartDir() : QDir::currentPath();
    m_strLibraryDir = strStart + QStringLiteral("/Keywords");
    RemoveAllItems();
    // Without the library folder the root has no expand button.
    QTreeWidgetItem *pRoot = InsertRoot(QStringLiteral("Keywords"), TreeImages::Folder, m_strLibraryDir);
    AddExpandMarker(pRoot, m_strLibraryDir);
    return true;
}

bool CKeywordTreeCtrl::IsKeywordItem(const QTreeWidgetItem *pItem)
{
    return pItem && pItem->parent() && !IsPlaceholder(pItem) && ItemImage(pItem) == TreeImages::Keyword;
}

QByteArray CKeywordTreeCtrl::KeywordOf(const QTreeWidgetItem *pItem)
{
    return pItem ? pItem->data(0, RoleKeyword).toByteArray() : QByteArray();
}

// Bytes that are not valid UTF-8 are shown as Latin-1. A lone byte E9 shows as "é", which as UTF-8
// would be C3 A9, so the label must not be used to recover the keyword: KeywordOf has the real
// bytes.
QString CKeywordTreeCtrl::LabelOf(const QByteArray &keyword)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString strLabel = decoder(keyword);
    return decoder.hasError() ? QString::fromLatin1(keyword) : strLabel;
}

QTreeWidgetItem *CKeywordTreeCtrl::InsertKeywordItem(QTreeWidgetItem *pParent, const QByteArray &keyword)
{
    auto *pItem = new QTreeWidgetItem(pParent, QStringList(LabelOf(keyword)));
    // The image number is what IsKeywordItem tests, and the bytes are what ShowsEntry compares
    // with the disk. An item lacking either would be replaced at the next sync.
    pItem->setData(0, RoleImage, TreeImages::Keyword);
    pItem->setData(0, RoleKeyword, keyword);
    pItem->setIcon(0, TreeImages::Icon(TreeImages::Keyword));
    return pItem;
}

// Files and folders come first, then the keywords file by file in line order; SyncFolder gives the
// items this same order. A keyword file that cannot be read adds its error and is skipped, and the
// listing still succeeds, so the other entries keep showing.
bool CKeywordTreeCtrl::ListEntries(const QString &strDir, QList<CTreeEntry> *pList, QStringList *plistErrors) const
{
    if (!CFileTreeCtrl::ListEntries(strDir, pList, plistErrors))
        return false;
    for (const QString &strFile : CKeywordFile::KeywordFilesOf(strDir)) {
        QList<QByteArray> listKeywords;
        QString strError;
        if (!CKeywordFile::Read(strFile, &listKeywords, &strError, FileEncoding::Of)) {
            *plistErrors << strError;
            continue;
        }
        // An empty line is a keyword too: its bytes are empty, never absent.
        for (const QByteArray &keyword : std::as_const(listKeywords))
            pList->append({LabelOf(keyword), TreeImages::Keyword, keyword.isNull() ? QByteArray("") : keyword});
    }
    return true;
}

bool CKeywordTreeCtrl::FollowsFile(const QString &strName) const
{
    // The case of the extension does not matter: "A.KWD" is followed too. UpdateWatches watches
    // these files besides their folder, because a change of their content changes the items.
    return strName.right(4).toLower() == QLatin1String(".kwd");
}

// Position among the keyword items alone, skipping files and folders: after a folder, a file and
// one keyword, the next keyword has index 1. EndKeywordEdit sends it along with the old bytes,
// which alone could not tell equal keywords apart.
int CKeywordTreeCtrl::KeywordIndexOf(QTreeWidgetItem *pItem)
{
    QTreeWidgetItem *pFolder = pItem->parent();
    int nIndex = 0;
    for (int i = 0; i < pFolder->indexOfChild(pItem); ++i)
        if (IsKeywordItem(pFolder->child(i)))
            ++nIndex;
    return nIndex;
}

QString CKeywordTreeCtrl::SelectedPath() const
{
    return m_hSelItem && !IsPlaceholder(m_hSelItem) ? GetItemPath(m_hSelItem) : QString();
}

QTreeWidgetItem *CKeywordTreeCtrl::ChildNamed(QTreeWidgetItem *pParent, const QString &strLabel) const
{
    // Keyword items are passed over because a keyword may read just like a file name.
    for (int i = 0; i < pParent->childCount(); ++i)
        if (!IsKeywordItem(pParent->child(i)) && pParent->child(i)->text(0) == strLabel)
            return pParent->child(i);
    return nullptr;
}

// The current file is set for keywords and files as well, but the steps after the directory test
// are for folders only. Selecting a folder also makes it the working directory of the whole
// process, so relative paths resolve against it from then on.
void CKeywordTreeCtrl::OnSelChanged(QTreeWidgetItem *pItem)
{
    CFileTreeCtrl::OnSelChanged(pItem);
    if (IsPlaceholder(pItem))
        return;
    const QString strPath = GetItemPath(pItem);
    if (CAppState *pState = AppState())
        pState->SetCurrentFile(strPath);
    // A keyword's path names nothing on disk, whatever its text.
    if (IsKeywordItem(pItem) || !QFileInfo(strPath).isDir())
        return;
    QDir::setCurrent(strPath);
    if (CAppState *pState = AppState())
        pState->SetSelectedTreePath(strPath);
    ShowFolderInListBar(strPath);
}

void CKeywordTreeCtrl::OnDoubleClick(QTreeWidgetItem *pItem)
{
    if (!pItem->parent() || IsPlaceholder(pItem) || IsKeywordItem(pItem))
        return;
    const QString strPath = GetItemPath(pItem);
    // The name must have a text extension and the path must be a regular file, so a folder called
    // "x.txt" is not opened.
    if (IsTextPath(strPath) && QFileInfo(strPath).isFile())
        if (CWinApp *pApp = CWinApp::Get())
            pApp->OpenFileByKind(strPath, false);
}

// Any key other than F2 and Delete that is passed here acts like a double click on the selected
// item.
bool CKeywordTreeCtrl::OnItemKey(int nKey)
{
    if (nKey == Qt::Key_F2)
        EditSelectedLabel();
    else if (nKey == Qt::Key_Delete)
        DeleteSelectedItem();
    else
        OnDoubleClick(m_hSelItem);
    return true;
}

void CKeywordTreeCtrl::SetDragData(QTreeWidgetItem *pItem, const QString &strPath, QMimeData *pMime) const
{
    if (!IsKeywordItem(pItem)) {
        // Of the files, only notes, keyword lists and templates go to other windows (to be opened).
        static const QStringList listOpened = {".inf", ".rtf", ".txt", ".tpt", ".kwd"};
        // Folders and other files get no address, but BeginDrag still adds the tree mark, so they
        // can be dropped within this tree.
        if (IsFileItem(pItem) && listOpened.contains(strPath.right(4).toLower()))
            CFileTreeCtrl::SetDragData(pItem, strPath, pMime);
        return;
    }
    // A keyword goes as its bytes (an HTML editor inserts them) and as text for other editors.
    pMime->setData(QLatin1String(CTarnbeckView::kKeywordMime), KeywordOf(pItem));
    pMime->setText(pItem->text(0));
}

QString CKeywordTreeCtrl::FindKeywordsFile(QTreeWidgetItem *pItem) const
{
    // A file item yields an empty path instead of the keywords file of its folder; keyword items
    // do lead to their folder's file.
    if (!pItem || IsPlaceholder(pItem) || IsFileItem(pItem))
        return QString();
    return CKeywordFile::FindKeywordsFile(GetItemPath(FolderItemOf(pItem)));
}

// Writes one edit to the folder's keywords file and returns true only if it was written. The sync
// at the end may delete the item the caller has just added or changed, when the file does not hold
// it, so callers must not touch that item afterwards.
bool CKeywordTreeCtrl::SaveKeywords(QTreeWidgetItem *pFolder, const CKeywordEdit &edit)
{
    QString strError;
    const CKeywordFile::EEdit nResult =
        CKeywordFile::ApplyEdit(GetItemPath(pFolder), edit, &strError, FileEncoding::Of);
    switch (nResult) {
    case CKeywordFile::Edited: break;
    case CKeywordFile::NoKeywordsFile: CPrompt::MessageBox(kNoKeywordsFile); break;
    case CKeywordFile::Changed:
        ShowWarning(QStringLiteral("The keywords file of %1 was changed on disk and no longer holds \"%2\"; nothing "
                                   "was written. The folder shows the file as it is now.")
                        .arg(GetItemPath(pFolder), LabelOf(edit.m_old)));
        break;
    case CKeywordFile::EditFailed:
        // The old file stays as it was; the reason shows in the status bar.
        if (CMDIFrameWnd *pFrame = CMDIFrameWnd::Get())
            pFrame->ShowStatusText(strError);
        break;
    }
    // Whatever happened, the folder shows the keywords the disk holds now.
    SyncFolder(pFolder);
    return nResult == CKeywordFile::Edited;
}

void CKeywordTreeCtrl::NewFolder()
{
    QTreeWidgetItem *pParent = FolderItemOf(m_hSelItem);
    if (!pParent)
        return;
    // The flag is set before the edit starts because OnEndLabelEdit reads it to choose what to do.
    // At most one of the three modes is on.
    m_bNewFolderMode = true;
    m_bRenameMode = m_bNewKeywordMode = false;
    m_strOldPath = GetItemPath(StartNewFolder(pParent, kNewFolder));
}

bool CKeywordTreeCtrl::NewKeyword()
{
    m_bNewKeywordMode = true;
    m_bRenameMode = m_bNewFolderMode = false;
    QTreeWidgetItem *pFolder = FolderItemOf(m_hSelItem);
    if (!pFolder || !HasKeywordsFile(pFolder)) {
        m_bNewKeywordMode = false;
        CPrompt::MessageBox(kNoKeywordsFile);
        return false;
    }
    // The folder opens first (reading its keywords), then the new one goes last.
    pFolder->setExpanded(true);
    // So far the keyword is only in the tree; EndKeywordEdit writes it to the file, even if the
    // edit is cancelled.
    QTreeWidgetItem *pItem = InsertKeywordItem(pFolder, kNewKeyword.toUtf8());
    setCurrentItem(pItem);
    m_hSelItem = pItem;
    m_strOldPath = GetItemPath(pItem);
    EditLabel(pItem);
    return true;
}

void CKeywordTreeCtrl::NewKeywordsFile()
{
    QTreeWidgetItem *pFolder = FolderItemOf(m_hSelItem);
    if (!pFolder)
        return;
    CNewKeywordsFileDlg dlg(this);
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    QString strName = dlg.m_strName;
    if (strName.isEmpty()) {
        CPrompt::MessageBox(QStringLiteral("You didn't name the new file."));
        return;
    }
    // Whatever follows the last dot is replaced: "list.txt" becomes "list.kwd" and "a.b.c" becomes
    // "a.b.kwd". The name check comes afterwards, so it sees the final name.
    const int nDot = strName.lastIndexOf(QLatin1Char('.'));
    if (nDot >= 0)
        strName.truncate(nDot);
    strName += QStringLiteral(".kwd");
    const QString strProblem = CShellFileOps::CheckNewName(strName);
    if (!strProblem.isEmpty()) {
        ShowWarning(strProblem);
        return;
    }
    const QString strPath = GetItemPath(pFolder) + QLatin1Char('/') + strName;
    // A file of that name keeps its keywords: it is only selected.
    QString strError;
    if (!PathPresent(strPath) && !FileBytes::ReplaceFile(strPath, QByteArray(), &strError)) {
        ShowWarning(strError);
        return;
    }
    // The new file has no item until the folder is read again, so the lookup by name has to follow
    // this.
    RefillFolder(pFolder);
    if (QTreeWidgetItem *pItem = ChildNamed(pFolder, strName)) {
        setCurrentItem(pItem);
        m_hSelItem = pItem;
    }
}

void CKeywordTreeCtrl::EditSelectedLabel()
{
    if (!m_hSelItem || IsPlaceholder(m_hSelItem))
        return;
    if (!m_hSelItem->parent()) {
        CPrompt::MessageBox(
            QStringLiteral("Editing this folder's name is not an option! It is sharedby all your projects"));
        return;
    }
    m_bRenameMode = true;
    m_bNewFolderMode = m_bNewKeywordMode = false;
    m_strOldPath = GetItemPath(m_hSelItem);
    EditLabel(m_hSelItem);
}

void CKeywordTreeCtrl::OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    // The modes are copied and cleared before any work starts, so none is left over for the next
    // edit, whichever way this one ends.
    const bool bNewFolder = m_bNewFolderMode;
    const bool bNewKeyword = m_bNewKeywordMode;
    const bool bRename = m_bRenameMode;
    m_bNewFolderMode = m_bNewKeywordMode = m_bRenameMode = false;
    if (bNewFolder)
        CreateNewFolder(pItem, kNewFolder, bCancelled);
    else if (bNewKeyword || (bRename && IsKeywordItem(pItem)))
        EndKeywordEdit(pItem, strOldLabel, bCancelled, bNewKeyword);
    else if (bRename)
        RenameEntry(pItem, strOldLabel, bCancelled);
}

void CKeywordTreeCtrl::EndKeywordEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled, bool bNew)
{
    QString strLabel = pItem->text(0);
    // Cancelling means different things here: a new keyword is saved under its default name, an
    // existing one is left alone. An existing keyword may be emptied, as an empty line is a
    // keyword too.
    if (bNew && (bCancelled || strLabel.isEmpty()))
        strLabel = kNewKeyword;
    else if (!bNew && (bCancelled || strLabel == strOldLabel)) {
        // Nothing changed: the keyword keeps its bytes.
        pItem->setText(0, strOldLabel);
        return;
    }
    // A keyword is one line.
    strLabel.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    CKeywordEdit edit;
    edit.m_new = strLabel.toUtf8();
    if (!bNew) {
        // Position and old bytes must be read before the item gets its new bytes below. ApplyEdit
        // receives both and can answer Changed when the file no longer holds the old keyword.
        edit.m_nKind = CKeywordEdit::Replace;
        edit.m_nIndex = KeywordIndexOf(pItem);
        edit.m_old = KeywordOf(pItem);
    }
    pItem->setText(0, strLabel);
    // With label and bytes both updated the item matches the line just written, so the sync keeps
    // it instead of making another.
    pItem->setData(0, RoleKeyword, edit.m_new);
    SaveKeywords(pItem->parent(), edit);
}

void CKeywordTreeCtrl::DeleteSelectedItem()
{
    QTreeWidgetItem *pItem = m_hSelItem;
    // The root is the library itself and a placeholder stands for nothing: neither is deleted.
    if (!pItem || !pItem->parent() || IsPlaceholder(pItem))
        return;
    if (!IsKeywordItem(pItem)) {
        // The kind is read first because a successful DeleteEntry destroys the item. The refresh
        // then works on the parent, which DeleteEntry has made the selected item.
        const bool bFolder = IsFolderItem(pItem);
        if (DeleteEntry(pItem) && !bFolder)
            RefreshSelectedFolder(true);
        return;
    }
    QTreeWidgetItem *pFolder = pItem->parent();
    // A copy of the bytes is needed: the loop below compares with them after the item itself may
    // be gone.
    const QByteArray keyword = KeywordOf(pItem);
    m_hOldItem = nullptr;
    // The selection moves to the folder before the file is touched. If the removal fails, the
    // items stay as they are and the folder remains the selected item.
    m_hSelItem = pFolder;
    QString strError;
    switch (CKeywordFile::RemoveKeyword(keyword, GetItemPath(pFolder), &strError, FileEncoding::Of)) {
    case CKeywordFile::Removed: break;
    case CKeywordFile::NotFound: CPrompt::MessageBox(QStringLiteral("File not found\n")); return;
    case CKeywordFile::WriteFailed: ShowWarning(strError); return;
    }
    // Every equal line went from the file; so do their items.
    for (int i = pFolder->childCount() - 1; i >= 0; --i)
        if (IsKeywordItem(pFolder->child(i)) && KeywordOf(pFolder->child(i)) == keyword)
            DeleteItem(pFolder->child(i));
    setCurrentItem(pFolder);
}

void CKeywordTreeCtrl::CopyItemPath()
{
    // The root and keywords are left out, and the clipboard then keeps what it had. The path goes
    // as plain text, a form PasteInto can read back.
    if (m_hSelItem && m_hSelItem->parent() && !IsPlaceholder(m_hSelItem) && !IsKeywordItem(m_hSelItem))
        QApplication::clipboard()->setText(GetItemPath(m_hSelItem));
}

bool CKeywordTreeCtrl::PasteFiles()
{
    // With nothing selected the target is the library root.
    QTreeWidgetItem *pTarget = FolderItemOf(m_hSelItem);
    return pTarget && PasteInto(pTarget);
}

void CKeywordTreeCtrl::RefreshSelectedFolder(bool bListBar)
{
    RefreshFolderOf(m_hSelItem, bListBar);
}

// A drop on a file or keyword item goes to the folder around it. Keywords, like files, are copied:
// the source folder's keywords file is not changed.
void CKeywordTreeCtrl::OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget)
{
    QTreeWidgetItem *pFolder = FolderItemOf(pTarget);
    // Where it already is: nothing to do.
    if (!pDragged || !pFolder || pFolder == pDragged->parent() || pFolder == pDragged)
        return;
    if (IsKeywordItem(pDragged)) {
        if (!HasKeywordsFile(pFolder)) {
            CPrompt::MessageBox(kNoKeywordsFile);
            return;
        }
        // The folder must be open before the item is added: opening reads the existing keywords,
        // and the sync in SaveKeywords skips closed folders.
        pFolder->setExpanded(true);
        CKeywordEdit edit;
        edit.m_new = KeywordOf(pDragged);
        InsertKeywordItem(pFolder, edit.m_new);
        SaveKeywords(pFolder, edit);
        return;
    }
    // Files and folders are copied; the source stays.
    if (CShellFileOps::ShellCopyFiles(this, {GetItemPath(pDragged)}, GetItemPath(pFolder)))
        RefillFolder(pFolder);
}

QMenu *CKeywordTreeCtrl::CreateContextMenu()
{
    return MenuResources::BuildPopup(MenuResources::KeywordTreeContextMenu);
}
