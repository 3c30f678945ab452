#pragma once
// "Encrypt filename": a text (collected, unused) and the number the names are scrambled by. OK with
// a field that is not a whole number keeps the dialog open and says so.
#include "tools/ui/FieldDlg.h"

class CEncryptNameDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdInput = 1025, IdValue = 1026 };
    explicit CEncryptNameDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strInput;
    int m_nValue = 0;
};
