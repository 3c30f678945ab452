/*
 * Lays out a text field and two mutually exclusive buttons in one row, and reports the text and
 * the pressed button to its owner.
 */
#include "wizards/ui/ClassIdPicker.h"

#include "wizards/core/TableBuilder.h"
#include "wizards/ui/WizardControls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton *NewChoiceButton(const char *pszText, int nId)
{
    QPushButton *pButton = NewWizardButton(QLatin1String(pszText), nId, true);
    // Auto-exclusive buttons under one parent release each other, and a click on the pressed one
    // leaves it pressed, so after a first click Choice() no longer gives ClassIdNone.
    pButton->setAutoExclusive(true);
    return pButton;
}
} // namespace

CClassIdPicker::CClassIdPicker(int nTextId, int nClassId, int nIdId)
    : m_pText(SetControlId(new QLineEdit, nTextId)), m_pClass(NewChoiceButton("CLASS", nClassId)),
      m_pId(NewChoiceButton("ID", nIdId))
{
    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pText, 1);
    pLayout->addWidget(m_pClass);
    pLayout->addWidget(m_pId);
}

int CClassIdPicker::Choice() const
{
    if (m_pClass->isChecked())
        return ClassIdClass;
    return m_pId->isChecked() ? ClassIdId : ClassIdNone;
}

QString CClassIdPicker::Text() const
{
    return m_pText->text();
}
