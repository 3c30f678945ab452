#pragma once
// Answers the file operations' name conflict dialog (CFileConflictDlg) as a user would: ticks
// "Apply to all" when asked to, then clicks the answer's button.
#include "panes/core/FileOpCallback.h"

class CPromptRecorder;
class QDialog;

// Works the open conflict dialog; its result, for a CPrompt handler to return.
int AnswerConflict(QDialog *pDlg, CConflictAnswer::Choice nChoice, bool bForAll = false);
// The next modal dialog is the conflict dialog, answered so.
void QueueConflictAnswer(CPromptRecorder &recorder, CConflictAnswer::Choice nChoice, bool bForAll = false);
