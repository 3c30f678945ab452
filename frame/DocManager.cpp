/*
 * Finds, opens and offers to save documents across all document kinds. Opening by path picks a
 * kind, looks for the file among the open documents, and only then lets the kind build document,
 * frame and view. The documents are not stored here: each lookup gathers them from the kinds' own
 * lists, so a document that has left its kind is no longer found.
 */
#include "frame/DocManager.h"
#include "frame/NameRefusal.h"
#include "base/RecentFileList.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/View.h"

#include <QDir>

CDocManager::~CDocManager()
{
    // The manager owns the kinds added to it; each one unlinks its remaining documents as it goes.
    qDeleteAll(m_listTemplates);
}

CDocTemplate *CDocManager::TemplateForPath(const QString &strPath) const
{
    for (CDocTemplate *pTemplate : m_listTemplates)
        if (pTemplate->MatchesExtension(strPath))
            return pTemplate;
    // With no kinds added this is null, and OpenDocumentFile then returns null as well.
    return m_listTemplates.value(0);
}

QList<CDocument *> CDocManager::AllDocuments() const
{
    QList<CDocument *> list;
    for (CDocTemplate *pTemplate : m_listTemplates)
        list += pTemplate->GetDocuments();
    return list;
}

bool CDocManager::SaveAllModified() const
{
    for (CDocument *pDoc : AllDocuments())
        if (!pDoc->SaveModified())
            return false;
    return true;
}

CDocument *CDocManager::FindOpenDocument(const QString &strPath) const
{
    // Both paths go through ComparablePath, so they are compared in the same form; untitled
    // documents have no path and are skipped.
    const QString strWanted = CRecentFileList::ComparablePath(strPath);
    for (CDocument *pDoc : AllDocuments())
        if (!pDoc->GetPathName().isEmpty() && CRecentFileList::ComparablePath(pDoc->GetPathName()) == strWanted)
            return pDoc;
    return nullptr;
}

CDocument *CDocManager::OpenDocumentFile(const QString &strPath)
{
    return OpenDocumentFile(TemplateForPath(strPath), strPath);
}

CDocument *CDocManager::OpenDocumentFile(CDocTemplate *pTemplate, const QString &strPath)
{
    if (!pTemplate)
        return nullptr;
    // An empty path asks for a new document, so there is no name to check and no open file to look
    // for.
    if (!strPath.isEmpty()) {
        // A shown name that is not valid UTF-8 would name another file, or none.
        if (NameRefusal::Refused(QStringLiteral("open"), {strPath}))
            return nullptr;
        if (CDocument *pOpen = FindOpenDocument(strPath)) {
            // An open file is only activated; a window kept hidden (a project's) stays hidden.
            CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pOpen->GetFirstView());
            if (pFrame && !pFrame->isHidden())
                if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
                    pMain->MDIActivate(pFrame);
            // Returned even when the open document belongs to another kind than pTemplate.
            return pOpen;
        }
    }
    QString strError;
    CDocument *pDoc = pTemplate->OpenDocumentFile(strPath, true, &strError);
    if (!pDoc && !strError.isEmpty())
        CPrompt::MessageBox(CDocument::FileFailureText(QStringLiteral("open"), strPath, strError), QMessageBox::Ok,
                            QMessageBox::Warning);
    return pDoc;
}
