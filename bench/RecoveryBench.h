#pragma once
// Figures of the recovery copies on the 10 MB page: what taking a copy costs the window, and typing
// while the writer thread writes copies.
#include <QString>

namespace RecoveryBench {
// recovery_snapshot_10mb and keystroke_total_10mb_recovering, with the page and the recovery folder
// in strDir.
void Run(const QString &strDir);
} // namespace RecoveryBench
