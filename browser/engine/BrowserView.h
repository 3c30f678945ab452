#pragma once
// The on-board browser view: shows pages and pictures, reports the address of each finished page and
// the link under the mouse in the status bar, and puts the page title into the main window's caption.
// It prints the shown page (Print, Print Preview) from the program's printer settings, and shows
// the unsaved text of the page's editor as the user types (CLivePreview).
#include "browser/BrowserViewBase.h"

#include <QWebEngineView>

class CLivePreview;
class QPrinter;

class CBrowserView : public QWebEngineView, public CBrowserViewBase
{
    Q_OBJECT
public:
    explicit CBrowserView(QWidget *pParent = nullptr);
    QWidget *GetWidget() override { return this; }
    // First showing: the application's current file.
    void OnInitialUpdate() override;
    void Navigate(const QString &strUrl) override;
    void FollowPage(const QString &strPagePath) override;
    void GoBack() override { back(); }
    void GoForward() override { forward(); }
    void ResumeLivePreview() override;
    // Shows the text of the page's open editor as it changes.
    CLivePreview *LivePreview() const { return m_pLivePreview; }

    // The print dialog, then printing when it is confirmed; the print preview.
    void PrintPage();
    void PrintPreview();

private:
    // Prints the shown page on the printer and returns once the engine has finished.
    bool PrintAndWait(QPrinter &printer);

    void OnNavigateComplete(bool bOk);
    void OnStatusTextChange(const QString &strText);
    void OnTitleChange(const QString &strTitle);

    bool m_bPrinting = false;
    CLivePreview *m_pLivePreview = nullptr;
};
