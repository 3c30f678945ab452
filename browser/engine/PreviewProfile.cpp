#include "browser/engine/PreviewProfile.h"
#include "browser/engine/FileReadBlocker.h"

#include <QCoreApplication>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace PreviewProfile {

QWebEngineProfile *Get()
{
    static QWebEngineProfile *pProfile = nullptr;
    if (pProfile)
        return pProfile;
    // Off the record: no cache or cookies written to disk. Owned by the application, so that it
    // goes after every window and page that uses it.
    pProfile = new QWebEngineProfile(QCoreApplication::instance());
    QObject::connect(pProfile, &QObject::destroyed, []() { pProfile = nullptr; });
    pProfile->setUrlRequestInterceptor(new CFileReadBlocker(pProfile));
    QObject::connect(pProfile, &QWebEngineProfile::downloadRequested,
                     [](QWebEngineDownloadRequest *pDownload) { pDownload->cancel(); });
    QWebEngineSettings *pSettings = pProfile->settings();
    pSettings->setDefaultTextEncoding(QStringLiteral("UTF-8"));
    // Off would stop a local page's own CSS and pictures; script reads are stopped by the blocker.
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pSettings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    pSettings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    pSettings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return pProfile;
}

} // namespace PreviewProfile
