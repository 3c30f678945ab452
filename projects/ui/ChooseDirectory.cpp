/*
 * Runs the dialog through CPrompt and writes the caller's string only on acceptance, so a cancel
 * leaves it unchanged.
 */
#include "projects/ui/ChooseDirectory.h"
#include "frame/Prompt.h"
#include "panes/ui/ChooseDirDlg.h"

bool ChooseDirectory(QWidget *pParent, const QString &strInitialDir, QString *pstrChosen)
{
    CChooseDirDlg dlg(pParent);
    dlg.m_strInitialDir = strInitialDir;
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;
    *pstrChosen = dlg.m_strPath;
    return true;
}
