#pragma once
// The project wizard's second page: the project file that will be made, and a place whose files are
// copied into the new project.
#include <QWizardPage>

class CProjectWizSheet;
class QLabel;
class QLineEdit;
class QToolButton;

class CProjectWizPage2 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CProjectWizPage2(CProjectWizSheet *pSheet);
    void initializePage() override;
    bool validatePage() override;
    void OnBrowse();

    QString m_strParentDir;
    QString m_strProjectName;
    QLabel *m_pFileName;          // 1013
    QLabel *m_pFilePath;          // 1014
    QLineEdit *m_pAdditionalEdit; // 1104
    QToolButton *m_pBrowse;       // 1103

private:
    CProjectWizSheet *m_pSheet;
};
