#pragma once
// The run of a console program named in the Run console command dialog: the executable, the typed
// switches and the parameters, which stay one argument.
#include "tools/core/ToolCommand.h"

namespace ConsoleCommand {
// An empty executable gives an empty command (the runner ends at once). False with the reason when
// the switches cannot be split.
bool Build(const QString &strExecutable, const QString &strSwitches, const QString &strParameters,
           const QString &strBaseDir, CToolCommand *pCommand, QString *pstrError);
} // namespace ConsoleCommand
