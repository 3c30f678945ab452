#pragma once
// "Recover Unsaved Work": the documents a program that did not close normally left unsaved, one row
// each (name, time, size) with a check box. Restore Selected and Discard Selected end the dialog
// with their result; Later (or closing the dialog) keeps every copy for the next start.
#include "base/RecoveryEntry.h"

#include <QDialog>
#include <QList>

class QTableWidget;

class CRecoverDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result { Later = QDialog::Rejected, Restore = 2, Discard = 3 };

    explicit CRecoverDlg(const QList<CRecoveryEntry> &listEntries, QWidget *pParent = nullptr);

    int RowCount() const;
    // The row's name (the path, or the title of an untitled document), time and size as shown.
    QString RowText(int nRow, int nColumn) const;
    bool IsChecked(int nRow) const;
    void SetChecked(int nRow, bool bChecked);
    // The entries whose rows are checked.
    QList<CRecoveryEntry> Selected() const;

private:
    QList<CRecoveryEntry> m_listEntries;
    QTableWidget *m_pTable;
};
