/*
 * Collects the settings of a BODY tag in a dialog and turns them into text on OK. The constructor
 * creates the controls, pairs the colour boxes with their buttons and lays them out in a grid.
 * Browsing fills the image field with an encoded link; accept() copies the fields into an options
 * struct, from which BuildBodyTag makes m_strResult. That member is ready to read once the dialog
 * has been accepted.
 */
#include "wizards/ui/BodyTagDlg.h"

#include "wizards/core/BodyTag.h"
#include "wizards/core/BrowseRules.h"
#include "wizards/core/LinkPath.h"
#include "wizards/ui/ColorButton.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QStringList MarginItems()
{
    return {QStringLiteral("5"),  QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
            QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("100")};
}

QStringList SortedColorNameItems()
{
    // Sorts its own copy for the visited-link box; the other colour boxes take the names in the
    // order ColorNameItems() gives.
    QStringList list = ColorNameItems();
    list.sort();
    return list;
}
} // namespace

// The combos are created in the initializer list because the colour buttons made in the body are
// handed pointers to them. Adding the grid to the dialog's layout makes the controls children of
// the dialog, which then owns them.
CBodyTagDlg::CBodyTagDlg(const QString &strBaseDir, QWidget *pParent)
    : QDialog(pParent), m_strBaseDir(strBaseDir), m_pBgColor(SetControlId(NewWizardCombo(ColorNameItems()), 1038)),
      m_pFixed(SetControlId(new QRadioButton(QStringLiteral("Background Fixed?")), 1070)),
      m_pText(SetControlId(NewWizardCombo(ColorNameItems()), 1042)), m_pImage(SetControlId(new QLineEdit, 1039)),
      m_pLink(SetControlId(NewWizardCombo(ColorNameItems()), 1044)),
      m_pALink(SetControlId(NewWizardCombo(ColorNameItems()), 1046)),
      m_pVLink(SetControlId(NewWizardCombo(SortedColorNameItems()), 1048)),
      m_pLeftMargin(SetControlId(NewWizardCombo(MarginItems()), 1072)),
      m_pTopMargin(SetControlId(NewWizardCombo(MarginItems()), 1073))
{
    setWindowTitle(QStringLiteral("Body tag"));

    auto *pFixedRow = new QHBoxLayout;
    pFixedRow->addWidget(m_pFixed);
    // No pointer is kept: both radio buttons end up under the same parent, so ticking this one
    // clears m_pFixed, and only that one is read.
    pFixedRow->addWidget(SetControlId(new QRadioButton(QStringLiteral("Not")), 1071));
    QToolButton *pBrowse = SetControlId(NewFolderButton(), 1041);
    connect(pBrowse, &QToolButton::clicked, this, &CBodyTagDlg::OnBrowseImage);

    auto *pGrid = new QGridLayout;
    AddFieldRow(pGrid, 0, QStringLiteral("Background"), m_pBgColor,
                SetControlId(new CColorButton(m_pBgColor, true), 1065));
    pGrid->addLayout(pFixedRow, 1, 1);
    AddFieldRow(pGrid, 2, QStringLiteral("Text color"), m_pText, SetControlId(new CColorButton(m_pText), 1066));
    AddFieldRow(pGrid, 3, QStringLiteral("Image"), m_pImage, pBrowse);
    AddFieldRow(pGrid, 4, QStringLiteral("Link"), m_pLink, SetControlId(new CColorButton(m_pLink), 1067));
    AddFieldRow(pGrid, 5, QStringLiteral("Active link"), m_pALink, SetControlId(new CColorButton(m_pALink), 1068));
    AddFieldRow(pGrid, 6, QStringLiteral("Visited link"), m_pVLink, SetControlId(new CColorButton(m_pVLink), 1069));
    AddFieldRow(pGrid, 7, QStringLiteral("LeftMargin"), m_pLeftMargin);
    AddFieldRow(pGrid, 8, QStringLiteral("TopMargin "), m_pTopMargin);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(NewOkCancel(this));

    CWizardHelp::Install(this, {1038, 1039, 1042, 1044, 1046, 1070, 1071, 1048, 1072, 1073});
}

void CBodyTagDlg::accept()
{
    CBodyTagOptions opt;
    opt.m_strBgColor = m_pBgColor->currentText();
    opt.m_strBackground = m_pImage->text();
    // False both when "Not" is ticked and when neither button is.
    opt.m_bFixed = m_pFixed->isChecked();
    opt.m_strText = m_pText->currentText();
    opt.m_strLink = m_pLink->currentText();
    opt.m_strALink = m_pALink->currentText();
    opt.m_strVLink = m_pVLink->currentText();
    opt.m_strLeftMargin = m_pLeftMargin->currentText();
    opt.m_strTopMargin = m_pTopMargin->currentText();
    // The text must be ready before the dialog closes. Cancel doesn't come through here and leaves
    // m_strResult as it was.
    m_strResult = BuildBodyTag(opt);
    QDialog::accept();
}

void CBodyTagDlg::OnBrowseImage()
{
    const QString strFile = BrowseForFile(BrowseStartDir(m_strBaseDir), BodyPictureFileFilter());
    // With base /site, /site/img/a#1.gif becomes img/a%231.gif. An empty choice leaves the field's
    // present text alone.
    if (!strFile.isEmpty())
        m_pImage->setText(MakeLinkPath(strFile, m_strBaseDir));
}
