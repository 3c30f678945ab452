#pragma once
// The "Rows and Cells" page of the Table wizard: row and cell attributes and the two counts.
#include <QWizardPage>

class CTableLineGroup;
class QLineEdit;

class CTableWizPage2 : public QWizardPage
{
    Q_OBJECT

public:
    CTableWizPage2();

    // Finish: reads both counts and builds the rows. A count that is no whole number, or a table too
    // large to insert, shows a message and keeps the page open.
    bool validatePage() override;

    QString m_strResult;

private:
    static bool ReadCount(QLineEdit *pField, int &nCount);

    CTableLineGroup *m_pRows;
    CTableLineGroup *m_pCells;
};
