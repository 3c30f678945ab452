#pragma once
// "Enter command line parameters": the switches, work file and output file of a Perl run. The two
// folder buttons browse for the files; "&Run" reads the three fields.
#include "tools/ui/FieldDlg.h"

class CPerlArgsDlg : public CFieldDlg
{
    Q_OBJECT
public:
    enum : int {
        IdSwitches = 1196,
        IdWorkFile = 1024,
        IdOutputFile = 1202,
        IdBrowseWork = 1203,
        IdBrowseOutput = 1204,
        IdPerlPath = 1197
    };
    // strPerlPath is shown in the dialog.
    explicit CPerlArgsDlg(const QString &strPerlPath, QWidget *pParent = nullptr);
    void accept() override;

    QString m_strPerlPath;
    QString m_strSwitches;
    QString m_strWorkFile;
    QString m_strOutputFile;

private:
    // Browses for a file: the chosen path, or "" when cancelled, goes to the member and the field.
    void Browse(int nField, QString *pstrMember);
};
