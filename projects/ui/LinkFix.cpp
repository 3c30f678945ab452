/*
 * Carries a rename or move over to open documents and to the links in the project's pages.
 * OfferLinkFix first gives open documents their new paths, then plans the link changes and asks
 * the user. Accepted changes are split by where the text was read: pages read from an editor are
 * changed there, the rest go to disk in one batch. Failures of both kinds end in one message.
 */
#include "projects/ui/LinkFix.h"
#include "app/frame/Prompt.h"
#include "app/frame/WinApp.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "projects/core/LinkRewriter.h"
#include "projects/ui/LinkFixDlg.h"

#include <QDir>

namespace {
// The editor view of the open document of a page, or null.
CEditorView *OpenEditorView(const QString &strPath)
{
    CWinApp *pApp = CWinApp::Get();
    // An open document of another kind also gives null, so its page is not treated as open in an
    // editor.
    auto *pDoc = pApp ? dynamic_cast<CEditorDoc *>(pApp->DocManager().FindOpenDocument(strPath)) : nullptr;
    return pDoc ? pDoc->GetView() : nullptr;
}

// Open editor documents of what moved take their new paths; a modified one stays modified.
void FollowOpenDocuments(const QString &strOldPath, const QString &strNewPath)
{
    CWinApp *pApp = CWinApp::Get();
    if (!pApp)
        return;
    for (CDocument *pDoc : pApp->DocManager().AllDocuments()) {
        if (!dynamic_cast<CEditorDoc *>(pDoc) || pDoc->GetPathName().isEmpty())
            continue;
        const QString strPath = QDir::cleanPath(pDoc->GetPathName());
        // What did not move comes back unchanged, and that is how it is recognised. The path is
        // cleaned first so that spelling alone does not make a difference.
        const QString strMoved = CLinkRewriter::Follow(strPath, strOldPath, strNewPath);
        if (strMoved == strPath)
            continue;
        const bool bModified = pDoc->IsModified();
        pDoc->SetPathName(strMoved, false);
        if (bModified && !pDoc->IsModified())
            pDoc->SetModifiedFlag(true);
    }
}

// Changes the links of a page in its editor as one undoable edit.
bool ChangeInEditor(const CPageLinkFix &fix, QString *pstrError)
{
    const QString strName = QDir::toNativeSeparators(fix.m_strPath);
    CEditorView *pView = OpenEditorView(fix.m_strPath);
    // The edits are byte positions in m_baOld, so they fit only while the editor holds exactly
    // those bytes.
    if (!pView || pView->GetBytes() != fix.m_baOld) {
        *pstrError = QStringLiteral("%1: the text was changed after its links were read").arg(strName);
        return false;
    }
    if (pView->isReadOnly()) {
        *pstrError = QStringLiteral("%1: the editor window is read-only").arg(strName);
        return false;
    }
    pView->RunEdit({EditRequestOther}, [pView, &fix]() {
        pView->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        // From the end, so that the places of the edits before stay where they were planned.
        for (auto it = fix.m_listEdits.crbegin(); it != fix.m_listEdits.crend(); ++it) {
            // With edits at 10 and 50, the one at 50 goes first and 10 still fits; a longer text
            // put in at 10 first would shift the other.
            pView->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, (unsigned long)it->m_nStart,
                                 long(it->m_nStart + it->m_nLength));
            pView->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)it->m_baText.size(),
                                 it->m_baText.constData());
        }
        pView->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    });
    return true;
}
} // namespace

bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath)
{
    CLinkRewriter rewriter(strProjectDir, strOldPath, strNewPath);
    // This comes before planning so that OpenEditorView finds a moved page under its new path. It
    // holds even if the user then answers No.
    FollowOpenDocuments(rewriter.OldPath(), rewriter.NewPath());
    rewriter.SetPageSource([](const QString &strPath, QByteArray *pData) {
        CEditorView *pView = OpenEditorView(strPath);
        if (pView)
            *pData = pView->GetBytes();
        // False says that no editor has the page; *pData is then left untouched.
        return pView != nullptr;
    });
    const QList<CPageLinkFix> listFixes = rewriter.Plan();
    if (listFixes.isEmpty())
        return false;
    CLinkFixDlg dlg(strProjectDir, strOldPath, strNewPath, listFixes, rewriter.WasSearchCut(),
                    pOwner ? pOwner : CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;

    QList<CPageLinkFix> listOnDisk;
    QStringList listErrors;
    int nChanged = 0;
    for (const CPageLinkFix &fix : listFixes) {
        QString strError;
        // A page read from an editor is not written to disk here, since the editor would keep the
        // old links and a later save would bring them back.
        if (!fix.m_bFromSource)
            listOnDisk.append(fix);
        else if (ChangeInEditor(fix, &strError))
            ++nChanged;
        else
            listErrors << strError;
    }
    const QList<CLinkFailure> listFailures = CLinkRewriter::Apply(listOnDisk);
    // Each failure counts as one page: 5 pages on disk with 2 failures add 3.
    nChanged += int(listOnDisk.size() - listFailures.size());
    for (const CLinkFailure &failure : listFailures)
        listErrors << failure.m_strMessage;
    if (!listErrors.isEmpty())
        CPrompt::MessageBox(QStringLiteral("The links of these pages were not updated:\n") + listErrors.join('\n'),
                            QMessageBox::Ok, QMessageBox::Warning);
    return nChanged > 0;
}
