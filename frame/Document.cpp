/*
 * Carries a document from creation through saving to its end. Saving runs from SaveModified
 * through DoFileSave to DoSave, which asks for a name when there is none, confirms, calls
 * OnSaveDocument and takes over the new path last. The document ends either when OnCloseDocument
 * closes its frames or when RemoveView takes away the last view. Both ways share m_bClosing, so
 * the teardown runs once, and both leave the deletion to the event loop.
 */
#include "frame/Document.h"
#include "base/PathRules.h"
#include "frame/DocTemplate.h"
#include "frame/MDIChildWnd.h"
#include "frame/Prompt.h"
#include "frame/View.h"
#include "frame/WinApp.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    DetachFromTemplate();
    // Views still listed may live on, so their pointer to this document is cleared.
    for (CView *pView : std::as_const(m_listViews))
        pView->SetDocument(nullptr);
}

void CDocument::DetachFromTemplate()
{
    // Called on closing, on losing the last view and on destruction; the null pointer makes the
    // later calls harmless.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    m_pDocTemplate = nullptr;
}

QString CDocument::FileFailureText(const QString &strAction, const QString &strPath, const QString &strReason)
{
    // The reason from the file layer already names the file; other reasons get the name put first.
    const QString strName = QDir::toNativeSeparators(strPath);
    // "/a/b.txt: Permission denied" already holds the path and gives "Cannot open /a/b.txt:
    // Permission denied"; the plain reason "Permission denied" reaches the same text through the
    // last line.
    if (strReason.contains(strName))
        return QStringLiteral("Cannot %1 %2").arg(strAction, strReason);
    if (strReason.isEmpty())
        return QStringLiteral("Cannot %1 %2.").arg(strAction, strName);
    return QStringLiteral("Cannot %1 %2: %3").arg(strAction, strName, strReason);
}

void CDocument::SetTitle(const QString &strTitle)
{
    m_strTitle = strTitle;
    Q_EMIT titleChanged(strTitle);
}

void CDocument::SetPathName(const QString &strPath, bool bAddToMRU)
{
    // Made absolute now, so a later change of the current folder does not alter which file is
    // meant. An empty path stays empty, which marks an untitled document.
    m_strPathName = strPath.isEmpty() ? strPath : QFileInfo(strPath).absoluteFilePath();
    SetTitle(PathRules::FileName(m_strPathName));
    if (bAddToMRU && CWinApp::Get())
        CWinApp::Get()->AddToRecentFileList(m_strPathName);
}

void CDocument::SetModifiedFlag(bool bModified)
{
    // Setting the same state again emits nothing, so listeners hear real changes only.
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    Q_EMIT modifiedChanged(bModified);
}

bool CDocument::OnNewDocument()
{
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString &)
{
    SetModifiedFlag(false);
    return true;
}

// The base version writes nothing and reports success; a document with content does its writing in
// an override.
bool CDocument::OnSaveDocument(const QString &)
{
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    // Closing the frames can lead back here; the flag, set before any frame closes, ends the
    // second call.
    if (m_bClosing)
        return;
    m_bClosing = true;
    // The document leaves its kind's list at once, so that nothing finds it while its windows go.
    DetachFromTemplate();
    // Close every frame that shows this document, then the document goes.
    const QList<CView *> views = m_listViews;
    // The walk uses the copy because RemoveView can shrink m_listViews while the frames close.
    for (CView *pView : views) {
        if (CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pView))
            pFrame->CloseWithoutAsking();
    }
    // Deferred, so that code still running in this document or its views can finish first.
    deleteLater();
}

bool CDocument::DoFileSave()
{
    return DoSave(m_strPathName);
}

