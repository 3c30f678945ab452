/*
 * Carries the text of a page's open HTML editor into the browser view that shows the page. An edit
 * is noted in the pacer, which yields the delay for a single-shot timer; when that fires, Refresh
 * asks the view to show the text, and the view fetches it through GetPageText. Follow sets the
 * page, while Attach finds its editor, at once or later when one is opened.
 */
#include "browser/PreviewFollower.h"
#include "frame/AppState.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "browser/LivePreviewSetting.h"
#include "browser/core/PreviewContent.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {
// The open HTML editor of the page, or none.
CEditorView *EditorOfPage(const QString &strPagePath)
{
    const CAppState *pState = AppState();
    if (strPagePath.isEmpty() || !pState || !pState->GetHtmlTemplate())
        return nullptr;
    // Both paths are made absolute before comparing, so a relative and an absolute spelling of one
    // file match.
    const QString strPage = QFileInfo(strPagePath).absoluteFilePath();
    for (CDocument *pDoc : pState->GetHtmlTemplate()->GetDocuments())
        if (!pDoc->GetPathName().isEmpty() && QFileInfo(pDoc->GetPathName()).absoluteFilePath() == strPage)
            return dynamic_cast<CEditorView *>(pDoc->GetFirstView());
    return nullptr;
}
} // namespace

// As a child of the view's widget, the follower is deleted with it, and Of can find it among the
// direct children.
CPreviewFollower::CPreviewFollower(CBrowserViewBase &view) : QObject(view.GetWidget()), m_view(view)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CPreviewFollower::Refresh);
    // The page's editor may be opened after the page was shown: it is taken up when a window
    // becomes active.
    if (const CMDIFrameWnd *pMain = CMDIFrameWnd::Get(); pMain && pMain->MdiArea())
        connect(pMain->MdiArea(), &QMdiArea::subWindowActivated, this, &CPreviewFollower::Attach);
    view.SetPreviewFollower(this);
}

CPreviewFollower *CPreviewFollower::Of(CBrowserViewBase &view)
{
    return view.GetWidget()->findChild<CPreviewFollower *>(QString(), Qt::FindDirectChildrenOnly);
}

void CPreviewFollower::Follow(const QString &strPagePath)
{
    // The showing, the timer and the noted change all belong to the former page, so they are
    // dropped before the new one is set. An empty path finds no editor and so leaves nothing
    // followed.
    m_view.CancelPageText();
    m_timer.stop();
    m_pacer.Forget();
    if (m_pEditor)
        disconnect(m_pEditor, nullptr, this, nullptr);
    m_pEditor = nullptr;
    m_strPagePath = strPagePath;
    Attach();
}

void CPreviewFollower::Resume()
{
    if (!m_pEditor)
        Attach();
    if (m_pEditor)
        OnTextEdited();
}

CDocument *CPreviewFollower::FollowedDocument() const
{
    return m_pEditor ? m_pEditor->GetDocument() : nullptr;
}

bool CPreviewFollower::GetPageText(QByteArray *pText, QString *pstrEncodingLabel) const
{
    if (!m_pEditor)
        return false;
    // The page's own address as the base, so that the copy's relative links resolve as the page's.
    *pText = PreviewContent::WithBaseElement(m_pEditor->GetBytes(), PreviewContent::BaseUrl(m_strPagePath));
    // Cleared first, so that the label stays empty, meaning the view's default, when the document
    // is not a CEditorDoc.
    pstrEncodingLabel->clear();
    if (const auto *pDoc = dynamic_cast<const CEditorDoc *>(m_pEditor->GetDocument())) {
        *pText = pDoc->PreviewBytes(*pText);
        *pstrEncodingLabel = QString::fromLatin1(TextEncoding::Label(pDoc->Encoding()));
    }
    return true;
}

void CPreviewFollower::OnPageLoaded(bool bShowingLost)
{
    // Shown by other means, the page's editor may have been opened since it was followed.
    if (!m_pEditor && m_view.ShowsPage(m_strPagePath))
        Attach();
    // The loaded page has displaced the editor's text, so this counts as a new edit and the text
    // is scheduled again.
    if (bShowingLost && m_view.ShowsPage(m_strPagePath))
        OnTextEdited();
}

void CPreviewFollower::Attach()
{
    // Stopping here when an editor is already held keeps textEdited connected once, however often
    // windows are activated.
    if (m_pEditor)
        return;
    m_pEditor = EditorOfPage(m_strPagePath);
    if (m_pEditor)
        connect(m_pEditor, &CEditorView::textEdited, this, &CPreviewFollower::OnTextEdited);
}

void CPreviewFollower::OnTextEdited()
{
    if (!LivePreviewSetting::IsOn())
        return;
    m_pacer.OnChange(m_clock.elapsed());
    Schedule();
}

void CPreviewFollower::Schedule()
{
    const qint64 nDelay = m_pacer.DelayUntilRefresh(m_clock.elapsed());
    // A negative delay starts no timer. Starting a running timer restarts it, so a further edit
    // replaces the earlier wait instead of adding a second showing.
    if (!m_view.IsShowingPageText() && nDelay >= 0)
        m_timer.start(int(nDelay));
}

void CPreviewFollower::Refresh()
{
    if (m_view.IsShowingPageText())
        return;
    // The setting, the editor or the shown page may have changed while the timer ran, so they are
    // tested again, and a change that no longer applies is forgotten.
    if (!LivePreviewSetting::IsOn() || !m_pEditor || !m_view.ShowsPage(m_strPagePath)) {
        m_pacer.Forget();
        return;
    }
    m_pacer.OnRefresh(m_clock.elapsed());
    m_view.ShowPageText(m_strPagePath);
}
