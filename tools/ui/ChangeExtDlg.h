#pragma once
// "Change file extention": the extension to replace and the one to put in its place, as typed.
#include "tools/ui/FieldDlg.h"

class CChangeExtDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdFrom = 1004, IdTo = 1008 };
    explicit CChangeExtDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strFrom;
    QString m_strTo;
};
