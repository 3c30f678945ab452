/*
 * Opens a local page in the user's web browser. OpenLocalFile normally leaves the choice to the
 * desktop, but when this program is itself the handler for HTML it looks up the handler for http
 * links and starts that one through gio instead. If that cannot be started, the desktop's choice
 * is used after all.
 */
#include "app/ui/SystemBrowser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace SystemBrowser {
namespace {

// The desktop entry that handles a MIME type ("" when the desktop cannot tell).
QString DefaultHandler(const QString &strMimeType)
{
    const QString strTool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (strTool.isEmpty())
        return QString();
    QProcess process;
    process.start(strTool, {QStringLiteral("query"), QStringLiteral("default"), strMimeType});
    // The caller waits here for up to 3 seconds; after the kill, the second wait lets the process
    // end before QProcess is destroyed.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool OpenWithWebHandler(const QUrl &url)
{
    const QString strEntry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                    DefaultHandler(QStringLiteral("x-scheme-handler/http")));
    const QString strGio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (strEntry.isEmpty() || strGio.isEmpty())
        return false;
    return QProcess::startDetached(strGio, {QStringLiteral("launch"), strEntry, url.toString()});
}

} // namespace

void OpenLocalFile(const QString &strPath)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile())
        return;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(strPath).absoluteFilePath());
    // openUrl alone would hand the page back to this program.
    if (DefaultHandler(QStringLiteral("text/html")).startsWith(QLatin1String("tarnbeck"), Qt::CaseInsensitive)
        && OpenWithWebHandler(url))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace SystemBrowser
