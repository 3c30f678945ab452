#pragma once
// Steps of the whole-program tool tests: run a command, ask whether it is enabled, and fill in the
// next tool dialog and end it with its accept button, or wait for the next console window's program.
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "frame/CommandRouter.h"
#include "tools/ui/ConsoleWnd.h"
#include "tools/ui/FieldDlg.h"

#include <QDialog>
#include <QTest>

namespace ToolSteps {
inline void Run(int nCommand)
{
    CCommandRouter::Instance().Execute(nCommand);
}

inline bool Enabled(int nCommand)
{
    return CCommandRouter::Instance().Query(nCommand).m_bEnabled;
}

inline void QueueFields(CPromptRecorder &prompts, const CFieldMap &fields)
{
    prompts.QueueDialog([fields](QDialog *pDlg) {
        FillIn(*pDlg, fields, {CFieldDlg::IdOk});
        return pDlg->result();
    });
}
// The next console window is closed once its program has ended, accepted (rejected when it was
// no console or its program did not end); its output and status go to *pstrOutput when given.
inline void QueueConsoleUntilEnd(CPromptRecorder &prompts, QString *pstrOutput = nullptr)
{
    prompts.QueueDialog([pstrOutput](QDialog *pDlg) {
        auto *pWnd = qobject_cast<CConsoleWnd *>(pDlg);
        if (!pWnd || !QTest::qWaitFor([pWnd] { return !pWnd->IsRunning(); }))
            return int(QDialog::Rejected);
        if (pstrOutput)
            *pstrOutput = pWnd->Output() + pWnd->Status();
        return int(QDialog::Accepted);
    });
}
} // namespace ToolSteps
