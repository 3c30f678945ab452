/*
 * Builds a small dialog with one line edit and leaves the typed text in m_strName for the code
 * that shows it; no extension is added here.
 */
#include "projects/ui/NewKeywordsFileDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CNewKeywordsFileDlg::CNewKeywordsFileDlg(QWidget *pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("216"));
    setWindowTitle(QStringLiteral("New Keywords file"));
    auto *pLayout = new QVBoxLayout(this);
    auto *pGroup = new QGroupBox(QStringLiteral("File Title"), this);
    auto *pGroupLayout = new QVBoxLayout(pGroup);
    auto *pText =
        new QLabel(QStringLiteral("Give this file a name. The extension \".kwd\" will be automaticaly added."), pGroup);
    pText->setWordWrap(true);
    pGroupLayout->addWidget(pText);
    m_pEdit = new QLineEdit(pGroup);
    m_pEdit->setObjectName(QStringLiteral("1182"));
    pGroupLayout->addWidget(m_pEdit);
    pLayout->addWidget(pGroup);
    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so naming QDialog::accept here still runs the override below, which
    // takes the text first.
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

void CNewKeywordsFileDlg::accept()
{
    // Taken exactly as typed, empty text included; Cancel does not pass here and leaves m_strName
    // as it was.
    m_strName = m_pEdit->text();
    QDialog::accept();
}
