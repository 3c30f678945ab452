#include "browser/engine/LivePreview.h"
#include "browser/BrowserViewBase.h"
#include "browser/core/PreviewContent.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

CLivePreview::CLivePreview(QWebEngineView *pView, CBrowserHost &host) : QObject(pView), m_pView(pView), m_host(host)
{
    connect(pView, &QWebEngineView::loadFinished, this, &CLivePreview::OnLoadFinished);
}

CLivePreview::~CLivePreview() = default;

CDocument *CLivePreview::FollowedDocument() const
{
    return m_pFollower ? m_pFollower->FollowedDocument() : nullptr;
}

bool CLivePreview::HasPendingRefresh() const
{
    return (m_pFollower && m_pFollower->HasPendingChange()) || m_nStep != StepIdle;
}

void CLivePreview::Cancel()
{
    ++m_nGeneration;
    m_nStep = StepIdle;
}

void CLivePreview::ShowText(const QString &strPagePath)
{
    if (m_nStep != StepIdle)
        return;
    m_strPagePath = strPagePath;
    m_nStep = StepReading;
    const QPointer<CLivePreview> pThis(this);
    const int nGeneration = m_nGeneration;
    m_pView->page()->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"), [=](const QVariant &v) {
        if (!pThis || nGeneration != pThis->m_nGeneration || pThis->m_nStep != StepReading)
            return;
        const QVariantList xy = v.toList();
        pThis->Show(xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : QPointF());
    });
}

void CLivePreview::Show(const QPointF &ptScroll)
{
    m_nStep = StepIdle;
    QByteArray text;
    QString strEncoding;
    if (!m_pFollower || !ShowsPage(m_strPagePath) || !m_pFollower->GetPageText(&text, &strEncoding))
        return;
    m_ptScroll = ptScroll;
    // The text goes to a copy in the program's own temporary folder, told where the page's links
    // point. Loading the same address again takes the place of the last showing in the history.
    if (!m_pCopyDir)
        m_pCopyDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnbeck-preview-XXXXXX"));
    // The copy keeps the page's encoding, and the browser reads it in that one when it declares none.
    if (!strEncoding.isEmpty())
        m_pView->page()->settings()->setDefaultTextEncoding(strEncoding);
    // A scratch file in a folder only the user can enter: written in place, not synced to the disk.
    QFile copy(CopyUrl().toLocalFile());
    if (!m_pCopyDir->isValid() || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        copy.write(text) != text.size() || !copy.flush()) {
        const QString strReason = m_pCopyDir->isValid() ? copy.errorString() : m_pCopyDir->errorString();
        m_host.ShowStatusText(QStringLiteral("Live preview: cannot write its copy of the page: %1").arg(strReason));
        // A folder that could not be made is tried anew next time.
        if (!m_pCopyDir->isValid())
            m_pCopyDir.reset();
        return;
    }
    copy.close();
    m_strCopyOf = m_strPagePath;
    m_nStep = StepLoading;
    m_pView->load(CopyUrl());
}

void CLivePreview::OnLoadFinished(bool)
{
    if (m_nStep != StepLoading) {
        // A page shown by other means. The scroll position asked of the page before it may never
        // come: the follower starts the showing again.
        const bool bShowingLost = m_nStep == StepReading;
        m_nStep = StepIdle;
        if (m_pFollower)
            m_pFollower->OnPageLoaded(bShowingLost);
        return;
    }
    m_nStep = StepIdle;
    m_pView->page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(m_ptScroll.x()).arg(m_ptScroll.y()));
    Q_EMIT refreshed();
    if (m_pFollower)
        m_pFollower->OnTextShown();
}

bool CLivePreview::ShowsPage(const QString &strPagePath) const
{
    const QUrl shown = m_pView->url();
    return PreviewContent::ShowsPage(shown, strPagePath) ||
           (m_pCopyDir && shown == CopyUrl() && m_strCopyOf == strPagePath);
}

QUrl CLivePreview::PageOfAddress(const QUrl &shown) const
{
    return m_pCopyDir && shown == CopyUrl() ? PreviewContent::BaseUrl(m_strCopyOf) : shown;
}

QUrl CLivePreview::CopyUrl() const
{
    return m_pCopyDir ? QUrl::fromLocalFile(m_pCopyDir->filePath(QStringLiteral("page.html"))) : QUrl();
}
