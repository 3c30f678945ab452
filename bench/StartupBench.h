#pragma once
// Whole-process start-up: from the program's start to its main window shown on the display and the
// process idle, seen from outside as a user sees it.
#include <QString>
#include <QStringList>

namespace StartupBench {
// startup_empty_ms and startup_10mb_ms (with the resident memory at that moment) of the program,
// each the median of five starts with new settings of a user past the first start, in the folder.
void Run(const QString &strProgram, const QString &strDir);
} // namespace StartupBench
