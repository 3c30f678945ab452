#pragma once
// The on-board browser view.
#include "app/frame/View.h"

#include <QWebEngineView>

class CBrowserView : public QWebEngineView, public CView
{
    Q_OBJECT
public:
    explicit CBrowserView(QWidget *pParent = nullptr);
    QWidget *GetWidget() override { return this; }
    void OnInitialUpdate() override;
    // Shows a local path (as a file address) or an http(s) address.
    void Navigate(const QString &strUrl);
};
