#pragma once
// One Find in Files run as the Search Results pane keeps it: what was searched for and where, and
// the files found so far.
#include "search/core/FileSearch.h"

struct CSearchRun
{
    CSearchOptions m_options;
    QString m_strIn; // the folder, or the entry for the open documents
    bool m_bReplace = false;
    QList<CFileHits> m_listFiles; // with matches, or not read (m_strError)
    CSearchProgress m_progress;
    bool m_bStopped = false;
    qint64 m_nMatchLimit = 0; // the matches the search stops at

    // "The search stopped at 20,000 matches." when it did, else empty.
    QString LimitText() const;

    // "Find "x" in /site" as the pane's list of runs shows it.
    QString Title() const;
    // The count and the progress line.
    QString StatusText() const;
};
