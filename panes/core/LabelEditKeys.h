#pragma once
// Keys pressed while a tree item's label is edited: the ones the edit field takes before the main
// window's shortcuts see them.
#include <Qt>

namespace LabelEditKeys {
// Enter, Delete, Escape and every key pressed with Ctrl.
bool EditorTakesKey(int nKey, Qt::KeyboardModifiers nModifiers);
} // namespace LabelEditKeys