QString CDocument::AskSaveAsName() const
{
    QString strFilter;
    QString strDefault = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
    if (m_pDocTemplate) {
        strFilter = m_pDocTemplate->GetDocString(CDocTemplate::filterName) + QStringLiteral(";;All Files (*)");
        if (strDefault.isEmpty())
            strDefault = m_pDocTemplate->GetDocString(CDocTemplate::docName);
    }
    // An untitled document's default is a bare title: "Text1" becomes the default folder, "/" and
    // "Text1".
    if (QFileInfo(strDefault).isRelative() && CWinApp::Get())
        strDefault = CWinApp::Get()->DefaultFileFolder() + QLatin1Char('/') + strDefault;
    const QString strTyped = CPrompt::GetSaveFileName(QStringLiteral("Save As"), strDefault, strFilter);
    if (strTyped.isEmpty())
        return QString();
    // A name typed without extension gets the kind's own, so that the file opens in its kind again.
    const QString strPath = m_pDocTemplate ? m_pDocTemplate->WithDefaultExtension(strTyped) : strTyped;
    // With "notes" typed and the extension ".txt", both "notes" and "notes.txt" are checked. A
    // folder under either name ends the save as a cancel would.
    for (const QString &strName : {strTyped, strPath}) {
        if (QFileInfo(strName).isDir()) {
            CPrompt::MessageBox(
                QStringLiteral("Cannot save %1: a folder of that name exists.").arg(QDir::toNativeSeparators(strName)),
                QMessageBox::Ok, QMessageBox::Warning);
            return QString();
        }
    }
    // The dialog asked about replacing the typed name only: the name saved to is asked about here.
    if (strPath != strTyped && !ConfirmReplace(strPath))
        return QString();
    return strPath;
}

bool CDocument::ConfirmReplace(const QString &strPath)
{
    const QFileInfo info(strPath);
    // exists() follows a link and is false when its target is missing; the link itself is still
    // something the user should be asked about.
    if (!info.exists() && !info.isSymLink())
        return true;
    return CPrompt::MessageBox(
               QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(strPath)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}

bool CDocument::DoSave(const QString &strPathIn, bool bReplacePath)
{
    // An empty strPathIn means Save As; a result that is still empty means that no name was
    // settled on, and the save stops.
    const QString strPath = strPathIn.isEmpty() ? AskSaveAsName() : strPathIn;
    if (strPath.isEmpty())
        return false;
    // Names from AskSaveAsName are left out, as the user has already been asked about replacing
    // them.
    if (m_bConfirmReplace && !strPathIn.isEmpty() && !ConfirmReplace(strPath))
        return false;
    if (!ConfirmOverwrite(strPath))
        return false;
    // Cleared so that the failure text below cannot quote the reason of an earlier save.
    m_strLastError.clear();
    if (!OnSaveDocument(strPath)) {
        // The text is still only in the editor: offer to keep it in another file.
        const QString strText = FileFailureText(QStringLiteral("write"), strPath, m_strLastError) +
                                QStringLiteral("\n\nSave it under another name?");
        // The empty path brings up Save As again, and bReplacePath is passed on unchanged. The
        // retries end with a successful save, a cancelled dialog or a No.
        if (CPrompt::MessageBox(strText, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes)
            return DoSave(QString(), bReplacePath);
        return false;
    }
    // The question is dropped once the document's own file has been written; saving a copy
    // elsewhere with bReplacePath false keeps it.
    if (bReplacePath || strPath == m_strPathName)
        m_bConfirmReplace = false;
    if (bReplacePath && strPath != m_strPathName)
        SetPathName(strPath);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const QString strName = m_strPathName.isEmpty() ? m_strTitle : QDir::toNativeSeparators(m_strPathName);
    const auto nAnswer =
        CPrompt::MessageBox(QStringLiteral("Save changes to %1?").arg(strName),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question);
    if (nAnswer == QMessageBox::Cancel)
        return false;
    // The flag stays set: the caller may go on, but the changes are not saved.
    if (nAnswer == QMessageBox::No)
        return true;
    // A cancelled Save As or a failed write comes back as false, the same as Cancel.
    return DoFileSave();
}

void CDocument::AddView(CView *pView)
{
    // Adding a view twice does nothing. The view is linked to the document before OnViewAdded
    // runs, so an override can already use the link.
    if (!m_listViews.contains(pView)) {
        m_listViews.append(pView);
        pView->SetDocument(this);
        OnViewAdded(pView);
        Q_EMIT viewsChanged();
    }
}

void CDocument::RemoveView(CView *pView)
{
    m_listViews.removeAll(pView);
    if (!m_bClosing)
        Q_EMIT viewsChanged();
    // With two views, removing the first leaves the document open and removing the second ends it.
    // During OnCloseDocument the flag is already set, so the document is not torn down twice.
    if (m_listViews.isEmpty() && !m_bClosing) {
        m_bClosing = true;
        DetachFromTemplate();
        deleteLater();
    }
}
