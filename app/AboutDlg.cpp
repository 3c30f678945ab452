/*
 * Builds all child widgets in the constructor and leaves the rest to QDialog; pressing OK ends the
 * dialog through accept().
 */
#include "app/AboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

CAboutDlg::CAboutDlg(QWidget *pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("About Tarnbeck"));
    setObjectName(QStringLiteral("CAboutDlg"));
    auto *pIcon = new QLabel(this);
    QIcon icon = QApplication::windowIcon();
    // A null icon would give an empty pixmap and a blank label, so the style's file icon stands
    // in.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_FileIcon);
    pIcon->setPixmap(icon.pixmap(32, 32));
    pIcon->setObjectName(QStringLiteral("icon"));
    auto *pName = new QLabel(QStringLiteral("Tarnbeck"), this);
    pName->setObjectName(QStringLiteral("name"));
    auto *pVersion = new QLabel(QStringLiteral("Version 3.602"), this);
    pVersion->setObjectName(QStringLiteral("version"));
    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *pLayout = new QGridLayout(this);
    // The icon spans the rows of the name and the version, kept level with the name by
    // Qt::AlignTop; the buttons take both columns below.
    pLayout->addWidget(pIcon, 0, 0, 2, 1, Qt::AlignTop);
    pLayout->addWidget(pName, 0, 1);
    pLayout->addWidget(pVersion, 1, 1);
    pLayout->addWidget(pButtons, 2, 0, 1, 2);
    resize(380, 300);
}
