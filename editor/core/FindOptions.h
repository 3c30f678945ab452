#pragma once

#include <QString>

// What the Find and Replace dialog searches for; the last search is kept for
// the Repeat command.
struct CFindOptions
{
    QString m_strFind;
    QString m_strReplace;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    bool m_bUp = false; // search towards the start of the text
};
