/*
 * Joins the web engine view to the program's host and to the live preview. Navigate turns a text
 * into an address and loads it; the engine's signals come back as status text and caption through
 * the host. The preview calls are handed to CLivePreview, which does the showing.
 */
#include "browser/engine/BrowserView.h"
#include "browser/engine/BrowserPage.h"
#include "browser/engine/LivePreview.h"
#include "browser/core/PreviewContent.h"

#include <QWebEngineSettings>

CBrowserView::CBrowserView(CBrowserHost &host, QWidget *pParent) : QWebEngineView(pParent), m_host(host)
{
    // Must come before the connection to page() below, which would otherwise listen to the page
    // being replaced.
    setPage(new CBrowserPage(this));
    m_pLivePreview = new CLivePreview(this, host);
    // The live preview connected to loadFinished in its constructor, so its handler runs before
    // this one.
    connect(this, &QWebEngineView::loadFinished, this, &CBrowserView::OnNavigateComplete);
    connect(page(), &QWebEnginePage::linkHovered, this, &CBrowserView::OnStatusTextChange);
    connect(this, &QWebEngineView::titleChanged, this, &CBrowserView::OnTitleChange);
}

void CBrowserView::OnInitialUpdate()
{
    Navigate(m_host.GetCurrentFile());
}

void CBrowserView::Navigate(const QString &strUrl)
{
    const QUrl address = PreviewContent::AddressOfText(strUrl);
    // A local page that declares no encoding is read in the one the editor reads it in.
    page()->settings()->setDefaultTextEncoding(address.isLocalFile() ? m_host.EncodingLabelOfFile(address.toLocalFile())
                                                                     : QStringLiteral("utf-8"));
    load(address);
}

void CBrowserView::SetPreviewFollower(CPreviewFollowerBase *pFollower)
{
    m_pLivePreview->SetFollower(pFollower);
}

bool CBrowserView::ShowsPage(const QString &strPagePath) const
{
    return m_pLivePreview->ShowsPage(strPagePath);
}

void CBrowserView::ShowPageText(const QString &strPagePath)
{
    // Does nothing while an earlier showing is still under way.
    m_pLivePreview->ShowText(strPagePath);
}

bool CBrowserView::IsShowingPageText() const
{
    return m_pLivePreview->IsShowing();
}

void CBrowserView::CancelPageText()
{
    // An answer from the engine about the showing given up is dropped when it comes late.
    m_pLivePreview->Cancel();
}

void CBrowserView::OnNavigateComplete(bool)
{
    // The preview's temporary copy is reported under the address of the page it stands for.
    const QString strUrl = m_pLivePreview->PageOfAddress(url()).toDisplayString();
    if (!strUrl.isEmpty())
        OnStatusTextChange(strUrl);
}

void CBrowserView::OnStatusTextChange(const QString &strText)
{
    // The engine sends an empty text when the mouse leaves a link; the last text then stays in the
    // status bar.
    if (!strText.isEmpty())
        m_host.ShowStatusText(strText);
}

void CBrowserView::OnTitleChange(const QString &strTitle)
{
    m_host.SetCaptionTitle(strTitle);
}
