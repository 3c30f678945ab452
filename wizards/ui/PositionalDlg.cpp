/*
 * Collects four optional attributes, each a tick box paired with an editable list, and turns them
 * into tag text on OK. AddTickedValue makes a pair and ties the list to its box; accept() reads
 * the pairs back through Read into one CPositionalOptions and hands that to BuildPositional. The
 * text is stored before QDialog::accept() ends the dialog, because the caller picks up m_strResult
 * afterwards.
 */
#include "wizards/ui/PositionalDlg.h"

#include "wizards/core/PositionalTag.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
// Counts down with both ends included: "100%", "90%" and so on to "10%", ten items.
QStringList TenPercentSteps()
{
    QStringList list;
    for (int n = 100; n >= 10; n -= 10)
        list.append(QStringLiteral("%1%").arg(n));
    return list;
}
} // namespace

CPositionalDlg::CPositionalDlg(QWidget *pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Positional"));

    auto *pAlign = new QGroupBox(QStringLiteral("Align"));
    auto *pAlignGrid = new QGridLayout(pAlign);
    m_horizontal = AddTickedValue(pAlignGrid, 0, QStringLiteral("Hori&zontal"), 1154, 1152, HorizontalAlignItems());
    m_vertical = AddTickedValue(pAlignGrid, 1, QStringLiteral("&Vertical"), 1155, 1153, VerticalAlignItems());
    auto *pSize = new QGroupBox(QStringLiteral("Height / Width"));
    auto *pSizeGrid = new QGridLayout(pSize);
    m_height = AddTickedValue(pSizeGrid, 0, QStringLiteral("&Height"), 1156, 1158, TenPercentSteps());
    m_width = AddTickedValue(pSizeGrid, 1, QStringLiteral("&Width"), 1157, 1159, TenPercentSteps());

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pAlign);
    pLayout->addWidget(pSize);
    pLayout->addWidget(NewOkCancel(this));

    // Must follow the layout code: the ids are looked up among the children of this dialog, and
    // the controls become its children only through the layouts.
    CWizardHelp::Install(this, {1152, 1153, 1154, 1155, 1156, 1157, 1158, 1159});
}

CPositionalDlg::CTickedValue CPositionalDlg::AddTickedValue(QGridLayout *pGrid, int nRow, const QString &strLabel,
                                                            int nBoxId, int nValueId, const QStringList &listItems)
{
    CTickedValue value{SetControlId(new QCheckBox(strLabel), nBoxId),
                       SetControlId(NewWizardCombo(listItems), nValueId)};
    // A new box is unticked and toggled fires only on a change, so the list has to be disabled by
    // hand to match at the start.
    value.m_pValue->setEnabled(false);
    QObject::connect(value.m_pBox, &QCheckBox::toggled, value.m_pValue, &QWidget::setEnabled);
    pGrid->addWidget(value.m_pBox, nRow, 0);
    pGrid->addWidget(value.m_pValue, nRow, 1);
    return value;
}

// A disabled list keeps its text, so strValue can be filled while bTicked is false. Both are
// passed on for that reason.
void CPositionalDlg::Read(const CTickedValue &value, bool &bTicked, QString &strValue)
{
    bTicked = value.m_pBox->isChecked();
    strValue = value.m_pValue->currentText();
}

void CPositionalDlg::accept()
{
    CPositionalOptions opt;
    Read(m_horizontal, opt.m_bHorizontal, opt.m_strHorizontal);
    Read(m_vertical, opt.m_bVertical, opt.m_strVertical);
    Read(m_height, opt.m_bHeight, opt.m_strHeight);
    Read(m_width, opt.m_bWidth, opt.m_strWidth);
    m_strResult = BuildPositional(opt);
    QDialog::accept();
}
