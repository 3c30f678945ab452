#pragma once
// "Run console command": the executable, its switches and its parameters. The parameters field
// has the focus on opening; "&Run" reads the three fields.
#include "tools/ui/FieldDlg.h"

class CRunConsoleDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdSwitches = 1196, IdParameters = 1024, IdExecutable = 1224 };
    explicit CRunConsoleDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strSwitches;
    QString m_strParameters;
    QString m_strExecutable;
};
