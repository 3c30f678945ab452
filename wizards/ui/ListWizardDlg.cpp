/*
 * Offers the settings of an ordered and an unordered list side by side and, on OK, hands them as
 * text to BuildListTags. Both groups are read every time; which lists come out is decided by the
 * builder, not here. The builder can refuse by returning no value, and then the dialog stays open
 * for another try.
 */
#include "wizards/ui/ListWizardDlg.h"

#include "frame/Prompt.h"
#include "wizards/core/ListTags.h"
#include "wizards/core/TextCap.h"
#include "wizards/ui/WizardControls.h"
#include "wizards/ui/WizardHelp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

// The ordered types differ partly by case alone: in HTML "A" numbers with capital letters and "a"
// with small ones, likewise "I" and "i". Their text must therefore reach the builder with its case
// unchanged.
CListWizardDlg::CListWizardDlg(QWidget *pParent)
    : QDialog(pParent), m_pOrderedCount(SetControlId(NewWizardCombo(NumberItems(1, 10)), 1162)),
      m_pOrderedType(SetControlId(NewWizardCombo({QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"),
                                                  QStringLiteral("I"), QStringLiteral("i")}),
                                  1163)),
      m_pStart(SetControlId(NewWizardCombo(NumberItems(1, 10)), 1164)),
      m_pUnorderedCount(SetControlId(NewWizardCombo(NumberItems(1, 10)), 1165)),
      m_pUnorderedType(SetControlId(
          NewWizardCombo({QStringLiteral("disk"), QStringLiteral("circle"), QStringLiteral("square")}), 1166))
{
    setWindowTitle(QStringLiteral("List Wizard"));

    auto *pOrdered = new QGroupBox(QStringLiteral("Ordered List"));
    auto *pOrderedGrid = new QGridLayout(pOrdered);
    AddFieldRow(pOrderedGrid, 0, QStringLiteral("Quantity of items"), m_pOrderedCount);
    AddFieldRow(pOrderedGrid, 1, QStringLiteral("Bullet Type"), m_pOrderedType);
    AddFieldRow(pOrderedGrid, 2, QStringLiteral("Start"), m_pStart);
    auto *pUnordered = new QGroupBox(QStringLiteral("Unordered List"));
    auto *pUnorderedGrid = new QGridLayout(pUnordered);
    AddFieldRow(pUnorderedGrid, 0, QStringLiteral("Quantity of items"), m_pUnorderedCount);
    AddFieldRow(pUnorderedGrid, 1, QStringLiteral("Bullet Type"), m_pUnorderedType);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pOrdered);
    pLayout->addWidget(pUnordered);
    pLayout->addWidget(NewOkCancel(this));

    CWizardHelp::Install(this, {1162, 1163, 1164, 1165, 1166});
}

void CListWizardDlg::accept()
{
    CListOptions opt;
    opt.m_strOrderedCount = m_pOrderedCount->currentText();
    opt.m_strOrderedType = m_pOrderedType->currentText();
    opt.m_strStart = m_pStart->currentText();
    opt.m_strUnorderedCount = m_pUnorderedCount->currentText();
    opt.m_strUnorderedType = m_pUnorderedType->currentText();
    const std::optional<QString> strText = BuildListTags(opt);
    // An empty optional means the text would be too large. Returning without QDialog::accept keeps
    // the dialog open with its fields as they are and m_strResult untouched, so the user can lower
    // a quantity and press OK again.
    if (!strText) {
        CPrompt::MessageBox(TextTooLargeMessage(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_strResult = *strText;
    QDialog::accept();
}
