#pragma once
// The List bar's state as the main frame's Directory move commands need it; the List bar keeps it
// up to date.
#include <QString>

struct CListBarState
{
    int m_nItems = 0;
    bool m_bHasSelection = false;
    QString m_strSelected; // text of the selected item
    bool m_bAtTop = false;
    bool m_bAtBottom = false;
};

// Directory move up (bUp) or down is possible: a selected item, at least two items, and the
// selection is not at that end of the list.
bool CanMoveDirectory(const CListBarState &state, bool bUp);
