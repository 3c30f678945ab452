#pragma once
// The toolbar resources: the buttons of each toolbar in order, and filling a toolbar with them.
#include <QList>

class QToolBar;

namespace ToolBars {
// The toolbar resources (their ids also name the bars' windows).
enum : int {
    MainToolBar = 128,
    BrowseBar = 132,
    FontBar = 176, // builds its own boxes and button
    TagsBar = 234,
    OperationBar = 236,
};
// Button command ids of a toolbar resource in order; 0 stands for a separator.
QList<int> Buttons(int nResource);
// Adds one action per button to the toolbar, bound to its command, with its image and prompt.
void Fill(QToolBar *pBar, int nResource);
// Adds one button (bound action with image and prompt).
void AddButton(QToolBar *pBar, int nID);
} // namespace ToolBars
