#include "tools/ui/JavaOptionsDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
QComboBox *NewSizeList(int nId, const QStringList &listItems)
{
    auto *pList = new QComboBox;
    pList->setObjectName(QString::number(nId));
    pList->setEditable(true);
    pList->setInsertPolicy(QComboBox::NoInsert);
    pList->addItems(listItems);
    // Adding items to an empty combo box selects the first one; -1 takes that back, so the text
    // starts empty and accept() can see that no size was chosen.
    pList->setCurrentIndex(-1);
    pList->setEnabled(false);
    return pList;
}

QRadioButton *NewRadio(const QString &strText, int nId)
{
    auto *pButton = new QRadioButton(strText);
    pButton->setObjectName(QString::number(nId));
    return pButton;
}
} // namespace

CJavaOptionsDlg::CJavaOptionsDlg(QWidget *pParent)
    : CFieldDlg(QStringLiteral("JAVA command-line options"), QString(), pParent),
      m_pWidth(NewSizeList(IdWidth, {"200", "300", "400", "600", "800"})),
      m_pHeight(NewSizeList(IdHeight, {"100", "200", "300", "400", "600", "800"}))
{
    QLineEdit *pCompiler = AddField(QStringLiteral("exe"), IdCompiler);
    pCompiler->setAlignment(Qt::AlignHCenter);
    pCompiler->setText(QStringLiteral("javac"));
    AddField(QStringLiteral("Switches"), IdSwitches, nullptr, QStringLiteral("Java switches"));
    QRadioButton *pCreate = NewRadio(QStringLiteral("Yes, create html"), IdCreateHtml);
    QRadioButton *pJust = NewRadio(QStringLiteral("No, just compile"), IdJustCompile);
    AddRow(QStringLiteral("Applet"), pCreate);
    AddRow(QString(), pJust);
    AddRow(QStringLiteral("Width"), m_pWidth);
    AddRow(QStringLiteral("Height"), m_pHeight);
    AddButtons();
    pJust->setChecked(true);
    connect(pCreate, &QRadioButton::clicked, this, [this] { SetCreateHtml(true); });
    connect(pJust, &QRadioButton::clicked, this, [this] { SetCreateHtml(false); });
}

void CJavaOptionsDlg::SetCreateHtml(bool bOn)
{
    m_bCreateHtml = bOn ? 1 : 0;
    m_pWidth->setEnabled(bOn);
    m_pHeight->setEnabled(bOn);
}

void CJavaOptionsDlg::accept()
{
    m_strSwitches = Field(IdSwitches)->text();
    m_strCompiler = Field(IdCompiler)->text();
    // An empty text becomes "200" for either size and a typed one is taken as written: a blank
    // width with height "150" gives "200" and "150". With the flag at 0 both members keep their
    // previous value.
    if (m_bCreateHtml == 1) {
        m_strWidth = m_pWidth->currentText().isEmpty() ? QStringLiteral("200") : m_pWidth->currentText();
        m_strHeight = m_pHeight->currentText().isEmpty() ? QStringLiteral("200") : m_pHeight->currentText();
    }
    CFieldDlg::accept();
}
