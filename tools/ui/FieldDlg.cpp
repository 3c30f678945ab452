#include "tools/ui/FieldDlg.h"
#include "tools/ui/ToolSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFieldDlg::CFieldDlg(const QString &strCaption, const QString &strGroup, QWidget *pParent)
    : QDialog(pParent), m_pGroup(new QGroupBox(strGroup)), m_pGrid(new QGridLayout(m_pGroup))
{
    setWindowTitle(strCaption);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pGroup);
    if (strGroup.isEmpty())
        m_pGroup->setFlat(true);
    setMinimumWidth(460);
}

QLineEdit *CFieldDlg::Field(int nId) const
{
    // The search goes down into the group box. It gives null for an id that was not added as a
    // text field.
    return findChild<QLineEdit *>(QString::number(nId));
}

QLineEdit *CFieldDlg::AddField(const QString &strLabel, int nId, QWidget *pButton, const QString &strHistory)
{
    QLineEdit *pField = nullptr;
    if (!strHistory.isEmpty() && ToolSettings::IsOn(ToolSettings::RunHistory)) {
        auto *pList = new QComboBox;
        pList->setObjectName(QString::number(nId));
        pList->setEditable(true);
        // What is typed is taken as typed: no completion from the list, no item added by Enter.
        pList->setInsertPolicy(QComboBox::NoInsert);
        pList->setCompleter(nullptr);
        pList->addItems(ToolSettings::History(strHistory));
        pList->setCurrentIndex(-1);
        pList->setEditText(QString());
        pField = pList->lineEdit();
        pField->setObjectName(QString::number(nId));
        m_listHistory.append({pField, strHistory});
        AddRow(strLabel, pList);
    } else {
        pField = new QLineEdit;
        pField->setObjectName(QString::number(nId));
        AddRow(strLabel, pField);
    }
    if (pButton)
        m_pGrid->addWidget(pButton, m_pGrid->rowCount() - 1, 2);
    return pField;
}

void CFieldDlg::accept()
{
    for (const auto &field : m_listHistory)
        ToolSettings::AddToHistory(field.second, field.first->text());
    QDialog::accept();
}

void CFieldDlg::AddRow(const QString &strLabel, QWidget *pControl)
{
    const int nRow = m_pGrid->rowCount();
    auto *pLabel = new QLabel(strLabel);
    pLabel->setBuddy(pControl);
    m_pGrid->addWidget(pLabel, nRow, 0);
    m_pGrid->addWidget(pControl, nRow, 1);
}

void CFieldDlg::AddNote(const QString &strText)
{
    m_pGrid->addWidget(new QLabel(strText), m_pGrid->rowCount(), 1);
}

void CFieldDlg::AddButtons(const QString &strAccept)
{
    auto *pOk = new QPushButton(strAccept);
    pOk->setObjectName(QString::number(IdOk));
    pOk->setDefault(true);
    auto *pCancel = new QPushButton(QStringLiteral("Cancel"));
    pCancel->setObjectName(QString::number(IdCancel));
    // accept is virtual, so a click runs the derived dialog's override, which may refuse to close.
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *pRow = new QHBoxLayout;
    pRow->addStretch(1);
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    // The cast relies on the QVBoxLayout set by the constructor; a derived dialog must not replace
    // it.
    static_cast<QVBoxLayout *>(layout())->addLayout(pRow);
}
