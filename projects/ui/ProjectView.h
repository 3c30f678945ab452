#pragma once
#include "app/frame/View.h"

#include <QWidget>

class CProjectView : public QWidget, public CView
{
    Q_OBJECT
public:
    QWidget *GetWidget() override { return this; }
};
