#pragma once
// The page behind the browser view: windows a page asks for (target=_blank, window.open) show in
// this same page, and only file, http(s), data, blob and about addresses are followed.
#include <QWebEnginePage>

class CBrowserPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit CBrowserPage(QObject *pParent = nullptr);

    static bool IsFollowedScheme(const QString &strScheme);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType nType, bool bMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType nType) override;
};
