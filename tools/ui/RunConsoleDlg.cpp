/*
 * Copies three free-text fields to the public members on accept and starts nothing itself.
 */
#include "tools/ui/RunConsoleDlg.h"

#include <QLineEdit>

CRunConsoleDlg::CRunConsoleDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Run console command"), QStringLiteral("Add to command"), pParent)
{
    AddField(QStringLiteral("Switches"), IdSwitches);
    QLineEdit *pParameters = AddField(QStringLiteral("Command line parameters"), IdParameters);
    AddField(QStringLiteral("Executable"), IdExecutable);
    AddNote(QStringLiteral("Use full paths"));
    AddButtons(QStringLiteral("&Run"));
    // Qt's own choice would be the first widget in the tab order, and the Switches field is added
    // ahead of this one.
    pParameters->setFocus();
}

void CRunConsoleDlg::accept()
{
    m_strSwitches = Field(IdSwitches)->text();
    m_strParameters = Field(IdParameters)->text();
    m_strExecutable = Field(IdExecutable)->text();
    CFieldDlg::accept();
}
