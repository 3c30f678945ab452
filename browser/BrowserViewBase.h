#pragma once
// What the program asks of the on-board browser view. The view itself is in the browser library
// (browser/engine), which is loaded when the browser window is first opened (BrowserLibrary), so
// that the web engine and its drawing stack cost nothing until a page is shown.
#include "frame/View.h"

class QString;

class CBrowserViewBase : public CView
{
public:
    // Shows a local path (as a file address, whatever characters its name holds) or an address.
    virtual void Navigate(const QString &strUrl) = 0;
    // The page whose open HTML editor the live preview follows ("": none).
    virtual void FollowPage(const QString &strPagePath) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The live preview was turned on: the editor's text is shown again after the usual pause.
    virtual void ResumeLivePreview() = 0;
};
