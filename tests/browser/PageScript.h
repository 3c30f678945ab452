#pragma once
// Browser test helpers: run a script in the shown page and wait for a page to be shown.
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QTest>

namespace PageScript {
// Runs a script in the shown page and gives its result.
inline QVariant RunJs(QWebEngineView *pView, const QString &strScript)
{
    bool bDone = false;
    QVariant result;
    pView->page()->runJavaScript(strScript, [&](const QVariant &v) {
        result = v;
        bDone = true;
    });
    if (!QTest::qWaitFor([&]() { return bDone; }, 20000))
        return QStringLiteral("<script did not answer>");
    return result;
}

// Waits until the view has finished loading the address.
inline bool WaitShown(QWebEngineView *pView, const QUrl &url)
{
    return QTest::qWaitFor(
        [&]() {
            return pView->url() == url &&
                   RunJs(pView, QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
        },
        30000);
}
} // namespace PageScript
