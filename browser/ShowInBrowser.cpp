#include "browser/ShowInBrowser.h"
#include "app/core/FileName.h"
#include "app/core/PathRules.h"
#include "app/frame/AppState.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/MDIFrameWnd.h"
#include "app/frame/NameRefusal.h"
#include "app/frame/WinApp.h"
#include "browser/BrowserViewBase.h"
#include "browser/core/PreviewContent.h"

void ShowInBrowser(const QString &strUrl, const QString &strSourcePath)
{
    CAppState *pState = AppState();
    if (!pState || !pState->m_pBrowserTemplate || NameRefusal::Refused(QStringLiteral("show"), {strUrl}) ||
        !CFileName::IsBrowsable(strUrl))
        return;
    QString strCaption;
    if (!PathRules::IsPreviewFile(strUrl)) {
        pState->m_strCurrentFile = strUrl;
        strCaption = PathRules::FileName(strUrl);
    } else {
        strCaption = PathRules::FileName(strSourcePath);
    }
    pState->m_strBrowserTitle = strCaption;
    CDocTemplate *pTemplate = pState->m_pBrowserTemplate;
    if (pTemplate->GetDocuments().isEmpty())
        CWinApp::Get()->DocManager().OpenDocumentFile(pTemplate, QString());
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
        pFrame->setWindowTitle(pState->m_strBrowserTitle);
    }
}
