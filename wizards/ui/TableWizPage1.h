#pragma once
// The "Table" page of the Table wizard: the TABLE start tag's attributes.
#include "wizards/core/TableBuilder.h"

#include <QWizardPage>

class CClassIdPicker;
class QComboBox;
class QLineEdit;

class CTableWizPage1 : public QWizardPage
{
    Q_OBJECT

public:
    // strProjectPath and strBaseDir serve the background image browse.
    CTableWizPage1(const QString &strProjectPath, const QString &strBaseDir);

    // Next: the table start is built anew, replacing the one of an earlier Next.
    bool validatePage() override;

    QString m_strResult;

private:
    CTableStartOptions Options() const;
    void OnBrowseBackground();

    QString m_strProjectPath;
    QString m_strBaseDir;
    QComboBox *m_pWidth;
    QComboBox *m_pHeight;
    QComboBox *m_pAlign;
    QComboBox *m_pValign;
    QComboBox *m_pBorder;
    QComboBox *m_pCellPadding;
    QComboBox *m_pCellSpacing;
    QComboBox *m_pBorderColor;
    QComboBox *m_pBorderColorLight;
    QComboBox *m_pBorderColorDark;
    QComboBox *m_pBgColor;
    QLineEdit *m_pBackground;
    CClassIdPicker *m_pClassId;
};
