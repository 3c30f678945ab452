/*
 * Reads the setting but does not write it: the text goes to m_strPath on OK, and
 * ToolCommands::EditPerlPath() stores it after the dialog is accepted.
 */
#include "tools/ui/PerlPathDlg.h"
#include "tools/ui/ToolSettings.h"

#include <QLineEdit>

CPerlPathDlg::CPerlPathDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Register PERL Path"), QStringLiteral("PERL path"), pParent)
{
    const QString strPath = ToolSettings::PerlPath();
    AddField(QStringLiteral("Full path to perl.exe"), IdPath)
        ->setText(strPath.isEmpty() ? QStringLiteral("PERL\\BIN path not set") : strPath);
    AddButtons();
}

void CPerlPathDlg::accept()
{
    m_strPath = Field(IdPath)->text();
    CFieldDlg::accept();
}
