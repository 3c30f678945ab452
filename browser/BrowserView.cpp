/*
 * Connects a web engine view to the program's main window. Text to show passes through Navigate
 * and UrlFromText into the engine's load, and the engine's signals come back to the handlers,
 * which set the status text and the caption. The handlers do nothing while the application or its
 * main window does not exist.
 */
#include "browser/BrowserView.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "browser/BrowserPage.h"

#include <QFileInfo>
#include <QUrl>

CBrowserView::CBrowserView(QWidget *pParent) : QWebEngineView(pParent)
{
    setPage(new CBrowserPage(this));
    connect(this, &QWebEngineView::loadFinished, this, &CBrowserView::OnNavigateComplete);
    connect(page(), &QWebEnginePage::linkHovered, this, &CBrowserView::OnStatusTextChange);
    connect(this, &QWebEngineView::titleChanged, this, &CBrowserView::OnTitleChange);
}

void CBrowserView::OnInitialUpdate()
{
    if (TheApp())
        Navigate(TheApp()->m_strCurrentFile);
}

QUrl CBrowserView::UrlFromText(const QString &strUrl)
{
    const QUrl url(strUrl, QUrl::StrictMode);
    // Only these schemes pass as addresses. "C:/site/a.html" parses with the scheme "c", so it
    // falls through and becomes a file address.
    const QString strScheme = url.scheme().toLower();
    if (url.isValid() && (strScheme == QLatin1String("http") || strScheme == QLatin1String("https")
                          || strScheme == QLatin1String("file")))
        return url;
    return QUrl::fromLocalFile(QFileInfo(strUrl).absoluteFilePath());
}

void CBrowserView::Navigate(const QString &strUrl)
{
    load(UrlFromText(strUrl));
}

void CBrowserView::OnNavigateComplete(bool)
{
    const QString strUrl = url().toDisplayString();
    if (!strUrl.isEmpty())
        OnStatusTextChange(strUrl);
}

void CBrowserView::OnStatusTextChange(const QString &strText)
{
    // The engine reports empty text when the pointer leaves a link; the last text then stays in
    // place.
    if (strText.isEmpty() || !TheApp() || !TheApp()->MainFrame())
        return;
    TheApp()->MainFrame()->ShowStatusText(strText);
}

void CBrowserView::OnTitleChange(const QString &strTitle)
{
    if (TheApp() && TheApp()->MainFrame())
        TheApp()->MainFrame()->setWindowTitle(QStringLiteral("Tarnbeck - %1").arg(strTitle));
}
