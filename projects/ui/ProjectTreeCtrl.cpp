#include "projects/ui/ProjectTreeCtrl.h"
#include "app/core/FileKinds.h"
#include "app/frame/AppState.h"
#include "app/frame/MDIFrameWnd.h"
#include "app/frame/MenuResources.h"
#include "app/frame/Prompt.h"
#include "app/frame/WinApp.h"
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
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <cerrno>
#include <cstring>

namespace {
const QString kNoProject = QStringLiteral("No open project, command canceled!");

// Whether anything of that name is on disk (a link whose target is gone counts).
bool PathPresent(const QString &strPath)
{
    const QFileInfo fi(strPath);
    return fi.exists() || fi.isSymLink();
}

// The extension as the text-file test takes it: from the last "." on, the whole path without one.
QString ExtensionOf(const QString &strPath)
{
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return nDot < 0 ? strPath : strPath.mid(nDot);
}

bool IsTextPath(const QString &strPath)
{
    QString strExt = ExtensionOf(strPath);
    return CSyntaxDictionary().IsTextFileExtension(strExt);
}

void ShowFolderInListBar(const QString &strPath)
{
    if (CMDIFrameWnd *pFrame = CMDIFrameWnd::Get())
        pFrame->ShowFolderInListBar(strPath);
}

// What the clipboard names for a paste: its plain text (one trailing line end dropped) or a single
// file address, when that names an existing file or folder.
QString ClipboardSource()
{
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
    return !strSource.isEmpty() && PathPresent(strSource) ? strSource : QString();
}
} // namespace

CProjectTreeCtrl::CProjectTreeCtrl(QWidget *pParent) : CFileTreeCtrl(pParent)
{
    setObjectName(QStringLiteral("139"));
    ResetToNoProject();
}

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
    m_hSelItem = m_hOldItem = nullptr;
    clear();
    QTreeWidgetItem *pRoot = InsertRoot(m_strProjectName, TreeImages::ProjectRoot, m_strProjectDir);
    AddExpandMarker(pRoot, m_strProjectDir);
}

bool CProjectTreeCtrl::ResetToNoProject()
{
    m_hSelItem = m_hOldItem = nullptr;
    clear();
    m_strProjectName.clear();
    m_strProjectFile.clear();
    m_strProjectDir.clear();
    InsertRoot(QStringLiteral("No Open Project"), TreeImages::ProjectRoot, QString());
    return true;
}

QString CProjectTreeCtrl::HiddenFileName() const
{
    return m_strProjectName + QStringLiteral(".qvp");
}

void CProjectTreeCtrl::OnFolderUnreadable(const QString &strDir)
{
    const QFileInfo fi(strDir);
    const QString strReason = !fi.exists() ? QStringLiteral("No such folder") : QStringLiteral("Permission denied");
    CPrompt::MessageBox(QStringLiteral("Cannot read %1: %2").arg(strDir, strReason), QMessageBox::Ok,
                        QMessageBox::Warning);
}

bool CProjectTreeCtrl::RequireProject() const
{
    if (HasProject())
        return true;
    CPrompt::MessageBox(kNoProject, QMessageBox::Ok, QMessageBox::Information);
    return false;
}

QString CProjectTreeCtrl::SelectedPath() const
{
    return m_hSelItem && !IsPlaceholder(m_hSelItem) ? GetItemPath(m_hSelItem) : QString();
}

bool CProjectTreeCtrl::SelectedIsEntry() const
{
    return m_hSelItem && m_hSelItem->parent() && !IsPlaceholder(m_hSelItem);
}

QTreeWidgetItem *CProjectTreeCtrl::FolderItemOf(QTreeWidgetItem *pItem) const
{
    if (!pItem || IsPlaceholder(pItem))
        return pItem ? pItem->parent() : RootItem();
    return IsFileItem(pItem) ? pItem->parent() : pItem;
}

void CProjectTreeCtrl::OnSelChanged(QTreeWidgetItem *pItem)
{
    CFileTreeCtrl::OnSelChanged(pItem);
    if (IsPlaceholder(pItem) || !HasProject())
        return;
    const QString strPath = GetItemPath(pItem);
    if (CAppState *pState = AppState())
        pState->m_strCurrentFile = strPath;
    if (!QFileInfo(strPath).isDir())
        return;
    QDir::setCurrent(strPath);
    if (!pItem->parent())
        return;
    if (CAppState *pState = AppState())
        pState->m_strSelectedTreePath = strPath;
    ShowFolderInListBar(strPath);
}

void CProjectTreeCtrl::OnDoubleClick(QTreeWidgetItem *)
{
    OpenSelectedFile();
}

