#pragma once
// The small dialogs of the tools: a group of labelled text fields, notes, and the buttons that end
// the dialog. Each control is named by its control id (for its help topic and for tests). A field
// with a history name offers its last entries in a drop-down list when the tools' history is on
// (ToolSettings); accepting the dialog remembers what those fields hold.
#include <QDialog>

class QGridLayout;
class QGroupBox;
class QLineEdit;

class CFieldDlg : public QDialog
{
    Q_OBJECT
public:
    // The ids of the buttons that end the dialog.
    enum : int { IdOk = 1, IdCancel = 2 };

    CFieldDlg(const QString &strCaption, const QString &strGroup, QWidget *pParent = nullptr);

    // The text field with this id (the edit of a field with a drop-down list).
    QLineEdit *Field(int nId) const;
    void accept() override;

protected:
    // A labelled text field in the group, with an optional button after it; with a history name, its
    // entries are remembered under that name.
    QLineEdit *AddField(const QString &strLabel, int nId, QWidget *pButton = nullptr,
                        const QString &strHistory = QString());
    // A labelled control of another kind in the group.
    void AddRow(const QString &strLabel, QWidget *pControl);
    void AddNote(const QString &strText);
    // The button that accepts (its text as given) and "Cancel", below the group.
    void AddButtons(const QString &strAccept = QStringLiteral("OK"));

private:
    QGroupBox *m_pGroup;
    QGridLayout *m_pGrid;
    // The fields whose entries are remembered, with their history names.
    QList<QPair<QLineEdit *, QString>> m_listHistory;
};
