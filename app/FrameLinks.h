#pragma once
// What the main frame asks of the List bar and of the Project bar. The main frame fills in both links
// when it builds the bars; until then the rules see an empty list and no Desktop tab, and the calls
// do nothing.
#include "panes/core/ListBarState.h"

#include <QString>
#include <functional>

struct CListBarLink
{
    // The List bar's state, copied each time it changes.
    CListBarState m_state;
    // CListBar::SetFolder: shows a folder's files.
    std::function<void(const QString &strFolder)> m_fnSetFolder;
    // CListBar::StepAndOpen: steps from the item up or down and opens the new item.
    std::function<void(const QString &strItem, bool bUp, bool bBrowse)> m_fnStepAndOpen;
};

struct CProjectBarLink
{
    // True while the Desktop tab is the current tab.
    std::function<bool()> m_fnDesktopTabCurrent;
    // New Folder in the desktop tree of the current tab.
    std::function<void()> m_fnDesktopNewFolder;
};
