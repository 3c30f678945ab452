#pragma once
// "Choose Directory": a folder picked in the folder tree or typed into the path box. "->" opens the
// tree at the typed path; OK gives the text of the path box as it stands.
#include <QDialog>

class CFolderTreeCtrl;
class QComboBox;

class CChooseDirDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CChooseDirDlg(QWidget *pParent = nullptr);

    // OK: m_strPath takes the text of the path box.
    void accept() override;

    // The folder the tree opens at (set before the dialog runs; empty: Home).
    QString m_strInitialDir;
    // The path box's text: shown when the dialog opens, the chosen folder after OK.
    QString m_strPath;

protected:
    void showEvent(QShowEvent *pEvent) override;

private:
    void OnInitDialog();
    void OnGo();
    void OnFolderSelected(const QString &strPath);

    QComboBox *m_pPath;
    CFolderTreeCtrl *m_pTree;
    bool m_bInitDone = false;
    // Set while "->" opens the tree: the typed text stays as it is.
    bool m_bGoing = false;
};
