#pragma once
// The project wizard's first page: the project's name and the parent folder it goes into.
#include <QWizardPage>

class CProjectWizSheet;
class QLineEdit;
class QToolButton;

class CProjectWizPage1 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CProjectWizPage1(CProjectWizSheet *pSheet);
    void initializePage() override;
    bool validatePage() override;
    void OnBrowse();

    QString m_strParentDir;
    QString m_strProjectName;
    QLineEdit *m_pNameEdit;   // 1009
    QLineEdit *m_pParentEdit; // 1007
    QToolButton *m_pBrowse;   // 1003

private:
    CProjectWizSheet *m_pSheet;
};
