// What the program calls in the browser library: a new browser view, which asks the program for
// what it needs through the host. The library is loaded after the program's windows exist, so the
// engine's drawing context shared with them is made here, before the first view.
#include "browser/engine/BrowserView.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

extern "C" Q_DECL_EXPORT CBrowserViewBase *TarnbeckCreateBrowserView(CBrowserHost *pHost)
{
    static const bool bStarted = (QtWebEngineQuick::initialize(), true);
    Q_UNUSED(bStarted);
    return new CBrowserView(*pHost);
}
