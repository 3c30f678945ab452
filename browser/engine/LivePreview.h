#pragma once
// Live preview, the browser's part: shows the text the program's follower gives (the unsaved text
// of the page's editor) in place of the page, at the same scroll position, with the page's relative
// style sheets, pictures and scripts taken from the page's own folder. Nothing is written beside
// the page: the text is shown from a copy in a private temporary folder that names the page as its
// base address (the history keeps one entry for all the showings of a page). Which editor is
// followed, and when its text is shown, is the follower's part (CPreviewFollowerBase).
#include <QObject>
#include <QPointF>
#include <QUrl>
#include <memory>

class CBrowserHost;
class CDocument;
class CPreviewFollowerBase;
class QTemporaryDir;
class QWebEngineView;

class CLivePreview : public QObject
{
    Q_OBJECT
public:
    CLivePreview(QWebEngineView *pView, CBrowserHost &host);
    ~CLivePreview() override;

    void SetFollower(CPreviewFollowerBase *pFollower) { m_pFollower = pFollower; }
    // The editor document the follower follows, or none.
    CDocument *FollowedDocument() const;
    // True while a change waits to be shown or is being shown.
    bool HasPendingRefresh() const;
    // The address to report for a shown address: the followed page for its copy.
    QUrl PageOfAddress(const QUrl &shown) const;

    // True when the view shows the page, its preview file or the copy of its text.
    bool ShowsPage(const QString &strPagePath) const;
    // Reads the scroll position, then shows the follower's text from the copy (see
    // CBrowserViewBase::ShowPageText).
    void ShowText(const QString &strPagePath);
    bool IsShowing() const { return m_nStep != StepIdle; }
    void Cancel();

Q_SIGNALS:
    // The editor's text has been shown and the scroll position put back.
    void refreshed();

private:
    enum EStep { StepIdle, StepReading, StepLoading };

    void Show(const QPointF &ptScroll);
    void OnLoadFinished(bool bOk);
    QUrl CopyUrl() const;

    QWebEngineView *m_pView;
    CBrowserHost &m_host;
    CPreviewFollowerBase *m_pFollower = nullptr;
    QString m_strPagePath; // the page of the showing under way
    int m_nGeneration = 0; // counts the showings given up, so that a late answer about one is dropped
    EStep m_nStep = StepIdle;
    QPointF m_ptScroll;
    std::unique_ptr<QTemporaryDir> m_pCopyDir;
    QString m_strCopyOf; // the page whose text the copy holds
};
