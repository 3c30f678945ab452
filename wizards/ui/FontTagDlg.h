#pragma once
// The Font wizard: a BASEFONT tag, or a FONT element around a text.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CFontTagDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFontTagDlg(QWidget *pParent = nullptr);

    // OK: builds m_strResult.
    void accept() override;

    QString m_strResult;

private:
    void OnChooseFace();

    QLineEdit *m_pFace;
    QCheckBox *m_pBaseFont;
    QComboBox *m_pBaseFontSize;
    QCheckBox *m_pInsideTag;
    QComboBox *m_pSize;
    QComboBox *m_pColor;
    QLineEdit *m_pText;
};
