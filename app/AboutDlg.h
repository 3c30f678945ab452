#pragma once
// "About Tarnbeck": program icon, name and version.
#include <QDialog>

class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *pParent = nullptr);
};
