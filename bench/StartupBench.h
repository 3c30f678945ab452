#pragma once
// Whole-process start-up: from the program's start to its main window shown on the display and the
// process idle, seen from outside as a user sees it.
#include <QString>
#include <QStringList>

namespace StartupBench {
// startup_<page>_ms (with the resident memory at that moment, and for pages the work of a typed key)
// of the program and of the peer named by BENCH_PEER, with new settings of a user past the first start.
void Run(const QString &strProgram, const QString &strDir);
} // namespace StartupBench
