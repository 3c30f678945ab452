/*
 * Builds the argument list to run and the line to show side by side from the same inputs.
 */
#include "tools/core/ConsoleCommand.h"

using namespace ToolCommand;

bool ConsoleCommand::Build(const QString &strExecutable, const QString &strSwitches, const QString &strParameters,
                           const QString &strBaseDir, CToolCommand *pCommand, QString *pstrError)
{
    *pCommand = CToolCommand();
    const QString strQuoted = strParameters.isEmpty() ? QString() : Quoted(strParameters);
    pCommand->m_strShown = strExecutable;
    // Returns before anything is added to the arguments, which leaves the list empty.
    if (strExecutable.isEmpty())
        return true;
    pCommand->m_strShown += QLatin1Char(' ');
    if (!strSwitches.isEmpty())
        pCommand->m_strShown += strSwitches + QLatin1Char(' ');
    pCommand->m_strShown += strQuoted;
    pCommand->m_listArgs << strExecutable.trimmed();
    if (!AppendSwitches(strSwitches, strBaseDir, pCommand, pstrError))
        return false;
    // Unlike the switches, the parameters are not split: "a b" stays one argument, blank included.
    if (!strParameters.isEmpty())
        pCommand->m_listArgs << strParameters;
    return true;
}
