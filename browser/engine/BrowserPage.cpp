/*
 * Keeps browsing inside one page. The page is built on the shared preview profile, and one list of
 * schemes decides both which navigations go ahead and which requested windows have their address
 * loaded here.
 */
#include "browser/engine/BrowserPage.h"
#include "browser/engine/PreviewProfile.h"

#include <QWebEngineNewWindowRequest>

CBrowserPage::CBrowserPage(QObject *pParent) : QWebEnginePage(PreviewProfile::Get(), pParent)
{
    // A new window is not opened: its address is shown here instead (createWindow gives none).
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        const QUrl url = request.requestedUrl();
        // A window asked for without an address, or with a scheme that is not followed, leaves the
        // shown page as it is.
        if (url.isValid() && !url.isEmpty() && IsFollowedScheme(url.scheme()))
            setUrl(url);
    });
}

bool CBrowserPage::IsFollowedScheme(const QString &strScheme)
{
    static const QStringList kSchemes = {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("data"), QStringLiteral("blob"), QStringLiteral("about")};
    return kSchemes.contains(strScheme.toLower());
}

bool CBrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType nType, bool bMainFrame)
{
    // Tested whatever bMainFrame says, so frames inside a page are held to the same schemes.
    if (!IsFollowedScheme(url.scheme()))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, nType, bMainFrame);
}

QWebEnginePage *CBrowserPage::createWindow(WebWindowType)
{
    return nullptr;
}
