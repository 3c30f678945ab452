/*
 * Opens a local file as a page in the user's browser. The path becomes a file URL, and xdg-mime is
 * asked which desktop entry handles HTML. If that entry is this program's own, gio launches the
 * handler of http addresses instead; otherwise, or if that launch fails, the URL goes to
 * QDesktopServices.
 */
#include "app/SystemBrowser.h"

#include "frame/Prompt.h"

#include <QDesktopServices>
#include <QDir>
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
    // Blocks the caller for at most three seconds. A tool that hangs is killed and then waited
    // for, so that the QProcess is not destroyed while its child still runs.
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
    // True means that gio was started, not that the page came up.
    return QProcess::startDetached(strGio, {QStringLiteral("launch"), strEntry, url.toString()});
}

} // namespace

void OpenLocalFile(const QString &strPath)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile())
        return;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(strPath).absoluteFilePath());
    const QString strPageHandler = DefaultHandler(QStringLiteral("text/html"));
    // Matches by prefix in either case, so "Tarnbeck.desktop" counts as this program. Handing the
    // page to that entry would open it here again instead of in a browser.
    if (strPageHandler.startsWith(QLatin1String("tarnbeck"), Qt::CaseInsensitive) && OpenWithWebHandler(url))
        return;
    // With no program for web pages, the desktop would do nothing at all: say so instead.
    const bool bNoBrowser =
        strPageHandler.isEmpty() && DefaultHandler(QStringLiteral("x-scheme-handler/http")).isEmpty();
    if (bNoBrowser || !QDesktopServices::openUrl(url))
        CPrompt::MessageBox(QStringLiteral("No web browser is set on this desktop, so %1 cannot be opened in one.\n"
                                           "Choose a default web browser in the desktop's settings.")
                                .arg(QDir::toNativeSeparators(strPath)),
                            QMessageBox::Ok, QMessageBox::Warning);
}

} // namespace SystemBrowser
