#pragma once
// The Body wizard: a BODY start tag from colours, a background image and margins.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

class CBodyTagDlg : public QDialog
{
    Q_OBJECT

public:
    // strBaseDir: the folder of the first HTML page opened (links to the background image are
    // made relative to it).
    explicit CBodyTagDlg(const QString &strBaseDir, QWidget *pParent = nullptr);

    // OK: builds m_strResult.
    void accept() override;

    QString m_strResult;

private:
    void OnBrowseImage();

    QString m_strBaseDir;
    QComboBox *m_pBgColor;
    QRadioButton *m_pFixed;
    QComboBox *m_pText;
    QLineEdit *m_pImage;
    QComboBox *m_pLink;
    QComboBox *m_pALink;
    QComboBox *m_pVLink;
    QComboBox *m_pLeftMargin;
    QComboBox *m_pTopMargin;
};
