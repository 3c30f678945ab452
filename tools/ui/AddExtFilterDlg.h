#pragma once
// "Add Extension filters": one more extension the List bar's browser commands accept.
#include "tools/ui/FieldDlg.h"

class CAddExtFilterDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdExt = 1211 };
    explicit CAddExtFilterDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strExt;
};
