#pragma once
// The on-board browser view: shows pages and pictures, reports the address of each finished page and
// the link under the mouse in the status bar, and puts the page title into the main window's caption.
// It prints the shown page (Print, Print Preview) from the program's printer settings, and shows
// the unsaved text of the page's editor that the program's follower gives it (CLivePreview).
#include "browser/BrowserViewBase.h"

#include <QWebEngineView>

class CLivePreview;
class QPrinter;

class CBrowserView : public QWebEngineView, public CBrowserViewBase
{
    Q_OBJECT
public:
    explicit CBrowserView(CBrowserHost &host, QWidget *pParent = nullptr);
    QWidget *GetWidget() override { return this; }
    // First showing: the application's current file.
    void OnInitialUpdate() override;
    void Navigate(const QString &strUrl) override;
    void GoBack() override { back(); }
    void GoForward() override { forward(); }
    void PrintPage() override;
    void PrintPreview() override;
    bool IsPrinting() const override { return m_bPrinting; }

    void SetPreviewFollower(CPreviewFollowerBase *pFollower) override;
    bool ShowsPage(const QString &strPagePath) const override;
    void ShowPageText(const QString &strPagePath) override;
    bool IsShowingPageText() const override;
    void CancelPageText() override;
    // Shows the text of the page's open editor as it changes.
    CLivePreview *LivePreview() const { return m_pLivePreview; }

private:
    // Prints the shown page on the printer and returns once the engine has finished.
    bool PrintAndWait(QPrinter &printer);

    void OnNavigateComplete(bool bOk);
    void OnStatusTextChange(const QString &strText);
    void OnTitleChange(const QString &strTitle);

    CBrowserHost &m_host;
    bool m_bPrinting = false;
    CLivePreview *m_pLivePreview = nullptr;
};
