#pragma once
// The "Settings" dialog: colouring on or off, the largest file size that is coloured, and whether
// pages and style sheets are coloured by their mark-up; whether files are read in their own encoding;
// which editing aids are on; below them, the on/off settings other parts of the program add (each
// "Settings"/<key> = 1 when on).
#include "base/EditingAids.h"

#include <QDialog>
#include <QList>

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

    struct COption
    {
        QString m_strKey;
        QString m_strText;
        // Switched on by the first start of the program.
        bool m_bOnAtFirstStart = false;
    };
    static void AddOption(const COption &option);
    // The first start: the options that say so are switched on.
    static void SwitchOnFirstStartOptions();

    int m_nFileSize = 0;
    int m_nColoringOn = 1;

    QRadioButton *m_pOn;
    QRadioButton *m_pOff;
    QLabel *m_pHelpText;
    QComboBox *m_pFileSize;
    // "Settings"/"MarkupColoring": 1 colours pages and style sheets by their mark-up.
    QCheckBox *m_pMarkup;
    // "Settings"/"FileEncodings": 1 reads and writes each file in its own encoding (FileEncoding).
    QCheckBox *m_pEncodings;
    QList<QCheckBox *> m_listOptions; // named by their keys
    // The editing aids ("Editing" group), one check box each, named by its key.
    QCheckBox *m_apAids[EditingAids::AidCount];

    void accept() override; // OnOK

private:
    static QList<COption> &Options();
    void OnInitDialog();
    void UpdateHelpText();
};
