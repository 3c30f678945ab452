#pragma once
// What the main frame asks of the List bar and of the Project bar. Each bar fills in its link when
// it is built; until then the rules see an empty list and no Desktop tab, and the calls do nothing.
#include "panes/core/ListBarState.h"

#include <QString>
#include <functional>

struct CListBarLink
{
    // Kept up to date by the List bar.
    CListBarState m_state;
    // CListBar::SetFolder: shows a folder's files.
    std::function<void(const QString &strFolder)> m_fnSetFolder;
    // CListBar::StepAndOpen: steps from the item up or down and opens the new item.
    std::function<void(const QString &strItem, bool bUp, bool bBrowse)> m_fnStepAndOpen;
    // CFileListCtrl::RemoveCutRows: after a paste moved the cut files, their rows go.
    std::function<void()> m_fnRemoveCutRows;
};

struct CProjectBarLink
{
    // True while the Desktop tab is the current tab.
    std::function<bool()> m_fnDesktopTabCurrent;
    // New Folder in the desktop tree of the current tab.
    std::function<void()> m_fnDesktopNewFolder;
};
