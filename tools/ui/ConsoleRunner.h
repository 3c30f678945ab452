#pragma once
// Runs tools through the console runner, the small program "runcon" that lives beside the
// program's executable (never looked for anywhere else).
#include "tools/core/ToolCommand.h"

class CConsoleOutput;

namespace ConsoleRunner {
QString RunnerPath();
// The folder tools run in (the start folder), where relative file names of a run are found.
QString WorkFolder();
// Starts the runner with the command in the start folder and shows its console window modally;
// returns once the user closed it. The command's program must be found first (its reason is shown
// otherwise). False, after "CreateProcess failed.", when the runner cannot be started.
// The error markers of the previous run go when it starts; with the output pane on (ToolSettings),
// the ended run goes to the Tool Output pane and its errors to the editors' margins.
bool RunWithConsoleRunner(const CToolCommand &command);
// Save Output: asks for a file and writes every byte of the output to it.
void SaveOutput(const CConsoleOutput &output);
// The output of the last run stays until the next run starts: whether there is one, and its
// console window shown again (modally), with its error lines to follow.
bool HasLastRun();
void ShowLastRun();
} // namespace ConsoleRunner
