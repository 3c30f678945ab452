#pragma once
// Live preview, the program's part: while a browser view shows a page that is open in an HTML
// editor, the editor's text is shown in its place as the user types: once the typing pauses (and at
// least now and then while it goes on), no more than twice a second (CPreviewPacer). The editor is
// taken up when the page is followed, when a window becomes active and when the view finishes
// loading the page; LivePreviewSetting turns it on and off for every browser window. The view
// shows the text (CBrowserViewBase::ShowPageText). One follower per view, a child of its widget.
#include "browser/BrowserViewBase.h"
#include "browser/core/PreviewPacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CEditorView;

class CPreviewFollower : public QObject, public CPreviewFollowerBase
{
    Q_OBJECT
public:
    // Made with the view, whose follower it becomes.
    explicit CPreviewFollower(CBrowserViewBase &view);
    // The follower of a view, or none.
    static CPreviewFollower *Of(CBrowserViewBase &view);

    // Follows the open HTML editor document of the page ("": follows none).
    void Follow(const QString &strPagePath);
    // Shows the editor's text again after the usual pause (the preview was turned on).
    void Resume();

    CDocument *FollowedDocument() const override;
    bool HasPendingChange() const override { return m_pacer.HasPending(); }
    bool GetPageText(QByteArray *pText, QString *pstrEncodingLabel) const override;
    void OnPageLoaded(bool bShowingLost) override;
    void OnTextShown() override { Schedule(); }

private:
    void Attach();
    void OnTextEdited();
    void Schedule();
    void Refresh();

    CBrowserViewBase &m_view;
    QString m_strPagePath;
    QPointer<CEditorView> m_pEditor;
    CPreviewPacer m_pacer;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
