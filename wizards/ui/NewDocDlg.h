#pragma once
// "New": the kind of document File New makes — a page from a template, a plain text file or a
// project.
#include <QDialog>

class QButtonGroup;

class CNewDocDlg : public QDialog
{
    Q_OBJECT

public:
    enum Choice { PageFromTemplate = 0, PlainText = 1, Project = 2 };

    explicit CNewDocDlg(QWidget *pParent = nullptr);

    // OK: the clicked kind becomes m_nChoice (a page when none was clicked).
    void accept() override;

    int m_nChoice = PageFromTemplate;

private:
    QButtonGroup *m_pKinds;
};
