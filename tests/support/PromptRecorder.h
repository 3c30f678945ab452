#pragma once
// Stands in for every message box, file dialog, colour dialog and modal dialog of the program (the
// CPrompt seam) while it lives: records each request and answers it with the next queued answer, or,
// with none queued, with the default answer.
#include "frame/Prompt.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>

class QDialog;

class CPromptRecorder
{
public:
    using Answer = std::function<CPromptAnswer(const CPromptRequest &)>;

    // Default answers. AnswerOk: OK to a message; file and modal dialogs cancelled. AnswerCancel: Cancel
    // where the message offers it, else its first button; dialogs cancelled. AnswerNo: No where the
    // message offers it, else OK; dialogs cancelled.
    static CPromptAnswer AnswerOk(const CPromptRequest &req);
    static CPromptAnswer AnswerCancel(const CPromptRequest &req);
    static CPromptAnswer AnswerNo(const CPromptRequest &req);

    explicit CPromptRecorder(const Answer &fnDefault = AnswerOk);
    ~CPromptRecorder();
    CPromptRecorder(const CPromptRecorder &) = delete;
    CPromptRecorder &operator=(const CPromptRecorder &) = delete;

    // The answer to every prompt nothing is queued for, from now on.
    void SetDefault(const Answer &fnDefault);
    void Queue(const Answer &answer);
    void QueueButton(QMessageBox::StandardButton nButton);
    void QueueFile(const QString &strPath);
    // The next modal dialog is handled by fill, which returns QDialog::Accepted or Rejected.
    void QueueDialog(const std::function<int(QDialog *)> &fill);
    // The colour dialog's user picks color and presses OK (or Cancel when bAccept is false).
    void QueueColor(const QColor &color, bool bAccept = true);

    // Texts of the messages shown, in order.
    QStringList Messages() const { return TextsOf(CPromptRequest::Message); }
    // Titles of the modal dialogs asked for, in order.
    QStringList Dialogs() const { return TextsOf(CPromptRequest::Dialog); }
    int CountDialogs(const QString &strTitle) const { return int(Dialogs().count(strTitle)); }

    QList<CPromptRequest> m_listRequests;

private:
    QStringList TextsOf(CPromptRequest::Kind nKind) const;

    CPrompt::Handler m_previous;
    Answer m_fnDefault;
    QList<Answer> m_listAnswers;
};

// Answers a message box with a button.
CPromptAnswer AnswerButton(QMessageBox::StandardButton nButton);
// Answers a file dialog with a path.
CPromptAnswer AnswerFile(const QString &strPath);
