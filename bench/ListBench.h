#pragma once
// The List bar's figures: showing one folder of 50,000 files.
#include <QString>

// Prints list_fill_50k_ms (the folder chosen until the first screen of rows is painted) and
// list_fill_50k_total_ms (that, then the last screen of rows painted too), median of 5; the folder
// is made in strScratchDir.
void BenchListFill(const QString &strScratchDir);
