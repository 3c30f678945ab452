#pragma once
// The button image of each command, as its row (CommandRow.h) names it: the desktop's icon theme
// where it has a fitting picture, else the picture shipped with the program (":/icons/<name>.png").
#include <QIcon>

namespace CommandIcons {
// The command's image; a null icon when the command has none.
QIcon Icon(int nID);
// True when the command's image also shows beside its menu items (all but those whose row says
// CCommandRow::NoMenuImage: the buttons of the Operation toolbar).
bool HasMenuImage(int nID);
// The program's own icon.
QIcon ProgramIcon();
} // namespace CommandIcons
