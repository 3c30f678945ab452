/*
 * Works a dialog's controls for tests, looking each one up by id at the moment of use. A missing
 * control, field or item stops the test program through qFatal.
 */
#include "Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

void TypeInto(const QWidget &dlg, int nId, const QString &strText)
{
    QWidget *pField = Control<QWidget>(dlg, nId);
    // A combo box that is not editable has no line edit, so the null pointer ends in the qFatal
    // below.
    if (auto *pCombo = qobject_cast<QComboBox *>(pField))
        pField = pCombo->lineEdit();
    auto *pEdit = qobject_cast<QLineEdit *>(pField);
    if (!pEdit)
        qFatal("control %d takes no typed text", nId);
    // Selecting and deleting first empties the field even when strText is empty and no key
    // follows.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, strText);
}

void ChooseItem(const QWidget &dlg, int nId, const QString &strItem)
{
    auto *pCombo = Control<QComboBox>(dlg, nId);
    const int nIndex = pCombo->findText(strItem);
    if (nIndex < 0)
        qFatal("no item %s in %d", qPrintable(strItem), nId);
    pCombo->setCurrentIndex(nIndex);
}

void Click(const QWidget &dlg, int nId)
{
    Control<QAbstractButton>(dlg, nId)->click();
}

void ClickRadio(QRadioButton *pButton)
{
    // For a button 20 pixels high the click lands at (6, 10).
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2));
}

QString FieldText(const QWidget &dlg, int nId)
{
    QWidget *pField = Control<QWidget>(dlg, nId);
    if (auto *pCombo = qobject_cast<QComboBox *>(pField))
        return pCombo->currentText();
    return Control<QLineEdit>(dlg, nId)->text();
}

QStringList ComboItems(const QWidget &dlg, int nId)
{
    auto *pCombo = Control<QComboBox>(dlg, nId);
    QStringList list;
    for (int i = 0; i < pCombo->count(); ++i)
        list.append(pCombo->itemText(i));
    return list;
}

void FillIn(const QWidget &dlg, const CFieldMap &fields, const QList<int> &listButtons)
{
    // QMap runs in ascending id order: ids given as 12, 5 are filled as 5, 12.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        TypeInto(dlg, it.key(), it.value());
    for (const int nId : listButtons)
        Click(dlg, nId);
}
