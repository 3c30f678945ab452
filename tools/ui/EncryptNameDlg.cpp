#include "tools/ui/EncryptNameDlg.h"
#include "frame/Prompt.h"

#include <QLineEdit>

CEncryptNameDlg::CEncryptNameDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("Encrypt filename"), QStringLiteral("Input box"), pParent)
{
    AddField(QString(), IdInput);
    QLineEdit *pValue = AddField(QStringLiteral("Number value"), IdValue);
    pValue->setAlignment(Qt::AlignHCenter);
    pValue->setText(QStringLiteral("0"));
    AddButtons();
}

void CEncryptNameDlg::accept()
{
    bool bOk = false;
    // Blanks around the number are allowed; an empty field, "1.5" or a value too large for int
    // fails.
    const int nValue = Field(IdValue)->text().trimmed().toInt(&bOk);
    if (!bOk) {
        CPrompt::MessageBox(QStringLiteral("Please enter an integer."), QMessageBox::Ok, QMessageBox::Warning);
        Field(IdValue)->setFocus();
        return;
    }
    m_nValue = nValue;
    m_strInput = Field(IdInput)->text();
    CFieldDlg::accept();
}
