/*
 * Builds a document together with its frame and view, and keeps the list of documents of its kind.
 * OpenDocumentFile lists the document and creates its window before loading, then runs the first
 * view update and shows the frame only after success. A failed load takes all of this back.
 */
#include "frame/DocTemplate.h"
#include "base/PathRules.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/View.h"

#include <QMdiArea>

CDocTemplate::CDocTemplate(int nIDResource, const QString &strDocStrings, DocFactory fnDoc, FrameFactory fnFrame,
                           ViewFactory fnView)
    : m_nIDResource(nIDResource), m_listDocStrings(strDocStrings.split(QLatin1Char('\n'))), m_fnDoc(std::move(fnDoc)),
      m_fnFrame(std::move(fnFrame)), m_fnView(std::move(fnView))
{
}

CDocTemplate::~CDocTemplate()
{
    // Documents may outlive their kind; without this their DetachFromTemplate would call a deleted
    // object.
    for (CDocument *pDoc : m_listDocs)
        pDoc->SetDocTemplate(nullptr);
}

QString CDocTemplate::GetDocString(DocStringIndex nIndex) const
{
    // An index past the end gives an empty string, so a kind may leave out trailing strings.
    return m_listDocStrings.value(nIndex);
}

bool CDocTemplate::MatchesExtension(const QString &strPath) const
{
    const QString strExt = GetDocString(filterExt).trimmed();
    // Every path ends with an empty string, so a kind without an extension has to be ruled out
    // first.
    return !strExt.isEmpty() && strPath.endsWith(strExt, Qt::CaseInsensitive);
}

QString CDocTemplate::WithDefaultExtension(const QString &strPath) const
{
    const QString strExt = GetDocString(filterExt).trimmed();
    // Any dot counts: with ".txt", "notes" becomes "notes.txt" but "v1.2" stays as it is.
    if (strExt.isEmpty() || PathRules::FileName(strPath).contains(QLatin1Char('.')))
        return strPath;
    return strPath + strExt;
}

CMDIChildWnd *CDocTemplate::CreateNewFrame(CDocument *pDoc)
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    CMDIChildWnd *pFrame = m_fnFrame();
    pFrame->SetDocTemplate(this);
    CView *pView = m_fnView(pDoc);
    pDoc->AddView(pView);
    pFrame->SetView(pView);
    if (pMain)
        pMain->MdiArea()->addSubWindow(pFrame);
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CMDIChildWnd *pFrame, CDocument *pDoc, bool bMakeVisible)
{
    Q_UNUSED(pDoc);
    if (CView *pView = pFrame->GetActiveView())
        pView->OnInitialUpdate();
    if (bMakeVisible)
        pFrame->ActivateFrame(-1);
}

CDocument *CDocTemplate::OpenDocumentFile(const QString &strPath, bool bMakeVisible, QString *pstrError)
{
    CDocument *pDoc = m_fnDoc();
    pDoc->SetDocTemplate(this);
    m_listDocs.append(pDoc);
    CMDIChildWnd *pFrame = CreateNewFrame(pDoc);
    bool bOk;
    if (strPath.isEmpty()) {
        // With the name "Text" the documents become "Text1", "Text2" and so on; a number is not
        // given out again after a failure or a close.
        pDoc->SetTitle(GetDocString(docName) + QString::number(++m_nUntitledCount));
        bOk = pDoc->OnNewDocument();
    } else {
        // The path is set only after loading succeeds, so the document does not take the name of a
        // file it failed to read.
        bOk = pDoc->OnOpenDocument(strPath);
        if (bOk)
            pDoc->SetPathName(strPath);
    }
    if (!bOk) {
        // Copied before the frame is deleted, while the document is still certain to exist.
        if (pstrError)
            *pstrError = pDoc->LastError();
        m_listDocs.removeAll(pDoc);
        // Clears the back pointer too, so a later DetachFromTemplate does nothing.
        pDoc->SetDocTemplate(nullptr);
        // The window was never shown: it goes without the steps of closing (no placement is kept).
        delete pFrame;
        return nullptr;
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
