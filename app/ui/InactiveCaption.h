#pragma once
// Draws a child window's caption as inactive although the window may be the active one, until the
// window is next activated.
class QMdiSubWindow;

namespace InactiveCaption {
void Draw(QMdiSubWindow *pWindow);
// Called when a window is activated: its caption is drawn as the platform draws it again.
void Clear(QMdiSubWindow *pWindow);
bool IsDrawnInactive(const QMdiSubWindow *pWindow);
}
