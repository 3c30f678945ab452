#pragma once
// "Register JAVA Settings": the JDK's bin folder. It opens with the "Java path" setting, or a note
// when that is empty; OK takes the field's text, whatever it is.
#include "tools/ui/FieldDlg.h"

class CJavaPathDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int { IdPath = 1195 };
    explicit CJavaPathDlg(QWidget *pParent = nullptr);
    void accept() override;

    QString m_strPath;
};
