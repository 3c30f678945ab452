/*
 * Holds the table of wizard commands and the rules that read it: lookup by command id, which page
 * types a wizard accepts, and which dialog results lead to an insertion.
 */
#include "wizards/core/WizardCommandTable.h"

#include "base/CommandIds.h"
#include "base/PathRules.h"

namespace {
const char *const NO_OPEN_FILE = "No open file in editor!";
const char *const NO_FILE = "No file in editor!";
} // namespace

const QList<CWizardCommand> &WizardCommands()
{
    // Built once and kept for the program's life, so the references WizardCommand returns stay
    // valid.
    static const QList<CWizardCommand> list{
        {Cmd::WizBody, false, false, NO_OPEN_FILE},  {Cmd::WizFont, false, false, NO_OPEN_FILE},
        {Cmd::WizTable, false, false, NO_OPEN_FILE}, {Cmd::WizImage, false, false, NO_OPEN_FILE},
        {Cmd::WizColor, true, true, NO_FILE},        {Cmd::WizAlign, false, true, NO_FILE},
        {Cmd::WizList, false, true, NO_FILE},
    };
    return list;
}

const CWizardCommand &WizardCommand(int nId)
{
    for (const CWizardCommand &command : WizardCommands()) {
        if (command.m_nId == nId)
            return command;
    }
    // Debug builds stop here; where Qt's asserts are compiled out, an unknown id gets the first
    // entry, the Body wizard.
    Q_ASSERT_X(false, "WizardCommand", "not a wizard command");
    return WizardCommands().first();
}

bool IsWizardEnabledFor(const CWizardCommand &command, const QString &strPagePath)
{
    const QString strExt = PathRules::LowerExtension(strPagePath);
    return strExt == QLatin1String(".html") || strExt == QLatin1String(".htm") ||
           (command.m_bStyleSheets && strExt == QLatin1String(".css"));
}

bool InsertsOnEnd(const CWizardCommand &command, int nDialogResult)
{
    // A result of 2 inserts for a command with the flag set but not for one without it; 0 inserts
    // for neither.
    return command.m_bUnlessCancelled ? nDialogResult != 0 : nDialogResult == 1;
}
