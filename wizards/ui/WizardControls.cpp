/*
 * Builds the parts that wizard dialogs are put together from: value lists, editable combos,
 * buttons, an icon, an OK/Cancel box and grid rows. The widgets are created without a parent, so a
 * caller must put them in a layout or otherwise take ownership. NewWizardButton names its button
 * through SetControlId, while the other makers return unnamed widgets.
 */
#include "wizards/ui/WizardControls.h"

#include "frame/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

QStringList ColorNameItems()
{
    return {QStringLiteral("Red"),   QStringLiteral("Yellow"), QStringLiteral("Blue"),    QStringLiteral("Green"),
            QStringLiteral("Black"), QStringLiteral("White"),  QStringLiteral("Magenta"), QStringLiteral("Gray")};
}

QStringList PercentItems()
{
    return {QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("80%"), QStringLiteral("70%"),
            QStringLiteral("50%")};
}

QStringList HorizontalAlignItems()
{
    return {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
}

QStringList VerticalAlignItems()
{
    return {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom"), QStringLiteral("Baseline")};
}

// Both ends are included: 1 and 3 give "1", "2", "3", and nFirst above nLast gives an empty list.
// nLast must stay below INT_MAX, or ++n would overflow.
QStringList NumberItems(int nFirst, int nLast)
{
    QStringList list;
    for (int n = nFirst; n <= nLast; ++n)
        list.append(QString::number(n));
    return list;
}

QComboBox *NewWizardCombo(const QStringList &listItems)
{
    auto *pCombo = new QComboBox;
    pCombo->setEditable(true);
    // By default an editable combo adds the typed text to its list on Enter.
    pCombo->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, Enter neither completes "1" to "100%" nor re-cases "red" to "Red": the
    // list picks an item only when the typed text equals it, case included.
    pCombo->setCompleter(nullptr);
    pCombo->addItems(listItems);
    // Must follow addItems, because filling an empty combo selects its first item. Index -1 also
    // leaves the edit field blank.
    pCombo->setCurrentIndex(-1);
    return pCombo;
}

QPushButton *NewWizardButton(const QString &strText, int nId, bool bCheckable)
{
    auto *pButton = SetControlId(new QPushButton(strText), nId);
    pButton->setCheckable(bCheckable);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and would then take
    // Enter while focused.
    pButton->setAutoDefault(false);
    return pButton;
}

QToolButton *NewFolderButton()
{
    auto *pButton = new QToolButton;
    pButton->setIcon(
        QIcon::fromTheme(QStringLiteral("document-open"), pButton->style()->standardIcon(QStyle::SP_DirOpenIcon)));
    return pButton;
}

QIcon ColorButtonIcon()
{
    // Four swatches in a square, in case the icon theme has no colour picker.
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Swatches cover pixels 1 to 7 and 8 to 14 each way, so they touch and leave a one-pixel
    // transparent border at 0 and 15.
    painter.fillRect(1, 1, 7, 7, Qt::red);
    painter.fillRect(8, 1, 7, 7, Qt::yellow);
    painter.fillRect(1, 8, 7, 7, Qt::blue);
    painter.fillRect(8, 8, 7, 7, Qt::green);
    return QIcon::fromTheme(QStringLiteral("color-picker"), QIcon(pixmap));
}

void SetControlIdName(QWidget *pWidget, int nId)
{
    pWidget->setObjectName(QString::number(nId));
}

QString BrowseForFile(const QString &strStartDir, const QString &strFilter)
{
    return CPrompt::GetOpenFileName(QStringLiteral("Open"), strStartDir, strFilter);
}

QDialogButtonBox *NewOkCancel(QDialog *pDialog)
{
    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, pDialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, pDialog, &QDialog::reject);
    return pButtons;
}

void AddFieldRow(QGridLayout *pGrid, int nRow, const QString &strLabel, QWidget *pField, QWidget *pButton)
{
    auto *pLabel = new QLabel(strLabel);
    // With a buddy set, a mnemonic in strLabel moves the focus to pField.
    pLabel->setBuddy(pField);
    pGrid->addWidget(pLabel, nRow, 0);
    pGrid->addWidget(pField, nRow, 1);
    if (pButton)
        pGrid->addWidget(pButton, nRow, 2);
}
