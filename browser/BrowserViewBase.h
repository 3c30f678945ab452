#pragma once
// Everything the browser library (browser/engine) and the program know of each other. The library
// is loaded when the browser window is first opened (BrowserLibrary), so that the web engine and its
// drawing stack cost nothing until a page is shown; it makes CBrowserViewBase views, each handed the
// program's CBrowserHost, and sees nothing else of the program but the view base of frame/View.h.
// Which editor the live preview follows, and when its text is shown, is the program's part
// (CPreviewFollowerBase); the view only shows the text it is given.
#include "frame/View.h"

#include <QByteArray>
#include <QString>
#include <functional>

class CDocument;
class QPrinter;
class QWidget;

// What a browser view asks of the program.
class CBrowserHost
{
public:
    virtual ~CBrowserHost() = default;
    // The current item path: what a new browser window shows first.
    virtual QString GetCurrentFile() const = 0;
    // The main window's status text and caption title.
    virtual void ShowStatusText(const QString &strText) = 0;
    virtual void SetCaptionTitle(const QString &strTitle) = 0;
    // The name of the encoding the editors read a local file in ("utf-8" when it cannot be told).
    virtual QString EncodingLabelOfFile(const QString &strPath) const = 0;
    // Print and Print Preview from the program's printer settings: fnPrint prints on the printer.
    virtual void PrintWithDialog(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                                 const std::function<void()> &fnPrint) = 0;
    virtual void PrintPreview(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                              const std::function<void()> &fnPrint) = 0;
};

// The program's side of one browser view's live preview: it follows the open HTML editor of the
// page and decides when the editor's text is shown (CBrowserViewBase::ShowPageText); the view tells
// it what it has shown.
class CPreviewFollowerBase
{
public:
    virtual ~CPreviewFollowerBase() = default;
    // The editor document followed, or none.
    virtual CDocument *FollowedDocument() const = 0;
    // True while a change of the editor's text waits to be shown.
    virtual bool HasPendingChange() const = 0;
    // The text to show in place of the page: the editor's bytes, naming the page as their base
    // address, in the page's encoding, and that encoding's name ("": the view's default). False
    // when no editor is followed.
    virtual bool GetPageText(QByteArray *pText, QString *pstrEncodingLabel) const = 0;
    // The view finished loading an address other than a showing of text; bShowingLost: a showing
    // that was under way gave way to it.
    virtual void OnPageLoaded(bool bShowingLost) = 0;
    // The editor's text has been shown and the scroll position put back.
    virtual void OnTextShown() = 0;
};

// What the program asks of a browser view.
class CBrowserViewBase : public CView
{
public:
    // Shows a local path (as a file address, whatever characters its name holds) or an address.
    virtual void Navigate(const QString &strUrl) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The print dialog, then printing when it is confirmed; the print preview. One print at a time:
    // IsPrinting while one is under way.
    virtual void PrintPage() = 0;
    virtual void PrintPreview() = 0;
    virtual bool IsPrinting() const = 0;

    // The live preview's follower (owned by the program, it lives as long as the view).
    virtual void SetPreviewFollower(CPreviewFollowerBase *pFollower) = 0;
    // True when the view shows the page, its preview file, or a showing of its text.
    virtual bool ShowsPage(const QString &strPagePath) const = 0;
    // Shows the follower's text (GetPageText) in place of the page, at the scroll position the view
    // has now; the follower hears when it is shown (OnTextShown). A showing under way is not
    // interrupted: IsShowingPageText is true until it ends.
    virtual void ShowPageText(const QString &strPagePath) = 0;
    virtual bool IsShowingPageText() const = 0;
    // A showing under way is given up (the follower followed another page).
    virtual void CancelPageText() = 0;

    // The program's operations on the view's follower (BrowserViewBase.cpp): follows the open HTML
    // editor of the page ("": none); shows the editor's text again after the usual pause (the
    // live preview was turned on).
    void FollowPage(const QString &strPagePath);
    void ResumeLivePreview();
};
