#include "tools/ui/RunConsoleDlg.h"

#include <QLineEdit>

CRunConsoleDlg::CRunConsoleDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Run console command"), QStringLiteral("Add to command"), pParent)
{
    AddField(QStringLiteral("Switches"), IdSwitches, nullptr, QStringLiteral("Console switches"));
    QLineEdit *pParameters = AddField(QStringLiteral("Command line parameters"), IdParameters, nullptr,
                                      QStringLiteral("Console parameters"));
    AddField(QStringLiteral("Executable"), IdExecutable, nullptr, QStringLiteral("Console executable"));
    AddNote(QStringLiteral("Use full paths"));
    AddButtons(QStringLiteral("&Run"));
    pParameters->setFocus();
}

void CRunConsoleDlg::accept()
{
    m_strSwitches = Field(IdSwitches)->text();
    m_strParameters = Field(IdParameters)->text();
    m_strExecutable = Field(IdExecutable)->text();
    CFieldDlg::accept();
}
