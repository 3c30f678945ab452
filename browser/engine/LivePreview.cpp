#include "browser/engine/LivePreview.h"
#include "frame/AppState.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "browser/LivePreviewSetting.h"
#include "browser/core/PreviewContent.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The open HTML editor of the page, or none.
CEditorView *EditorOfPage(const QString &strPagePath)
{
    const CAppState *pState = AppState();
    if (strPagePath.isEmpty() || !pState || !pState->GetHtmlTemplate())
        return nullptr;
    const QString strPage = QFileInfo(strPagePath).absoluteFilePath();
    for (CDocument *pDoc : pState->GetHtmlTemplate()->GetDocuments())
        if (!pDoc->GetPathName().isEmpty() && QFileInfo(pDoc->GetPathName()).absoluteFilePath() == strPage)
            return dynamic_cast<CEditorView *>(pDoc->GetFirstView());
    return nullptr;
}
} // namespace

CLivePreview::CLivePreview(QWebEngineView *pView) : QObject(pView), m_pView(pView)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CLivePreview::Refresh);
    connect(pView, &QWebEngineView::loadFinished, this, &CLivePreview::OnLoadFinished);
    // The page's editor may be opened after the page was shown: it is taken up when a window
    // becomes active.
    if (const CMDIFrameWnd *pMain = CMDIFrameWnd::Get(); pMain && pMain->MdiArea())
        connect(pMain->MdiArea(), &QMdiArea::subWindowActivated, this, &CLivePreview::Attach);
}

CLivePreview::~CLivePreview() = default;

void CLivePreview::Follow(const QString &strPagePath)
{
    ++m_nGeneration;
    m_timer.stop();
    m_pacer.Forget();
    m_nStep = StepIdle;
    if (m_pEditor)
        disconnect(m_pEditor, nullptr, this, nullptr);
    m_pEditor = nullptr;
    m_strPagePath = strPagePath;
    Attach();
}

CDocument *CLivePreview::FollowedDocument() const
{
    return m_pEditor ? m_pEditor->GetDocument() : nullptr;
}

bool CLivePreview::HasPendingRefresh() const
{
    return m_pacer.HasPending() || m_nStep != StepIdle;
}

void CLivePreview::Resume()
{
    if (!m_pEditor)
        Attach();
    if (m_pEditor)
        OnTextEdited();
}

void CLivePreview::Attach()
{
    if (m_pEditor)
        return;
    m_pEditor = EditorOfPage(m_strPagePath);
    if (m_pEditor)
        connect(m_pEditor, &CEditorView::textEdited, this, &CLivePreview::OnTextEdited);
}

void CLivePreview::OnTextEdited()
{
    if (!LivePreviewSetting::IsOn())
        return;
    m_pacer.OnChange(m_clock.elapsed());
    Schedule();
}

void CLivePreview::Schedule()
{
    const qint64 nDelay = m_pacer.DelayUntilRefresh(m_clock.elapsed());
    if (m_nStep == StepIdle && nDelay >= 0)
        m_timer.start(int(nDelay));
}

void CLivePreview::Refresh()
{
    if (m_nStep != StepIdle)
        return;
    if (!LivePreviewSetting::IsOn() || !m_pEditor || !ShowsFollowedPage()) {
        m_pacer.Forget();
        return;
    }
    m_pacer.OnRefresh(m_clock.elapsed());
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
    if (!m_pEditor || !ShowsFollowedPage())
        return;
    m_ptScroll = ptScroll;
    // The text goes to a copy in the program's own temporary folder, told where the page's links
    // point. Loading the same address again takes the place of the last showing in the history.
    if (!m_pCopyDir)
        m_pCopyDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnbeck-preview-XXXXXX"));
    QByteArray text = PreviewContent::WithBaseElement(m_pEditor->GetBytes(), PreviewContent::BaseUrl(m_strPagePath));
    // The copy keeps the page's encoding, and the browser reads it in that one when it declares none.
    if (const auto *pDoc = dynamic_cast<const CEditorDoc *>(m_pEditor->GetDocument())) {
        text = pDoc->PreviewBytes(text);
        m_pView->page()->settings()->setDefaultTextEncoding(QString::fromLatin1(TextEncoding::Label(pDoc->Encoding())));
    }
    // A scratch file in a folder only the user can enter: written in place, not synced to the disk.
    QFile copy(CopyUrl().toLocalFile());
    if (!m_pCopyDir->isValid() || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        copy.write(text) != text.size() || !copy.flush()) {
        const QString strReason = m_pCopyDir->isValid() ? copy.errorString() : m_pCopyDir->errorString();
        if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
            pMain->ShowStatusText(QStringLiteral("Live preview: cannot write its copy of the page: %1").arg(strReason));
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
        // A page shown by other means: its editor may have been opened since it was followed. The
        // scroll position asked of the page before it may never come: the showing starts again.
        if (!m_pEditor && ShowsFollowedPage())
            Attach();
        if (m_nStep == StepReading) {
            m_nStep = StepIdle;
            if (ShowsFollowedPage())
                OnTextEdited();
        }
        return;
    }
    m_nStep = StepIdle;
    m_pView->page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(m_ptScroll.x()).arg(m_ptScroll.y()));
    Q_EMIT refreshed();
    Schedule();
}

bool CLivePreview::ShowsFollowedPage() const
{
    const QUrl shown = m_pView->url();
    return PreviewContent::ShowsPage(shown, m_strPagePath) ||
           (m_pCopyDir && shown == CopyUrl() && m_strCopyOf == m_strPagePath);
}

QUrl CLivePreview::PageOfAddress(const QUrl &shown) const
{
    return m_pCopyDir && shown == CopyUrl() ? PreviewContent::BaseUrl(m_strCopyOf) : shown;
}

QUrl CLivePreview::CopyUrl() const
{
    return m_pCopyDir ? QUrl::fromLocalFile(m_pCopyDir->filePath(QStringLiteral("page.html"))) : QUrl();
}
