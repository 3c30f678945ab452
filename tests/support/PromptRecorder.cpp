/*
 * Stands in for the user at the program's prompts. While a recorder lives, its handler logs each
 * request and then answers it from the queue, or with the default once the queue is empty. The
 * Queue functions all wrap their answer in a function called only when the prompt comes.
 */
#include "PromptRecorder.h"

#include <QColorDialog>
#include <QDialog>

CPromptAnswer AnswerButton(QMessageBox::StandardButton nButton)
{
    CPromptAnswer answer;
    answer.m_nButton = nButton;
    return answer;
}

CPromptAnswer AnswerFile(const QString &strPath)
{
    CPromptAnswer answer;
    answer.m_listFiles << strPath;
    return answer;
}

CPromptAnswer CPromptRecorder::AnswerOk(const CPromptRequest &)
{
    return CPromptAnswer();
}

CPromptAnswer CPromptRecorder::AnswerCancel(const CPromptRequest &req)
{
    // Requests other than messages get Cancel without a look at their buttons.
    if (req.m_nKind != CPromptRequest::Message || (req.m_nButtons & QMessageBox::Cancel))
        return AnswerButton(QMessageBox::Cancel);
    // Without a Cancel button the lowest offered bit wins: for Yes (0x4000) and No (0x10000) that
    // is Yes.
    for (int nBit = QMessageBox::FirstButton; nBit <= QMessageBox::LastButton; nBit <<= 1) {
        if (req.m_nButtons & nBit)
            return AnswerButton(QMessageBox::StandardButton(nBit));
    }
    return CPromptAnswer();
}

CPromptAnswer CPromptRecorder::AnswerNo(const CPromptRequest &req)
{
    return AnswerButton((req.m_nButtons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
}

CPromptRecorder::CPromptRecorder(const Answer &fnDefault) : m_fnDefault(fnDefault)
{
    // The handler holds this object's address, so the destructor must put the earlier one back.
    // Nested recorders have to end in reverse order.
    m_previous = CPrompt::SetHandler([this](const CPromptRequest &req) {
        m_listRequests.append(req);
        // The answer leaves the queue before it runs, so a prompt raised while answering gets the
        // next one.
        return m_listAnswers.isEmpty() ? m_fnDefault(req) : m_listAnswers.takeFirst()(req);
    });
}

CPromptRecorder::~CPromptRecorder()
{
    CPrompt::SetHandler(m_previous);
}

void CPromptRecorder::SetDefault(const Answer &fnDefault)
{
    m_fnDefault = fnDefault;
}

void CPromptRecorder::Queue(const Answer &answer)
{
    m_listAnswers.append(answer);
}

void CPromptRecorder::QueueButton(QMessageBox::StandardButton nButton)
{
    Queue([nButton](const CPromptRequest &) { return AnswerButton(nButton); });
}

void CPromptRecorder::QueueFile(const QString &strPath)
{
    Queue([strPath](const CPromptRequest &) { return AnswerFile(strPath); });
}

void CPromptRecorder::QueueDialog(const std::function<int(QDialog *)> &fill)
{
    Queue([fill](const CPromptRequest &req) {
        CPromptAnswer answer;
        // A request that carries no dialog counts as rejected, and fill is not called.
        answer.m_nResult = req.m_pDialog ? fill(req.m_pDialog) : int(QDialog::Rejected);
        return answer;
    });
}

void CPromptRecorder::QueueColor(const QColor &color, bool bAccept)
{
    QueueDialog([color, bAccept](QDialog *pDialog) {
        auto *pColorDialog = qobject_cast<QColorDialog *>(pDialog);
        if (!pColorDialog)
            return int(QDialog::Rejected);
        // The colour is set even when the dialog is then rejected.
        pColorDialog->setCurrentColor(color);
        return int(bAccept ? QDialog::Accepted : QDialog::Rejected);
    });
}

QStringList CPromptRecorder::TextsOf(CPromptRequest::Kind nKind) const
{
    QStringList list;
    for (const CPromptRequest &req : m_listRequests) {
        if (req.m_nKind == nKind)
            list.append(req.m_strText);
    }
    return list;
}
