#pragma once
#include <QString>

// Reads a typed number the forgiving way: leading blanks skipped, an optional sign, then decimal
// digits up to the first other character ("12000x" is 12000, "abc" is 0). Saturates at the 32-bit limits.
int ParseDecimalPrefix(const QString &strText);
