#pragma once
// Stops scripts of shown pages from reading local files: XMLHttpRequest and fetch of a file address
// are blocked, while the page's own style sheets, pictures and frames still load.
#include <QWebEngineUrlRequestInterceptor>

class CFileReadBlocker : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
