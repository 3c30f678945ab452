/*
 * Brings a page up in the single browser window. The request is checked first, then the current
 * file and the title are set, a document is opened if none exists, and its view is sent to the
 * address and told which page to follow. Last, the window is activated and titled.
 */
#include "browser/ShowInBrowser.h"
#include "base/FileName.h"
#include "base/PathRules.h"
#include "frame/AppState.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/NameRefusal.h"
#include "frame/WinApp.h"
#include "browser/BrowserViewBase.h"
#include "browser/core/PreviewContent.h"

void ShowInBrowser(const QString &strUrl, const QString &strSourcePath)
{
    // A refused address leaves here, before the current file or the title has been touched.
    CAppState *pState = AppState();
    if (!pState || !pState->GetBrowserTemplate() || NameRefusal::Refused(QStringLiteral("show"), {strUrl}) ||
        !CFileName::IsBrowsable(strUrl))
        return;
    QString strCaption;
    if (!PathRules::IsPreviewFile(strUrl)) {
        // Set before a window may be opened below, because a new browser view starts by navigating
        // to the current file.
        pState->SetCurrentFile(strUrl);
        strCaption = PathRules::FileName(strUrl);
    } else {
        strCaption = PathRules::FileName(strSourcePath);
    }
    pState->SetBrowserTitle(strCaption);
    CDocTemplate *pTemplate = pState->GetBrowserTemplate();
    if (pTemplate->GetDocuments().isEmpty())
        CWinApp::Get()->DocManager().OpenDocumentFile(pTemplate, QString());
    // value(0) gives null for an empty list, so a document that could not be opened ends at the
    // check below.
    CDocument *pDoc = pTemplate->GetDocuments().value(0);
    CView *pView = pDoc ? pDoc->GetFirstView() : nullptr;
    if (!pView)
        return;
    // Without the browser library the window says why it shows nothing; it is brought forward all
    // the same.
    if (auto *pBrowser = dynamic_cast<CBrowserViewBase *>(pView)) {
        pBrowser->Navigate(strUrl);
        pBrowser->FollowPage(PreviewContent::FollowedPath(strUrl, strSourcePath));
    }
    if (CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pView)) {
        if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
            pMain->MDIActivate(pFrame);
        pFrame->setWindowTitle(pState->GetBrowserTitle());
    }
}
