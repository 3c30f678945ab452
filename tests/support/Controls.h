#pragma once
// A dialog's controls reached by their ids (object names) and worked as a user would.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QRadioButton;

// The control with this id in dlg; the test stops when there is none of that kind.
template <class T> T *Control(const QWidget &dlg, int nId)
{
    T *pControl = dlg.findChild<T *>(QString::number(nId));
    if (!pControl)
        qFatal("no control %d of the expected kind", nId);
    return pControl;
}

// Types strText over the text of the field with this id (a combo box's own edit field too).
void TypeInto(const QWidget &dlg, int nId, const QString &strText);
// Picks the item strItem from the list of the combo box with this id.
void ChooseItem(const QWidget &dlg, int nId, const QString &strItem);
// Clicks the button with this id.
void Click(const QWidget &dlg, int nId);
// Clicks a radio button on its round mark, where a user clicks.
void ClickRadio(QRadioButton *pButton);
// The text of a field or of a combo box's current entry.
QString FieldText(const QWidget &dlg, int nId);
QStringList ComboItems(const QWidget &dlg, int nId);

// Texts typed into fields, by control id.
using CFieldMap = QMap<int, QString>;

// Types each text into its field, then clicks the buttons in order.
void FillIn(const QWidget &dlg, const CFieldMap &fields, const QList<int> &listButtons = QList<int>());
