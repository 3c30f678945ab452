#pragma once
// Controls the wizard dialogs share: the editable drop-down lists, their common items, the bitmap
// buttons, and the control ids that name each control (for its help topic and for tests).
#include <QStringList>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QIcon;
class QPushButton;
class QToolButton;
class QWidget;

// "Red", "Yellow", "Blue", "Green", "Black", "White", "Magenta", "Gray".
QStringList ColorNameItems();
// "100%", "90%", "80%", "70%", "50%".
QStringList PercentItems();
// "Left", "Center", "Right".
QStringList HorizontalAlignItems();
// "Top", "Middle", "Bottom", "Baseline".
QStringList VerticalAlignItems();
// The numbers nFirst to nLast as texts.
QStringList NumberItems(int nFirst, int nLast);

// An editable drop-down list with these items, nothing selected and nothing typed. Typed text is
// taken as typed: it is never completed, re-cased to a list item, nor added to the list.
QComboBox *NewWizardCombo(const QStringList &listItems);
// A push button of a wizard, pressed down and up when bCheckable. It never takes Return for itself:
// after it was clicked, Return still presses the dialog's OK (or Next, or Finish).
QPushButton *NewWizardButton(const QString &strText, int nId, bool bCheckable = false);
// The open-folder button beside a field.
QToolButton *NewFolderButton();
// The picture on every colour button.
QIcon ColorButtonIcon();

// Names pWidget by its control id: its object name is the id's digits.
void SetControlIdName(QWidget *pWidget, int nId);
// The same, returning the widget, for use where it is made.
template <class T> T *SetControlId(T *pWidget, int nId)
{
    SetControlIdName(pWidget, nId);
    return pWidget;
}

// The file-open dialog of the browse buttons; empty when cancelled.
QString BrowseForFile(const QString &strStartDir, const QString &strFilter);

// OK and Cancel buttons that accept or reject pDialog.
QDialogButtonBox *NewOkCancel(QDialog *pDialog);

// Puts a label (with pField as its buddy), pField and, when given, pButton in row nRow of pGrid.
void AddFieldRow(QGridLayout *pGrid, int nRow, const QString &strLabel, QWidget *pField, QWidget *pButton = nullptr);
