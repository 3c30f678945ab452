/*
 * Matches the key code first, so Enter, Delete and Escape count whatever modifiers are held down.
 */
#include "panes/core/LabelEditKeys.h"

bool LabelEditKeys::EditorTakesKey(int nKey, Qt::KeyboardModifiers nModifiers)
{
    switch (nKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Escape: return true;
    default: return nModifiers.testFlag(Qt::ControlModifier);
    }
}
