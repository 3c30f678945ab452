#pragma once
// The menus of each window kind, kept as text in the program's resources and built into menu bars.
// Each line is "POPUP <text>", "SEPARATOR" or "<command id> <text>"; two blanks of indent per level.
#include <QString>

class QMenuBar;
class QMenu;

namespace MenuResources {
// 128 no window, 129 HTML editor, 130 project, 136 plain text, 145 browser; 110 and 125 context menus.
QString MenuText(int nResource);
// Fills the menu bar; every item is bound to its command. Recent-file items are left to the caller
// (items of command 57616 carry the property "recentList").
void BuildMenuBar(int nResource, QMenuBar *pBar);
// The first popup of a context-menu resource, as a new menu the caller owns.
QMenu *BuildPopup(int nResource);
}
