/*
 * Collects the parts of an image tag in a modal dialog and builds the markup on OK. The two browse
 * buttons write link paths, worked out against m_strBaseDir, into the image and link fields. The
 * folder combo is both the starting point for picture browsing and the working copy of the
 * remembered folders: it is filled from the store on construction, updated after a picture is
 * picked, and written back by the destructor. accept() therefore deals with the tag alone.
 */
#include "wizards/ui/ImageTagDlg.h"

#include "wizards/core/BrowseRules.h"
#include "wizards/core/ImageDirs.h"
#include "wizards/core/ImageTag.h"
#include "wizards/core/LinkPath.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CImageTagDlg::CImageTagDlg(const QString &strBaseDir, QWidget *pParent)
    : QDialog(pParent), m_strBaseDir(strBaseDir), m_pImageDirs(SetControlId(NewWizardCombo(ReadImageDirs()), 1093)),
      m_pImage(SetControlId(new QLineEdit, 1088)),
      m_pAlign(SetControlId(
          NewWizardCombo({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                          QStringLiteral("texttop"), QStringLiteral("middle"), QStringLiteral("absmiddle"),
                          QStringLiteral("baseline"), QStringLiteral("bottom"), QStringLiteral("absbottom")}),
          1086)),
      m_pBorder(SetControlId(NewWizardCombo(NumberItems(1, 8)), 1106)), m_pLinkTo(SetControlId(new QLineEdit, 1089)),
      m_pText(SetControlId(new QLineEdit, 1091))
{
    setWindowTitle(QStringLiteral("Image tag"));
    // Shows the first remembered folder, which makes it the starting folder for the first picture
    // browse.
    m_pImageDirs->setCurrentIndex(0);

    auto *pDirGroup = new QGroupBox(QStringLiteral("Set default path"));
    auto *pDirLayout = new QVBoxLayout(pDirGroup);
    auto *pDirLabel = new QLabel(QStringLiteral("Where I got my last image."));
    pDirLabel->setBuddy(m_pImageDirs);
    pDirLayout->addWidget(pDirLabel);
    pDirLayout->addWidget(m_pImageDirs);

    QToolButton *pBrowseImage = SetControlId(NewFolderButton(), 1087);
    connect(pBrowseImage, &QToolButton::clicked, this, &CImageTagDlg::OnBrowseImage);
    QToolButton *pBrowseLink = SetControlId(NewFolderButton(), 1090);
    connect(pBrowseLink, &QToolButton::clicked, this, &CImageTagDlg::OnBrowseLink);

    auto *pTagGroup = new QGroupBox(QStringLiteral("Image tag"));
    auto *pGrid = new QGridLayout(pTagGroup);
    AddFieldRow(pGrid, 0, QStringLiteral("Image"), m_pImage, pBrowseImage);
    AddFieldRow(pGrid, 1, QStringLiteral("Align"), m_pAlign);
    AddFieldRow(pGrid, 2, QStringLiteral("Border"), m_pBorder);
    AddFieldRow(pGrid, 3, QStringLiteral("Link to"), m_pLinkTo, pBrowseLink);
    AddFieldRow(pGrid, 4, QStringLiteral("Text"), m_pText);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pDirGroup);
    pLayout->addWidget(pTagGroup);
    pLayout->addWidget(NewOkCancel(this));

    CWizardHelp::Install(this, {1106, 1086, 1088, 1089, 1091, 1093});
}

CImageTagDlg::~CImageTagDlg()
{
    // The combo is a child widget, and children are deleted by the base class destructor after
    // this body, so its items can still be read here.
    SaveImageDirs(ImageDirItems());
}

void CImageTagDlg::accept()
{
    // Both paths come from the fields, so typed ones are used just like browsed ones, without a
    // check that the file exists.
    CImageTagOptions opt;
    opt.m_strImage = m_pImage->text();
    opt.m_strBorder = m_pBorder->currentText();
    opt.m_strAlign = m_pAlign->currentText();
    opt.m_strLinkTo = m_pLinkTo->text();
    opt.m_strText = m_pText->text();
    m_strResult = BuildImageTag(opt);
    QDialog::accept();
}

void CImageTagDlg::OnBrowseImage()
{
    // Starts in the folder shown in the list (chosen or typed), else in the base directory.
    const QString strFile =
        BrowseForFile(BrowseStartDir(m_pImageDirs->currentText(), m_strBaseDir), PictureFileFilter());
    // A cancelled browse changes neither the image field nor the folder list.
    if (strFile.isEmpty())
        return;
    m_pImage->setText(MakeLinkPath(strFile, m_strBaseDir));
    // The list remembers the picture's folder, not the link path: "/site/img/a.png" adds
    // "/site/img". The old items must be read before clear() empties the combo.
    const QStringList listDirs = AddImageDir(ImageDirItems(), QFileInfo(strFile).path());
    m_pImageDirs->clear();
    m_pImageDirs->addItems(listDirs);
    // Selects the first entry of the new list, so the next browse starts from it.
    m_pImageDirs->setCurrentIndex(0);
}

void CImageTagDlg::OnBrowseLink()
{
    // Link browsing starts from the base directory and leaves the picture folders alone.
    const QString strFile = BrowseForFile(BrowseStartDir(m_strBaseDir), PageFileFilter());
    if (!strFile.isEmpty())
        m_pLinkTo->setText(MakeLinkPath(strFile, m_strBaseDir));
}

QStringList CImageTagDlg::ImageDirItems() const
{
    // Reads the items of the list and not the edit line, so a folder that was merely typed there
    // is not picked up by this loop.
    QStringList list;
    for (int i = 0; i < m_pImageDirs->count(); ++i)
        list.append(m_pImageDirs->itemText(i));
    return list;
}
