#include "browser/BrowserView.h"
#include "app/ui/TarnbeckApp.h"

#include <QFileInfo>
#include <QUrl>

CBrowserView::CBrowserView(QWidget *pParent) : QWebEngineView(pParent)
{
}

void CBrowserView::OnInitialUpdate()
{
    if (TheApp())
        Navigate(TheApp()->m_strCurrentFile);
}

void CBrowserView::Navigate(const QString &strUrl)
{
    const QUrl url = QUrl(strUrl).scheme().startsWith(QLatin1String("http")) ? QUrl(strUrl)
                                                                             : QUrl::fromLocalFile(strUrl);
    load(url);
}
