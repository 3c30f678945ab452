/*
 * Builds the ordered names that a caller tries until one starts; the user's own choice, trimmed,
 * comes first, and a blank one is skipped so that no empty name is tried.
 */
#include "tools/core/TerminalChoice.h"

QStringList TerminalChoice::Candidates(const QString &strTerminal)
{
    QStringList list;
    if (!strTerminal.trimmed().isEmpty())
        list << strTerminal.trimmed();
    list << QStringLiteral("x-terminal-emulator") << QStringLiteral("gnome-terminal") << QStringLiteral("konsole")
         << QStringLiteral("xfce4-terminal") << QStringLiteral("mate-terminal") << QStringLiteral("lxterminal")
         << QStringLiteral("qterminal") << QStringLiteral("terminator") << QStringLiteral("alacritty")
         << QStringLiteral("kitty") << QStringLiteral("xterm");
    return list;
}
