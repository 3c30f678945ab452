#pragma once
// The menus of each window kind, kept as text in the program's resources and built into menu bars.
// Each line is "POPUP <text>", "SEPARATOR" or "<command id> <text>"; two blanks of indent per level.
#include <QString>

class QMenuBar;
class QMenu;

namespace MenuResources {
// The menu resources: the menu bars of each window kind and the editors' context menus.
enum : int {
    NoDocumentMenu = 128,
    HtmlEditorMenu = 129,
    ProjectMenu = 130,
    PlainTextMenu = 136,
    BrowserMenu = 145,
    HtmlContextMenu = 110,
    PlainTextContextMenu = 125,
    ProjectTreeContextMenu = 104,
    KeywordTreeContextMenu = 108,
    ListBarContextMenu = 114,
};
QString MenuText(int nResource);
// Fills the menu bar; every item is bound to its command. Recent-file items are left to the caller
// (items of command FileMruFirst carry the property "recentList").
void BuildMenuBar(int nResource, QMenuBar *pBar);
// The first popup of a context-menu resource, as a new menu the caller owns.
QMenu *BuildPopup(int nResource);
} // namespace MenuResources
