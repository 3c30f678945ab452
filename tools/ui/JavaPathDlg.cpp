/*
 * Shows the stored path for editing and hands the edited text back in m_strPath; nothing is
 * written to ToolSettings here, so storing it is left to the caller.
 */
#include "tools/ui/JavaPathDlg.h"
#include "tools/ui/ToolSettings.h"

#include <QLineEdit>

CJavaPathDlg::CJavaPathDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Register JAVA Settings"), QStringLiteral("Java Settings"), pParent)
{
    const QString strPath = ToolSettings::JavaPath();
    AddField(QStringLiteral("Path to java bin directory"), IdPath)
        ->setText(strPath.isEmpty() ? QStringLiteral("JAVA path not set") : strPath);
    AddButtons();
}

void CJavaPathDlg::accept()
{
    m_strPath = Field(IdPath)->text();
    CFieldDlg::accept();
}
