/*
 * Asks for one extension in an unlabelled field; m_strExt takes the text as typed, only on OK.
 */
#include "tools/ui/AddExtFilterDlg.h"

#include <QLineEdit>

CAddExtFilterDlg::CAddExtFilterDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Add Extension filters"), QString(), pParent)
{
    AddField(QString(), IdExt)->setFocus();
    AddButtons();
}

void CAddExtFilterDlg::accept()
{
    m_strExt = Field(IdExt)->text();
    CFieldDlg::accept();
}