void CProjectTreeCtrl::OpenSelectedFile()
{
    const QString strPath = SelectedPath();
    if (strPath.isEmpty() || !m_hSelItem->parent())
        return;
    if (IsTextPath(strPath) || ExtensionOf(strPath).toLower() == QLatin1String(".bat"))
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
    // The folder opens first (reading it from disk), then the new item goes in.
    pParent->setExpanded(true);
    QTreeWidgetItem *pItem = InsertFolderItem(pParent, QStringLiteral("New_Folder"));
    m_bNewFolderMode = true;
    m_bRenameMode = false;
    setCurrentItem(pItem);
    m_hSelItem = pItem;
    m_strOldPath = GetItemPath(pItem);
    EditLabel(pItem);
}

void CProjectTreeCtrl::RenameSelectedItem()
{
    if (!RequireProject())
        return;
    if (!SelectedIsEntry())
        return;
    m_bRenameMode = true;
    m_bNewFolderMode = false;
    m_strOldPath = GetItemPath(m_hSelItem);
    EditLabel(m_hSelItem);
}

void CProjectTreeCtrl::OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    const bool bNewFolder = m_bNewFolderMode;
    const bool bRename = m_bRenameMode;
    m_bNewFolderMode = m_bRenameMode = false;
    if (bNewFolder)
        EndNewFolder(pItem, bCancelled);
    else if (bRename)
        EndRename(pItem, strOldLabel, bCancelled);
}

