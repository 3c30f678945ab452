#pragma once
// Figures of the console window of a tool run: a program writing one long line without a break,
// and one writing many short lines, up to the end of the run; and how long the window's event loop
// was held up at the most meanwhile (how long the window could not paint).
#include <QString>

namespace ConsoleBench {
// console_*_ms and console_*_longest_stall_ms, with the scripts in strDir and the runner beside the
// program strProgram.
void Run(const QString &strProgram, const QString &strDir);
} // namespace ConsoleBench
