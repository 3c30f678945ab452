#include "browser/engine/BrowserView.h"
#include "base/CommandIds.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "browser/engine/BrowserPage.h"
#include "browser/engine/LivePreview.h"
#include "browser/core/PreviewContent.h"
#include "editor/ui/FileEncoding.h"

#include <QWebEngineSettings>

CBrowserView::CBrowserView(QWidget *pParent) : QWebEngineView(pParent)
{
    setPage(new CBrowserPage(this));
    m_pLivePreview = new CLivePreview(this);
    connect(this, &QWebEngineView::loadFinished, this, &CBrowserView::OnNavigateComplete);
    connect(page(), &QWebEnginePage::linkHovered, this, &CBrowserView::OnStatusTextChange);
    connect(this, &QWebEngineView::titleChanged, this, &CBrowserView::OnTitleChange);
    OnCommand(Cmd::FilePrint, [this]() { PrintPage(); });
    OnCommand(Cmd::FilePrintPreview, [this]() { PrintPreview(); });
    // The engine prints one page at a time.
    for (int nID : {Cmd::FilePrint, Cmd::FilePrintPreview})
        OnUpdate(nID, [this](CCmdUI &ui) { ui.Enable(!m_bPrinting); });
}

void CBrowserView::OnInitialUpdate()
{
    if (const CAppState *pState = AppState())
        Navigate(pState->GetCurrentFile());
}

void CBrowserView::Navigate(const QString &strUrl)
{
    const QUrl address = PreviewContent::AddressOfText(strUrl);
    // A local page that declares no encoding is read in the one the editor reads it in.
    page()->settings()->setDefaultTextEncoding(address.isLocalFile() ? FileEncoding::LabelOfFile(address.toLocalFile())
                                                                     : QStringLiteral("utf-8"));
    load(address);
}

void CBrowserView::FollowPage(const QString &strPagePath)
{
    m_pLivePreview->Follow(strPagePath);
}

void CBrowserView::ResumeLivePreview()
{
    m_pLivePreview->Resume();
}

void CBrowserView::OnNavigateComplete(bool)
{
    const QString strUrl = m_pLivePreview->PageOfAddress(url()).toDisplayString();
    if (!strUrl.isEmpty())
        OnStatusTextChange(strUrl);
}

void CBrowserView::OnStatusTextChange(const QString &strText)
{
    if (!strText.isEmpty() && CMDIFrameWnd::Get())
        CMDIFrameWnd::Get()->ShowStatusText(strText);
}

void CBrowserView::OnTitleChange(const QString &strTitle)
{
    if (CMDIFrameWnd::Get())
        CMDIFrameWnd::Get()->SetCaptionTitle(strTitle);
}
