#pragma once
// Live preview: while the browser shows a page that is open in an HTML editor, the editor's text
// is shown in its place as the user types: once the typing pauses (and at least now and then while
// it goes on), no more than twice a second, at the same scroll position, with the page's relative
// style sheets, pictures and scripts taken from the page's own folder. Nothing is written beside
// the page: the text is shown from a copy in a private temporary folder that names the page as its
// base address (the history keeps one entry for all the showings of a page). LivePreviewSetting
// turns it on and off for every browser window.
#include "browser/core/PreviewPacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

class CDocument;
class CEditorView;
class QTemporaryDir;
class QWebEngineView;

class CLivePreview : public QObject
{
    Q_OBJECT
public:
    explicit CLivePreview(QWebEngineView *pView);
    ~CLivePreview() override;

    // Follows the open HTML editor document of the page ("": follows none). A document opened
    // later is taken up when a window becomes active or the browser finishes loading the page.
    void Follow(const QString &strPagePath);
    CDocument *FollowedDocument() const;
    // True while a change waits to be shown or is being shown.
    bool HasPendingRefresh() const;
    // Shows the editor's text again after the usual pause (the preview was turned on).
    void Resume();
    // The address to report for a shown address: the followed page for its copy.
    QUrl PageOfAddress(const QUrl &shown) const;

Q_SIGNALS:
    // The editor's text has been shown and the scroll position put back.
    void refreshed();

private:
    enum EStep { StepIdle, StepReading, StepLoading };

    void Attach();
    void OnTextEdited();
    void Schedule();
    void Refresh();
    void Show(const QPointF &ptScroll);
    void OnLoadFinished(bool bOk);
    bool ShowsFollowedPage() const;
    QUrl CopyUrl() const;

    QWebEngineView *m_pView;
    QString m_strPagePath;
    int m_nGeneration = 0; // counts the pages followed, so that a late answer about another is dropped
    QPointer<CEditorView> m_pEditor;
    CPreviewPacer m_pacer;
    QElapsedTimer m_clock;
    QTimer m_timer;
    EStep m_nStep = StepIdle;
    QPointF m_ptScroll;
    std::unique_ptr<QTemporaryDir> m_pCopyDir;
    QString m_strCopyOf; // the page whose text the copy holds
};
