#pragma once
// The toolbar resources: the buttons of each toolbar in order, and filling a toolbar with them.
#include <QList>

class QToolBar;

namespace ToolBars {
// Button command ids of a toolbar resource (128, 132, 234, 236) in order; 0 stands for a separator.
// The Fonts toolbar (176) builds its own boxes and button.
QList<int> Buttons(int nResource);
// Adds one action per button to the toolbar, bound to its command, with its image and prompt.
void Fill(QToolBar *pBar, int nResource);
// Adds one button (bound action with image and prompt).
void AddButton(QToolBar *pBar, int nID);
} // namespace ToolBars
