// Showing a page in the on-board browser: one browser document serves every showing.
#include "app/core/PathRules.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "browser/BrowserView.h"
#include "panes/core/FileName.h"

void CTarnbeckApp::ShowInBrowser(const QString &strUrl, const QString &strSourcePath)
{
    if (!CFileName::IsBrowsable(strUrl))
        return;
    // A preview copy stands for the page it was made from: that page names the window, and the
    // current file stays the last real page.
    QString strCaption;
    if (!PathRules::IsPreviewFile(strUrl)) {
        m_strCurrentFile = strUrl;
        strCaption = PathRules::FileName(strUrl);
    } else {
        strCaption = PathRules::FileName(strSourcePath);
    }
    m_strBrowserTitle = strCaption;
    if (m_pBrowserTemplate->GetDocuments().isEmpty())
        DocManager().OpenDocumentFile(m_pBrowserTemplate, QString());
    CDocument *pDoc = m_pBrowserTemplate->GetDocuments().value(0);
    auto *pView = pDoc ? dynamic_cast<CBrowserView *>(pDoc->GetFirstView()) : nullptr;
    if (!pView)
        return;
    pView->Navigate(strUrl);
    if (CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pView)) {
        if (MainFrame())
            MainFrame()->MDIActivate(pFrame);
        pFrame->setWindowTitle(m_strBrowserTitle);
    }
}
