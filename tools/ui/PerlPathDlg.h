#pragma once
// "Register PERL Path": the full path of the Perl interpreter. It opens with the "Perl path"
// setting, or a note when that is empty; OK takes the field's text, whatever it is.
#include "tools/ui/FieldDlg.h"

class CPerlPathDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdPath = 1195 };
    explicit CPerlPathDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strPath;
};
