#pragma once
// The two-page wizard that asks for a new project's name, its parent folder and a place whose files
// are copied into it. It touches nothing on disk.
#include <QString>
#include <QWizard>

class CProjectWizPage1;
class CProjectWizPage2;

class CProjectWizSheet : public QWizard
{
    Q_OBJECT
public:
    explicit CProjectWizSheet(QWidget *pParent = nullptr);

    CProjectWizPage1 *m_pPage1;
    CProjectWizPage2 *m_pPage2;
    QString m_strAdditionalFiles;
    QString m_strParentDir;
    QString m_strProjectName;
};
