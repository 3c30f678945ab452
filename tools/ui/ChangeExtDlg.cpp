/*
 * Asks for two extensions, starting in the "From" field; both members are filled only on OK, so a
 * cancel leaves them empty.
 */
#include "tools/ui/ChangeExtDlg.h"

#include <QLineEdit>

CChangeExtDlg::CChangeExtDlg(QWidget *pParent) : CFieldDlg(QStringLiteral("Change file extention"), QString(), pParent)
{
    AddField(QStringLiteral("From"), IdFrom)->setFocus();
    AddField(QStringLiteral("To"), IdTo);
    AddButtons();
}

void CChangeExtDlg::accept()
{
    m_strFrom = Field(IdFrom)->text();
    m_strTo = Field(IdTo)->text();
    CFieldDlg::accept();
}
