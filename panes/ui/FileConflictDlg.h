#pragma once
// The question of a name conflict: the entry that exists and the one that would replace it, each with
// its size and date, and the answers Overwrite, Skip, Rename and Cancel with "Apply to all".
#include "panes/core/FileOpCallback.h"

#include <QDialog>

class QCheckBox;

class CFileConflictDlg : public QDialog
{
    Q_OBJECT

public:
    // Control ids (object names): the buttons in the order of CConflictAnswer::Choice, the check box.
    enum { IdOverwrite = 1001, IdSkip, IdRename, IdCancel, IdForAll = 1010 };
    static constexpr int ButtonId(CConflictAnswer::Choice nChoice) { return IdOverwrite + int(nChoice); }

    CFileConflictDlg(const CConflictEntry &source, const CConflictEntry &target, QWidget *pParent = nullptr);

    // The answer once the dialog has ended; closing it answers Cancel.
    CConflictAnswer Answer() const;

private:
    QCheckBox *m_pForAll;
};
