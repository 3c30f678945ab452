#pragma once
// The Table wizard: the "Table" page, then the "Rows and Cells" page. Finish leaves the whole table
// text in m_strResult.
#include <QWizard>

class CTableWizPage1;
class CTableWizPage2;

class CTableWizSheet : public QWizard
{
    Q_OBJECT

public:
    // strProjectPath: the project file last opened; strBaseDir: the folder links are relative to.
    CTableWizSheet(const QString &strProjectPath, const QString &strBaseDir, QWidget *pParent = nullptr);

    // Each page's text is rebuilt when the user leaves it forward; the result joins both.
    bool validateCurrentPage() override;

    QString m_strResult;

private:
    CTableWizPage1 *m_pPage1;
    CTableWizPage2 *m_pPage2;
};
