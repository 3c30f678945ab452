/*
 * Collects the copies left by stale sessions, asks about them in one dialog and then restores or
 * discards the checked ones. Run claims the sessions first and gives the claims back whether or
 * not there was anything to offer, after the removals have been requested. Restore finds the
 * template for an entry's kind, opens an empty document and fills it; a copy is removed once that
 * has worked or when it is discarded.
 */
#include "app/RecoveryOffer.h"
#include "base/RecoveryService.h"
#include "frame/DocTemplate.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "app/RecoverDlg.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/RecoveredText.h"

#include <QDir>

namespace RecoveryOffer {
namespace {
// Compares with the template's docName string, and the first match wins; null means that no
// template has this kind.
CDocTemplate *KindNamed(const QString &strKind)
{
    for (CDocTemplate *pTemplate : CWinApp::Get()->DocManager().GetTemplates())
        if (pTemplate->GetDocString(CDocTemplate::docName) == strKind)
            return pTemplate;
    return nullptr;
}

// Opens the copy as a new document of its kind; false when it cannot be read or opened.
bool Restore(const CRecoveryEntry &entry)
{
    QByteArray data;
    CDocTemplate *pKind = KindNamed(entry.m_strKind);
    // The data is read before a document is opened, so an unreadable copy leaves no empty window
    // behind.
    if (!pKind || !CRecoveryStore::ReadData(entry, &data))
        return false;
    auto *pDoc = dynamic_cast<CEditorDoc *>(pKind->OpenDocumentFile(QString()));
    if (!pDoc)
        return false;
    RecoveredText::Fill(pDoc, entry.m_strPath, data, entry.m_strEncoding);
    return true;
}
} // namespace

void Run()
{
    CRecoveryService *pService = CRecoveryService::Active();
    if (!pService || !CWinApp::Get())
        return;
    CRecoveryStore &store = pService->Store();
    QList<CRecoveryEntry> listEntries;
    for (const QString &strDir : store.ClaimStaleSessions())
        listEntries += CRecoveryStore::ReadEntries(strDir);
    if (listEntries.isEmpty()) {
        store.ReleaseClaims();
        return;
    }
    CRecoverDlg dlg(listEntries, CPrompt::Parent());
    const int nResult = CPrompt::Exec(dlg);
    QStringList listFailed;
    if (nResult == CRecoverDlg::Restore || nResult == CRecoverDlg::Discard) {
        for (const CRecoveryEntry &entry : dlg.Selected()) {
            // Discard skips the call to Restore and goes straight to the removal. A failed restore
            // is listed and left by continue, so its copy stays.
            if (nResult == CRecoverDlg::Restore && !Restore(entry)) {
                listFailed << (entry.m_strPath.isEmpty() ? entry.m_strTitle
                                                         : QDir::toNativeSeparators(entry.m_strPath));
                continue;
            }
            // After the restored document's own copy, which was queued first.
            pService->Writer().Remove(entry.m_strSessionDir, entry.m_strId);
        }
    }
    store.ReleaseClaims();
    if (!listFailed.isEmpty())
        CPrompt::MessageBox(QStringLiteral("These documents could not be restored; their copies are kept for the "
                                           "next start:\n%1")
                                .arg(listFailed.join(QLatin1Char('\n'))),
                            QMessageBox::Ok, QMessageBox::Warning);
}
} // namespace RecoveryOffer
