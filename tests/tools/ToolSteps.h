#pragma once
// Steps of the whole-program tool tests: run a command, ask whether it is enabled, and fill in the
// next tool dialog and end it with its accept button.
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "frame/CommandRouter.h"
#include "tools/ui/FieldDlg.h"

#include <QDialog>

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
} // namespace ToolSteps
