#pragma once
// "JAVA command-line options": the compiler's name, the switches, and whether an applet page is
// written after the compile, with its width and height (the two lists are enabled with the page).
#include "tools/ui/FieldDlg.h"

class QComboBox;
class QRadioButton;

class CJavaOptionsDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int {
        IdCompiler = 1199,
        IdSwitches = 1198,
        IdCreateHtml = 1200,
        IdJustCompile = 1201,
        IdWidth = 1159,
        IdHeight = 1158
    };
    explicit CJavaOptionsDlg(QWidget *pParent = nullptr);
    void accept() override;

    int m_bCreateHtml = 0;
    QString m_strCompiler;
    QString m_strSwitches;
    QString m_strWidth;
    QString m_strHeight;

private:
    void SetCreateHtml(bool bOn);

    QComboBox *m_pWidth;
    QComboBox *m_pHeight;
};
