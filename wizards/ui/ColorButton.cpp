/*
 * Connects a tool button's click to a modal colour choice whose text lands in a combo box.
 */
#include "wizards/ui/ColorButton.h"

#include "wizards/ui/ColorChooser.h"
#include "wizards/ui/WizardControls.h"

#include <QComboBox>

CColorButton::CColorButton(QComboBox *pField, bool bFullOpen) : m_pField(pField), m_bFullOpen(bFullOpen)
{
    setIcon(ColorButtonIcon());
    connect(this, &QToolButton::clicked, this, &CColorButton::OnClicked);
}

void CColorButton::OnClicked()
{
    // Starts empty because ChooseColor does not touch it on cancel.
    QString strColor;
    CColorChooser(m_bFullOpen).ChooseColor(strColor);
    m_pField->setEditText(strColor);
}
