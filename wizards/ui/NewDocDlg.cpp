/*
 * Offers three radio buttons and turns the checked one into a Choice value for the caller to read
 * after OK.
 */
#include "wizards/ui/NewDocDlg.h"

#include "wizards/ui/WizardControls.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

CNewDocDlg::CNewDocDlg(QWidget *pParent) : QDialog(pParent), m_pKinds(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("New"));
    auto *pLayout = new QVBoxLayout(this);
    // clang-format off
    const struct { int nId; const char *pszLabel; Choice nChoice; } kinds[] = {
        {1101, "&Page (from template)", PageFromTemplate},
        {1102, "Plain &Text", PlainText},
        {1160, "Project &Workspace", Project},
    };
    // clang-format on
    for (const auto &kind : kinds) {
        auto *pButton = SetControlId(new QRadioButton(QLatin1String(kind.pszLabel)), kind.nId);
        // The Choice value doubles as the button's group id, so checkedId() needs no translation:
        // a checked "Plain Text" gives 1.
        m_pKinds->addButton(pButton, kind.nChoice);
        pLayout->addWidget(pButton);
    }
    pLayout->addWidget(NewOkCancel(this));
}

void CNewDocDlg::accept()
{
    const int nChecked = m_pKinds->checkedId();
    // No button is checked at the start, and checkedId() is then -1. The test is for negative
    // because 0 is a real choice.
    m_nChoice = nChecked < 0 ? PageFromTemplate : nChecked;
    QDialog::accept();
}
