#pragma once
// The plain text that every match of a regular expression holds, to pass over the files that do
// not hold it without running the expression on them. Only patterns read with certainty give one:
// any construct not understood here (alternation at the top, option settings, back references,
// character codes, quoting) gives none.
#include <QString>

namespace RegexLiteral {
// The longest run of plain characters that every match holds, as the pattern spells them; empty
// when none is known.
QString Required(const QString &strPattern);
} // namespace RegexLiteral
