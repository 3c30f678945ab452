/*
 * Reads the two counts and the row and cell attributes and has BuildTableRows turn them into the
 * table's rows. QWizard stays on the page whenever validatePage returns false, so each failure
 * shows its message and returns before m_strResult is changed.
 */
#include "wizards/ui/TableWizPage2.h"

#include "frame/Prompt.h"
#include "wizards/core/TableBuilder.h"
#include "wizards/core/TextCap.h"
#include "wizards/ui/TableLineGroup.h"
#include "wizards/ui/WizardHelp.h"

#include <QHBoxLayout>
#include <QLineEdit>

CTableWizPage2::CTableWizPage2()
    : m_pRows(new CTableLineGroup(QStringLiteral("Rows"), QStringLiteral("How many Rows"),
                                  {1052, 1053, 1054, 1062, 1055, 1056, 1064, 1181, 1179, 1180})),
      m_pCells(new CTableLineGroup(QStringLiteral("Cells"), QStringLiteral("Cells per row"),
                                   {1057, 1058, 1059, 1063, 1060, 1061, 1033, 1182, 1183, 1184}))
{
    setTitle(QStringLiteral("Rows and Cells"));
    m_pCells->CountEdit()->setAlignment(Qt::AlignCenter);
    auto *pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pRows);
    pLayout->addWidget(m_pCells);

    CWizardHelp::Install(this, {1059, 1060, 1062, 1063, 1064, 1052, 1053, 1054, 1055, 1033, 1057, 1058});
}

bool CTableWizPage2::validatePage()
{
    CTableRowsOptions opt;
    // The cell count is read only if the row count was good, so one press of the button brings up
    // at most one message about the counts.
    if (!ReadCount(m_pRows->CountEdit(), opt.m_nRows) || !ReadCount(m_pCells->CountEdit(), opt.m_nCells))
        return false;
    opt.m_row = m_pRows->Options();
    opt.m_cell = m_pCells->Options();
    const std::optional<QString> strRows = BuildTableRows(opt);
    if (!strRows) {
        CPrompt::MessageBox(TextTooLargeMessage(), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    m_strResult = *strRows;
    return true;
}

bool CTableWizPage2::ReadCount(QLineEdit *pField, int &nCount)
{
    bool bOk = false;
    // Surrounding blanks are allowed: " 3 " gives 3. An empty field, "2.5" or a number beyond int
    // fails and sets nCount to 0; the sign is not checked here.
    nCount = pField->text().trimmed().toInt(&bOk);
    if (bOk)
        return true;
    CPrompt::MessageBox(QStringLiteral("Please enter an integer."), QMessageBox::Ok, QMessageBox::Warning);
    // Selecting the whole entry lets the next typing replace it.
    pField->setFocus();
    pField->selectAll();
    return false;
}
