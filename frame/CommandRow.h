#pragma once
// One command as the subsystem that handles it writes it beside its handlers: its id and name, its
// menu text, prompt, picture and keys (see CommandRows.h for entering a table of them).
#include "base/CommandIds.h"

struct CCommandRow
{
    enum EFlag : int {
        NoMenuImage = 1, // the picture shows on toolbar buttons only, not beside menu items
    };
    int m_nID;
    const char *m_pszName;             // the name the menu texts use ("PerlRun")
    const char *m_pszText = nullptr;   // the menu text where the command has one of its own
    const char *m_pszPrompt = nullptr; // status-bar text, "\n", tooltip (CommandPrompts)
    // The picture: the shipped ":/icons/<name>.png", then after a blank the icon theme's name for it.
    const char *m_pszIcon = nullptr;
    // The keys in portable text, "; " between two ("Ctrl+Z; Alt+Backspace"); a key may end in
    // " ?<aid key>" (EditingAids): it works while that aid is on.
    const char *m_pszKeys = nullptr;
    int m_nFlags = 0;
};

// The command's id and its name as the menu texts write it, from its name in CommandIds.h.
#define TARNBECK_COMMAND(name) Cmd::name, #name
