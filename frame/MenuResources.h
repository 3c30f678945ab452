#pragma once
// The menus of each window kind and the context menus, written as text literals in MenuResources.cpp
// (numbered as the menu ids the window kinds use) and built into menu bars and popups. Each line is
// "POPUP <text>", "SEPARATOR", "<command name> <text>" or "<command name>" (a name of a command's
// row, CommandRow.h: the item then shows the row's menu text); two blanks of indent per level.
// An item may end in " ?<aid key>" (EditingAids): it then comes and goes with that aid.
#include "frame/CommandTable.h"

#include <QString>

class QMenuBar;
class QMenu;

namespace MenuResources {
// The menu ids: the menu bars of each window kind and the context menus of the editors, the trees
// and the List bar.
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
