#pragma once
// The Image wizard: an IMG tag, optionally inside an anchor, with the folders where the user last
// picked pictures remembered between runs.
#include <QDialog>

class QComboBox;
class QLineEdit;

class CImageTagDlg : public QDialog
{
    Q_OBJECT

public:
    // strBaseDir: the folder that picture and link paths are made relative to.
    explicit CImageTagDlg(const QString &strBaseDir, QWidget *pParent = nullptr);
    // Saves the folder list, whether the dialog ended with OK or Cancel.
    ~CImageTagDlg() override;

    // OK: builds m_strResult.
    void accept() override;

    QString m_strResult;

private:
    void OnBrowseImage();
    void OnBrowseLink();
    QStringList ImageDirItems() const;

    QString m_strBaseDir;
    QComboBox *m_pImageDirs;
    QLineEdit *m_pImage;
    QComboBox *m_pAlign;
    QComboBox *m_pBorder;
    QLineEdit *m_pLinkTo;
    QLineEdit *m_pText;
};
