#pragma once
// "New Keywords file": asks for the name of a new keywords file.
#include <QDialog>
#include <QString>

class QLineEdit;

class CNewKeywordsFileDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CNewKeywordsFileDlg(QWidget *pParent = nullptr);
    void accept() override;

    // The typed name, taken on OK.
    QString m_strName;

private:
    QLineEdit *m_pEdit = nullptr;
};
