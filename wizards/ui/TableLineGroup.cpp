/*
 * Shows the attribute fields for one kind of table line and packs their texts into a
 * CTableLineOptions. The same code serves rows and cells, which differ only in the title, count
 * label and control ids passed in. The count is not part of Options(): the page fetches it through
 * CountEdit(), since it must first be parsed as a number.
 */
#include "wizards/ui/TableLineGroup.h"

#include "wizards/ui/ClassIdPicker.h"
#include "wizards/ui/ColorButton.h"
#include "wizards/ui/WizardControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

CTableLineGroup::CTableLineGroup(const QString &strTitle, const QString &strCountLabel, const CTableLineIds &ids)
    : QGroupBox(strTitle), m_pWidth(SetControlId(NewWizardCombo(PercentItems()), ids.m_nWidth)),
      m_pHeight(SetControlId(NewWizardCombo(PercentItems()), ids.m_nHeight)),
      m_pAlign(SetControlId(NewWizardCombo(HorizontalAlignItems()), ids.m_nAlign)),
      m_pValign(SetControlId(NewWizardCombo(VerticalAlignItems()), ids.m_nValign)),
      m_pBgColor(SetControlId(NewWizardCombo(ColorNameItems()), ids.m_nBgColor)),
      m_pCount(SetControlId(new QLineEdit(QStringLiteral("1")), ids.m_nCount)),
      m_pClassId(new CClassIdPicker(ids.m_nClassText, ids.m_nClass, ids.m_nId))
{
    // The controls were made without a parent; this layout, set on the group, makes them its
    // children and so settles who deletes them.
    auto *pGrid = new QGridLayout(this);
    AddFieldRow(pGrid, 0, QStringLiteral("WIDTH"), m_pWidth);
    AddFieldRow(pGrid, 1, QStringLiteral("HEIGHT"), m_pHeight);
    AddFieldRow(pGrid, 2, QStringLiteral("ALIGN"), m_pAlign);
    AddFieldRow(pGrid, 3, QStringLiteral("VALIGN"), m_pValign);
    AddFieldRow(pGrid, 4, QStringLiteral("Background Color"), m_pBgColor,
                SetControlId(new CColorButton(m_pBgColor), ids.m_nColorButton));
    AddFieldRow(pGrid, 5, strCountLabel, m_pCount);
    // Spans columns 0 to 2, the label, field and button columns of the rows above.
    pGrid->addWidget(m_pClassId, 6, 0, 1, 3);
}

CTableLineOptions CTableLineGroup::Options() const
{
    CTableLineOptions opt;
    opt.m_nClassId = m_pClassId->Choice();
    opt.m_strClassId = m_pClassId->Text();
    opt.m_strWidth = m_pWidth->currentText();
    opt.m_strHeight = m_pHeight->currentText();
    opt.m_strAlign = m_pAlign->currentText();
    opt.m_strValign = m_pValign->currentText();
    opt.m_strBgColor = m_pBgColor->currentText();
    return opt;
}
