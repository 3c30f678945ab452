#pragma once
// The List wizard: an ordered list, an unordered list, or both, with placeholder items.
#include <QDialog>

class QComboBox;

class CListWizardDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CListWizardDlg(QWidget *pParent = nullptr);

    // OK: builds m_strResult; a text too large to insert shows a message and keeps the dialog open.
    void accept() override;

    QString m_strResult;

private:
    QComboBox *m_pOrderedCount;
    QComboBox *m_pOrderedType;
    QComboBox *m_pStart;
    QComboBox *m_pUnorderedCount;
    QComboBox *m_pUnorderedType;
};
