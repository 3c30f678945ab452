/*
 * Answers the conflict dialog by working its real controls, either at once or from the recorder's
 * queue when the dialog comes up.
 */
#include "ConflictAnswer.h"
#include "Controls.h"
#include "PromptRecorder.h"
#include "panes/ui/FileConflictDlg.h"

#include <QCheckBox>
#include <QDialog>

int AnswerConflict(QDialog *pDlg, CConflictAnswer::Choice nChoice, bool bForAll)
{
    // Set before the click, which may already end the dialog.
    Control<QCheckBox>(*pDlg, CFileConflictDlg::IdForAll)->setChecked(bForAll);
    Click(*pDlg, CFileConflictDlg::ButtonId(nChoice));
    return pDlg->result();
}

void QueueConflictAnswer(CPromptRecorder &recorder, CConflictAnswer::Choice nChoice, bool bForAll)
{
    recorder.QueueDialog([nChoice, bForAll](QDialog *pDlg) { return AnswerConflict(pDlg, nChoice, bForAll); });
}
