#pragma once
// The "Settings" dialog: colouring on or off and the largest file size that is coloured.
#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;

class CSyntaxSettingsDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 230, IDC_ON = 1214, IDC_OFF = 1215, IDC_HELPTEXT = 1213, IDC_FILESIZE = 1216 };

    explicit CSyntaxSettingsDlg(QWidget *pParent = nullptr);

    int m_nFileSize = 0;
    int m_nColoringOn = 1;

    QRadioButton *m_pOn;
    QRadioButton *m_pOff;
    QLabel *m_pHelpText;
    QComboBox *m_pFileSize;

    void accept() override; // OnOK

private:
    void OnInitDialog();
    void UpdateHelpText();
};