void CProjectTreeCtrl::EndNewFolder(QTreeWidgetItem *pItem, bool bCancelled)
{
    // Esc or an empty label keep the default name.
    if (bCancelled || pItem->text(0).isEmpty())
        pItem->setText(0, QStringLiteral("New_Folder"));
    QTreeWidgetItem *pParent = pItem->parent();
    const QString strProblem = CShellFileOps::CheckNewName(pItem->text(0));
    const QString strPath = GetItemPath(pItem);
    QString strError;
    if (!strProblem.isEmpty())
        strError = strProblem;
    else if (PathPresent(strPath))
        strError = QStringLiteral("%1 already exists.").arg(strPath);
    else if (!QDir().mkdir(strPath))
        strError = QStringLiteral("Cannot create %1: %2").arg(strPath, QString::fromLocal8Bit(std::strerror(errno)));
    if (!strError.isEmpty()) {
        if (m_hSelItem == pItem)
            m_hSelItem = pParent;
        delete pItem;
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    if (!IndexFile::WriteIndexFile(strPath, &strError))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
    AddExpandMarker(pItem, strPath);
    PlaceFolderItem(pItem);
}

void CProjectTreeCtrl::EndRename(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled)
{
    const QString strNewLabel = pItem->text(0);
    if (bCancelled || strNewLabel == strOldLabel) {
        pItem->setText(0, strOldLabel);
        return;
    }
    const QString strNewPath = GetItemPath(pItem);
    if (!CShellFileOps::ShellRenameFiles(this, m_strOldPath, strNewPath)) {
        pItem->setText(0, strOldLabel);
        return;
    }
    if (IsFolderItem(pItem))
        PlaceFolderItem(pItem);
    ItemMoved(m_strOldPath, strNewPath);
}

void CProjectTreeCtrl::DeleteSelectedItem()
{
    if (!RequireProject())
        return;
    QTreeWidgetItem *pItem = m_hSelItem;
    // The root stands for the whole project and a placeholder for no file: neither is deleted here.
    if (!SelectedIsEntry())
        return;
    QTreeWidgetItem *pParent = pItem->parent();
    const QString strPath = GetItemPath(pItem);
    const bool bFolder = QFileInfo(strPath).isDir() && !QFileInfo(strPath).isSymLink();
    m_hOldItem = nullptr;
    m_hSelItem = pParent;
    if (bFolder && CWinApp::Get() && CWinApp::Get()->GetShellLevel() < 2) {
        CPrompt::MessageBox(
            QStringLiteral("The version of Shell32.dll on your computer\nappears to be an older version than nec. to "
                           "safely complete this action.\nIf you delete this folder from here your machine may close "
                           "Tarnbeck.\nTo safely send this folder to recycle-bin, delete it from Desktop tab."));
        m_hOldItem = pParent;
        return;
    }
    CShellFileOps::ShellDeleteItems(this, {strPath}, 0);
    if (PathPresent(strPath)) {
        // Cancelled or failed: the item stays.
        m_hOldItem = pParent;
        return;
    }
    delete pItem;
    if (!bFolder)
        RefreshSelectedFolder(true);
}

void CProjectTreeCtrl::CopyItemPath()
{
    if (SelectedIsEntry())
        QApplication::clipboard()->setText(GetItemPath(m_hSelItem));
}

bool CProjectTreeCtrl::PasteFiles()
{
    QTreeWidgetItem *pTarget = FolderItemOf(m_hSelItem ? m_hSelItem : RootItem());
    if (!pTarget || !HasProject())
        return false;
    const QString strDest = GetItemPath(pTarget);
    CAppState *pState = AppState();
    bool bDone = false;
    if (pState && pState->m_bCopyListValid) {
        // The List bar's pending copy: taken over, copied, then let go.
        pState->TakeOverCopyList();
        bDone = CShellFileOps::ShellCopyList(this, pState->m_pPasteList ? *pState->m_pPasteList : QStringList(),
                                             strDest, 2);
        pState->m_pPasteList.reset();
    } else {
        QStringList listSource;
        const bool bText = QApplication::clipboard()->mimeData() && QApplication::clipboard()->mimeData()->hasText();
        if (bText && pState && pState->m_bMovePending) {
            // The List bar's cut files move here; the copy after it has nothing to copy.
            if (!CShellFileOps::ShellMoveFiles(this, pState->m_listCut, strDest)) {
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
    return bDone;
}

void CProjectTreeCtrl::RefillFolder(QTreeWidgetItem *pFolder)
{
    if (!pFolder->isExpanded()) {
        // Opening it reads it from disk.
        if (pFolder->childCount() == 0)
            AddExpandMarker(pFolder, GetItemPath(pFolder));
        pFolder->setExpanded(true);
        return;
    }
    DeleteChildren(pFolder);
    FillFolder(pFolder, GetItemPath(pFolder));
}

void CProjectTreeCtrl::RefreshSelectedFolder(bool bListBar)
{
    if (!HasProject())
        return;
    QTreeWidgetItem *pFolder = FolderItemOf(m_hSelItem ? m_hSelItem : RootItem());
    if (!pFolder)
        return;
    RefillFolder(pFolder);
    if (bListBar && (currentItem() == pFolder || m_hSelItem == pFolder))
        ShowFolderInListBar(GetItemPath(pFolder));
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
    for (QTreeWidgetItem *p = pFolder->parent(); p; p = p->parent())
        if (p == pDragged) {
            CPrompt::MessageBox(QStringLiteral("Cannot move %1 into itself.").arg(GetItemPath(pDragged)),
                                QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
    const QString strFrom = GetItemPath(pDragged);
    const QString strTo = GetItemPath(pFolder);
    const QString strName = pDragged->text(0);
    if (!CShellFileOps::MoveDirectory(this, strFrom, strTo) || PathPresent(strFrom)) {
        RefillFolder(pDragged->parent() ? pDragged->parent() : RootItem());
        return;
    }
    if (m_hSelItem == pDragged)
        m_hSelItem = pFolder;
    delete pDragged;
    RefillFolder(pFolder);
    for (int i = 0; i < pFolder->childCount(); ++i)
        if (pFolder->child(i)->text(0) == strName)
            setCurrentItem(pFolder->child(i));
    ItemMoved(strFrom, strTo + QLatin1Char('/') + strName);
}

void CProjectTreeCtrl::ItemMoved(const QString &strOldPath, const QString &strNewPath)
{
    // Pages and folders carry links: offer to mend the links to and from what moved.
    if (QFileInfo(strNewPath).isDir() || FileKinds::IsWebPage(strNewPath) || FileKinds::IsWebPage(strOldPath))
        OfferLinkFix(this, m_strProjectDir, strOldPath, strNewPath);
}

void CProjectTreeCtrl::keyPressEvent(QKeyEvent *pEvent)
{
    if (IsEditingLabel() || pEvent->modifiers() != Qt::NoModifier || !currentItem()) {
        CFileTreeCtrl::keyPressEvent(pEvent);
        return;
    }
    void (CProjectTreeCtrl::*pfn)() = nullptr;
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pfn = &CProjectTreeCtrl::OpenSelectedFile; break;
    case Qt::Key_F2: pfn = &CProjectTreeCtrl::RenameSelectedItem; break;
    case Qt::Key_Delete: pfn = &CProjectTreeCtrl::DeleteSelectedItem; break;
    default: CFileTreeCtrl::keyPressEvent(pEvent); return;
    }
    // The keys act on the highlighted item.
    SetSelectedItem(currentItem());
    (this->*pfn)();
}

QMenu *CProjectTreeCtrl::CreateContextMenu()
{
    return MenuResources::BuildPopup(MenuResources::ProjectTreeContextMenu);
}
