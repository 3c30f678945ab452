/*
 * Answers from the stored state alone; with fewer than two items neither direction is possible.
 */
#include "panes/core/ListBarState.h"

bool CanMoveDirectory(const CListBarState &state, bool bUp)
{
    if (!state.m_bHasSelection || state.m_nItems < 2)
        return false;
    return bUp ? !state.m_bAtTop : !state.m_bAtBottom;
}
