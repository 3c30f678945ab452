#pragma once
// Which terminal emulator opens a console window: the user's $TERMINAL, then the system's
// x-terminal-emulator, then the common terminals.
#include <QStringList>

namespace TerminalChoice {
// The program names to try, in order (strTerminal is the value of $TERMINAL, maybe empty).
QStringList Candidates(const QString &strTerminal);
} // namespace TerminalChoice
