/*
 * Gathers the attributes of a table's start tag and builds that tag when the user moves on. The
 * constructor makes and lays out the controls, Options() copies their texts into a
 * CTableStartOptions, and validatePage() passes that to BuildTableStart and keeps the text in
 * m_strResult. The background browse only fills its edit field, so a picked picture and a typed
 * path reach the tag by the same way.
 */
#include "wizards/ui/TableWizPage1.h"

#include "wizards/core/BrowseRules.h"
#include "wizards/core/ImageDirs.h"
#include "wizards/core/LinkPath.h"
#include "wizards/ui/ClassIdPicker.h"
#include "wizards/ui/ColorButton.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The controls are made here without a parent and become children of the page when the layouts
// take them. The numbers are control ids: they become object names, by which the help code finds
// the controls, so an id changed here must also change in the Install list.
CTableWizPage1::CTableWizPage1(const QString &strProjectPath, const QString &strBaseDir)
    : m_strProjectPath(strProjectPath), m_strBaseDir(strBaseDir),
      m_pWidth(SetControlId(NewWizardCombo(PercentItems()), 1015)),
      m_pHeight(SetControlId(NewWizardCombo(PercentItems()), 1026)),
      m_pAlign(SetControlId(NewWizardCombo(HorizontalAlignItems()), 1025)),
      m_pValign(SetControlId(NewWizardCombo({QStringLiteral("Top"), QStringLiteral("Bottom")}), 1027)),
      m_pBorder(SetControlId(NewWizardCombo(NumberItems(1, 8)), 1028)),
      m_pCellPadding(SetControlId(NewWizardCombo(NumberItems(1, 8)), 1029)),
      m_pCellSpacing(SetControlId(NewWizardCombo(NumberItems(1, 8)), 1030)),
      m_pBorderColor(SetControlId(NewWizardCombo(ColorNameItems()), 1043)),
      m_pBorderColorLight(SetControlId(NewWizardCombo(ColorNameItems()), 1047)),
      m_pBorderColorDark(SetControlId(NewWizardCombo(ColorNameItems()), 1050)),
      m_pBgColor(SetControlId(NewWizardCombo(ColorNameItems()), 1037)),
      m_pBackground(SetControlId(new QLineEdit, 1034)), m_pClassId(new CClassIdPicker(1178, 1176, 1177))
{
    setTitle(QStringLiteral("Table"));
    // Made without a parent because a widget holds one top-level layout, which is pLayout below;
    // addLayout then takes this grid over, together with the widgets in it.
    auto *pGrid = new QGridLayout;
    AddFieldRow(pGrid, 0, QStringLiteral("WIDTH"), m_pWidth);
    AddFieldRow(pGrid, 1, QStringLiteral("HEIGHT"), m_pHeight);
    AddFieldRow(pGrid, 2, QStringLiteral("ALIGN"), m_pAlign);
    AddFieldRow(pGrid, 3, QStringLiteral("VALIGN"), m_pValign);
    AddFieldRow(pGrid, 4, QStringLiteral("BORDER"), m_pBorder);
    AddFieldRow(pGrid, 5, QStringLiteral("CELLPADDING"), m_pCellPadding);
    AddFieldRow(pGrid, 6, QStringLiteral("CELLSPACING"), m_pCellSpacing);
    // The button is handed the list it stands beside, so the list must exist first; it does, being
    // made in the initializer list.
    AddFieldRow(pGrid, 7, QStringLiteral("BORDERCOLOR"), m_pBorderColor,
                SetControlId(new CColorButton(m_pBorderColor), 1045));
    AddFieldRow(pGrid, 8, QStringLiteral("BORDERCOLORLIGHT"), m_pBorderColorLight,
                SetControlId(new CColorButton(m_pBorderColorLight), 1049));
    AddFieldRow(pGrid, 9, QStringLiteral("BORDERCOLORDARK"), m_pBorderColorDark,
                SetControlId(new CColorButton(m_pBorderColorDark), 1051));
    AddFieldRow(pGrid, 10, QStringLiteral("Background Color"), m_pBgColor,
                SetControlId(new CColorButton(m_pBgColor), 1036));
    QToolButton *pBrowse = SetControlId(NewFolderButton(), 1035);
    connect(pBrowse, &QToolButton::clicked, this, &CTableWizPage1::OnBrowseBackground);
    AddFieldRow(pGrid, 11, QStringLiteral("Background Image"), m_pBackground, pBrowse);

    auto *pCss = new QGroupBox(QStringLiteral("CSS and MarkUp"));
    (new QVBoxLayout(pCss))->addWidget(m_pClassId);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pCss);

    // Comes last because the lookup searches the page's children. Every id listed must belong to a
    // control laid out above, or the assertion in Install fails. The colour and folder buttons are
    // not listed, so this call gives them no topic.
    CWizardHelp::Install(this, {1037, 1015, 1043, 1047, 1025, 1026, 1050, 1027, 1028, 1029, 1030, 1034});
}

// No field is checked, so this page never holds the user back; blank or unusual entries go to
// BuildTableStart as they stand.
bool CTableWizPage1::validatePage()
{
    m_strResult = BuildTableStart(Options());
    return true;
}

// currentText() gives whatever the edit line holds, picked or typed, and an empty string for a
// field left alone.
CTableStartOptions CTableWizPage1::Options() const
{
    CTableStartOptions opt;
    opt.m_nClassId = m_pClassId->Choice();
    opt.m_strClassId = m_pClassId->Text();
    opt.m_strWidth = m_pWidth->currentText();
    opt.m_strHeight = m_pHeight->currentText();
    opt.m_strAlign = m_pAlign->currentText();
    opt.m_strValign = m_pValign->currentText();
    opt.m_strBorder = m_pBorder->currentText();
    opt.m_strCellPadding = m_pCellPadding->currentText();
    opt.m_strCellSpacing = m_pCellSpacing->currentText();
    opt.m_strBorderColor = m_pBorderColor->currentText();
    opt.m_strBorderColorLight = m_pBorderColorLight->currentText();
    opt.m_strBorderColorDark = m_pBorderColorDark->currentText();
    opt.m_strBgColor = m_pBgColor->currentText();
    opt.m_strBackground = m_pBackground->text();
    return opt;
}

void CTableWizPage1::OnBrowseBackground()
{
    // Starts where the Image wizard last found a picture, else at the project.
    const QString strFile = BrowseForFile(BrowseStartDir(ReadFirstImageDir(), m_strProjectPath), PictureFileFilter());
    // An empty name means the user cancelled, and the field then keeps its earlier text. Otherwise
    // the chosen path replaces it, converted by MakeLinkPath with the base folder.
    if (!strFile.isEmpty())
        m_pBackground->setText(MakeLinkPath(strFile, m_strBaseDir));
}
