#pragma once
// The "Settings" dialog: colouring on or off, the largest file size that is coloured, and whether
// pages and style sheets are coloured by their mark-up; and which editing aids are on.
#include "app/core/EditingAids.h"

#include <QDialog>

class QCheckBox;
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
    // "Settings"/"MarkupColoring": 1 colours pages and style sheets by their mark-up.
    QCheckBox *m_pMarkup;
    // The editing aids ("Editing" group), one check box each, named by its key.
    QCheckBox *m_apAids[EditingAids::AidCount];

    void accept() override; // OnOK

private:
    void OnInitDialog();
    void UpdateHelpText();
};
