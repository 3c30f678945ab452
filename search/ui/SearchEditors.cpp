/*
 * Links the search with the open editors through the application's document manager. OpenTexts
 * takes the editors' present bytes, ViewOf finds an editor again by path or title, and OpenAt and
 * ReplaceInView use the hits' byte offsets in it. Those offsets fit only the text that was
 * searched: ReplaceInView checks this by its stamp, while OpenAt just keeps them inside the text.
 */
#include "search/ui/SearchEditors.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "frame/DocManager.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/WinApp.h"
#include "search/core/TextReplacer.h"

QList<COpenText> SearchEditors::OpenTexts()
{
    QList<COpenText> list;
    CWinApp *pApp = CWinApp::Get();
    if (!pApp)
        return list;
    for (CDocument *pDoc : pApp->DocManager().AllDocuments()) {
        auto *pView = dynamic_cast<CEditorView *>(pDoc->GetFirstView());
        // A document whose first view is not a text editor has no text to search here.
        if (!pView)
            continue;
        const auto *pEditorDoc = dynamic_cast<const CEditorDoc *>(pDoc);
        // The title is filled only when there is no path, since ViewOf uses it only then. A
        // document that is not a CEditorDoc is passed on as UTF-8.
        list.append({pDoc->GetPathName(), pDoc->GetPathName().isEmpty() ? pDoc->GetTitle() : QString(),
                     pView->GetBytes(), pEditorDoc ? pEditorDoc->Encoding() : ETextEncoding::Utf8});
    }
    return list;
}

CEditorView *SearchEditors::ViewOf(const QString &strPath)
{
    CWinApp *pApp = CWinApp::Get();
    if (!pApp)
        return nullptr;
    CDocument *pDoc = pApp->DocManager().FindOpenDocument(strPath);
    return pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
}

CEditorView *SearchEditors::ViewOf(const CFileHits &file)
{
    if (!file.m_strPath.isEmpty())
        return ViewOf(file.m_strPath);
    CWinApp *pApp = CWinApp::Get();
    if (!pApp || !file.m_bOpenDocument)
        return nullptr;
    for (CDocument *pDoc : pApp->DocManager().AllDocuments())
        if (pDoc->GetPathName().isEmpty() && pDoc->GetTitle() == file.m_strTitle)
            if (auto *pView = dynamic_cast<CEditorView *>(pDoc->GetFirstView()))
                return pView;
    return nullptr;
}

bool SearchEditors::OpenAt(const CFileHits &file, const CSearchHit &hit)
{
    CWinApp *pApp = CWinApp::Get();
    if (!pApp)
        return false;
    CEditorView *pView = nullptr;
    if (file.m_strPath.isEmpty()) {
        pView = ViewOf(file);
        CMDIChildWnd *pChild = pView ? CMDIChildWnd::FromView(pView) : nullptr;
        CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
        if (pChild && pMain)
            pMain->MDIActivate(pChild);
    } else {
        pApp->OpenFileByKind(file.m_strPath, false);
        // Asked for after opening, because the file may not have opened, or not in a text editor;
        // the result is then nullptr and the caller gets false.
        pView = ViewOf(file.m_strPath);
    }
    if (!pView)
        return false;
    const long nLength = pView->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    // The text may have become shorter since the search: a hit at 90 with length 5 in a text now
    // 92 bytes long selects 90 to 92.
    const long nStart = qMin(long(hit.m_nOffset), nLength);
    const long nEnd = qMin(long(hit.m_nOffset + hit.m_nLength), nLength);
    pView->SendScintilla(QsciScintilla::SCI_SETSEL, nStart, nEnd);
    // Follows the selection, which moves the caret to the match that is to be brought into view.
    pView->SendScintilla(QsciScintilla::SCI_SCROLLCARET);
    pView->setFocus();
    return true;
}

bool SearchEditors::ReplaceInView(CEditorView *pView, const CFileHits &file, const QList<CSearchHit> &listHits)
{
    const QByteArray text = pView->GetBytes();
    QByteArray result;
    // The stamp and the hits are checked on the same copy of the text the result is built from.
    if (CFileSearch::StampOfText(text) != file.m_stamp || !TextReplacer::Apply(text, listHits, &result))
        return false;
    pView->ReplaceAllBytes(result);
    return true;
}
