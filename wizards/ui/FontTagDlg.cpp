/*
 * Gathers the settings of a font tag in one dialog and, on OK, passes them as plain text and flags
 * to BuildFontTag, which makes the markup. Nothing is checked or converted here: an empty field or
 * combo item travels on as an empty string. The face and colour choosers only fill in their
 * fields, so what stands in the fields at OK is what counts. The caller reads m_strResult after
 * the dialog has ended.
 */
#include "wizards/ui/FontTagDlg.h"

#include "frame/Prompt.h"
#include "wizards/core/FontTag.h"
#include "wizards/ui/ColorButton.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "+1" to "+5", "1" to "7", and an empty last item.
QStringList SizeItems()
{
    QStringList list;
    for (int n = 1; n <= 5; ++n)
        list.append(QStringLiteral("+%1").arg(n));
    return list + NumberItems(1, 7) + QStringList(QString());
}
} // namespace

CFontTagDlg::CFontTagDlg(QWidget *pParent)
    : QDialog(pParent), m_pFace(SetControlId(new QLineEdit, 1105)),
      m_pBaseFont(SetControlId(new QCheckBox(QStringLiteral("Basefont")), 1080)),
      m_pBaseFontSize(SetControlId(NewWizardCombo(SizeItems()), 1079)),
      m_pInsideTag(SetControlId(new QCheckBox(QStringLiteral("Inside another tag")), 1081)),
      m_pSize(SetControlId(NewWizardCombo(SizeItems()), 1075)),
      m_pColor(SetControlId(NewWizardCombo(ColorNameItems()), 1076)), m_pText(SetControlId(new QLineEdit, 1082))
{
    setWindowTitle(QStringLiteral("Choose font"));

    QPushButton *pFaceButton = NewWizardButton(QStringLiteral("Face"), 1074);
    connect(pFaceButton, &QPushButton::clicked, this, &CFontTagDlg::OnChooseFace);
    auto *pFaceGrid = new QGridLayout;
    AddFieldRow(pFaceGrid, 0, QStringLiteral("Face"), m_pFace, pFaceButton);

    auto *pBaseGroup = new QGroupBox(QStringLiteral("Basefont"));
    auto *pBaseGrid = new QGridLayout(pBaseGroup);
    pBaseGrid->addWidget(m_pBaseFont, 0, 0, 1, 2);
    AddFieldRow(pBaseGrid, 1, QStringLiteral("Basefont Size"), m_pBaseFontSize);

    auto *pFontGroup = new QGroupBox(QStringLiteral("Font"));
    auto *pFontGrid = new QGridLayout(pFontGroup);
    pFontGrid->addWidget(m_pInsideTag, 0, 0, 1, 3);
    AddFieldRow(pFontGrid, 1, QStringLiteral("Size"), m_pSize);
    // The button keeps a pointer to m_pColor and writes the chosen colour there, so the combo must
    // exist before it.
    AddFieldRow(pFontGrid, 2, QStringLiteral("Color"), m_pColor, SetControlId(new CColorButton(m_pColor), 1077));
    AddFieldRow(pFontGrid, 3, QStringLiteral("Text"), m_pText);

    // The controls were created without a parent; setting this layout on the dialog makes it their
    // owner, and they are deleted with it.
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pFaceGrid);
    pLayout->addWidget(pBaseGroup);
    pLayout->addWidget(pFontGroup);
    pLayout->addWidget(NewOkCancel(this));

    // Lists the seven input controls by the ids given above; the two chooser buttons, 1074 and
    // 1077, are not among them.
    CWizardHelp::Install(this, {1105, 1082, 1075, 1076, 1079, 1080, 1081});
}

void CFontTagDlg::accept()
{
    CFontTagOptions opt;
    opt.m_bBaseFont = m_pBaseFont->isChecked();
    opt.m_bInsideTag = m_pInsideTag->isChecked();
    opt.m_strFace = m_pFace->text();
    opt.m_strBaseFontSize = m_pBaseFontSize->currentText();
    opt.m_strSize = m_pSize->currentText();
    opt.m_strColor = m_pColor->currentText();
    opt.m_strText = m_pText->text();
    m_strResult = BuildFontTag(opt);
    QDialog::accept();
}

void CFontTagDlg::OnChooseFace()
{
    QFontDialog dlg(CPrompt::Parent());
    dlg.setOption(QFontDialog::DontUseNativeDialog, true);
    // Only the family name is taken from the chosen font; its size and style are dropped. The
    // present text goes in too, so AppendFaceName can add to faces already there, and Cancel
    // leaves the field alone.
    if (CPrompt::Exec(dlg) == QDialog::Accepted)
        m_pFace->setText(AppendFaceName(m_pFace->text(), dlg.currentFont().family()));
}
