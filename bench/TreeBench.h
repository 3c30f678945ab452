#pragma once
// The project tree's figure: filling one large folder into the tree.
#include <QString>

// Prints tree_expand_10k_ms: one folder of 10,000 files and 100 folders, made in strScratchDir,
// opened in the project tree (median of 5).
void BenchTreeExpand(const QString &strScratchDir);
