/*
 * Builds a piece of colour markup from two pieces of state: the checked form button and
 * m_strColor. BuiltText() combines them for the preview as well as for the result, so OK stores
 * the text that the preview shows. The colour chooser is what changes m_strColor. The colour field
 * displays it, and the field's textChanged signal refreshes the preview after a choice.
 */
#include "wizards/ui/ColorTagDlg.h"

#include "wizards/core/ColorText.h"
#include "wizards/ui/ColorChooser.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// m_strColor is declared before m_pColorField, so its "#FFFFFF" default already exists when the
// field is built from it; swapping the two members would break this.
CColorTagDlg::CColorTagDlg(QWidget *pParent)
    : QDialog(pParent), m_pForms(new QButtonGroup(this)), m_pColorField(SetControlId(new QLineEdit(m_strColor), 1171)),
      m_pPreview(SetControlId(new QLabel, 1175))
{
    setWindowTitle(QStringLiteral("Get Color"));
    m_pPreview->setTextFormat(Qt::PlainText);

    auto *pGroup = new QGroupBox(QStringLiteral("Parameters"));
    auto *pGrid = new QGridLayout(pGroup);
    const struct
    {
        const char *pszText;
        int nId;
        int nForm;
    } aForms[] = {
        {"BGCOLOR", 1167, ColorFormBgColor},
        {"Alone", 1169, ColorFormAlone},
        {"background", 1172, ColorFormBackground},
        {"color", 1173, ColorFormColor},
        {"background-color", 1174, ColorFormBackgroundColor},
    };
    int nRow = 0;
    for (const auto &form : aForms) {
        QPushButton *pButton = NewWizardButton(QLatin1String(form.pszText), form.nId, true);
        m_pForms->addButton(pButton, form.nForm);
        pGrid->addWidget(pButton, nRow++, 0);
    }
    // The group is exclusive, so from here on checkedId() names one of the five forms.
    m_pForms->button(ColorFormAlone)->setChecked(true);
    // The preview has room for the longest form from the start ("#WWWWWW" is wider than any
    // "#RRGGBB"), so the dialog keeps its size, and OK its place, whichever form is chosen.
    int nPreviewWidth = 0;
    for (const auto &form : aForms)
        nPreviewWidth =
            qMax(nPreviewWidth,
                 m_pPreview->fontMetrics().horizontalAdvance(BuildColorText(form.nForm, QStringLiteral("#WWWWWW"))));
    m_pPreview->setMinimumWidth(nPreviewWidth);

    QToolButton *pChoose = SetControlId(new QToolButton, 1170);
    pChoose->setIcon(ColorButtonIcon());
    connect(pChoose, &QToolButton::clicked, this, &CColorTagDlg::OnChooseColor);
    pGrid->addWidget(pChoose, 0, 1);
    pGrid->addWidget(m_pColorField, 1, 1);
    pGrid->addWidget(m_pPreview, 2, 1, 3, 1);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addWidget(NewOkCancel(this));

    connect(m_pForms, &QButtonGroup::idClicked, this, &CColorTagDlg::UpdatePreview);
    connect(m_pColorField, &QLineEdit::textChanged, this, &CColorTagDlg::UpdatePreview);
    // Checking a button from code emits no idClicked, so the first preview has to be set by hand.
    UpdatePreview();

    CWizardHelp::Install(this, {1174, 1167, 1169, 1172, 1173});
}

void CColorTagDlg::accept()
{
    m_strResult = BuiltText();
    QDialog::accept();
}

void CColorTagDlg::OnChooseColor()
{
    CColorChooser(true).ChooseColor(m_strColor);
    // m_strColor already holds the new colour, so the textChanged emitted here rebuilds the
    // preview with it. After a cancel the old colour is written back over text typed into the
    // field.
    m_pColorField->setText(m_strColor);
}

void CColorTagDlg::UpdatePreview()
{
    m_pPreview->setText(BuiltText());
}

QString CColorTagDlg::BuiltText() const
{
    return BuildColorText(m_pForms->checkedId(), m_strColor);
}
