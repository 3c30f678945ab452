#pragma once
// The button image of each command: the desktop's icon theme where it has a fitting picture, else
// the picture shipped with the program (":/icons/<name>.png").
#include <QIcon>

namespace CommandIcons {
// The command's image; a null icon when the command has none.
QIcon Icon(int nID);
// True when the command's image also shows beside its menu items (the images of toolbar resources
// 128, 132, 176, 141, 143, 145, 232 and 234; those of the Operation toolbar do not).
bool HasMenuImage(int nID);
// The program's own icon.
QIcon ProgramIcon();
} // namespace CommandIcons
