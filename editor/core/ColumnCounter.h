#pragma once
// Columns of a line as the caret pane shows them, counted the way the edit control counts them: one
// per character (a valid UTF-8 sequence, or a single byte that starts none), a tab up to the next
// multiple of the tab width. A line end (CR or LF) ends the count.
//
// The bytes may come in pieces (the control keeps its text in two parts); a piece may end inside a
// character. Plain ASCII is counted eight bytes at a time, so a line of megabytes costs about a
// millisecond.
#include <QtGlobal>

class CColumnCounter
{
public:
    explicit CColumnCounter(int nTabWidth, qsizetype nStartColumn = 0);

    // Counts the next bytes of the line. Nothing is counted after a line end.
    void Add(const char *pText, qsizetype nLength);
    // The column reached; a character cut short by the end of the bytes counts as its bytes would
    // alone.
    qsizetype Column() const;

    // The length of the character at p (at most nAvailable bytes looked at): 2 to 4 for a valid
    // UTF-8 sequence, otherwise 1. nAvailable short of the sequence's length makes it invalid.
    static int CharLength(const uchar *p, qsizetype nAvailable);

private:
    // Counts whole characters of the bytes; returns how many bytes were used (fewer than nLength when
    // the bytes end inside a character or at a line end).
    qsizetype Count(const uchar *p, qsizetype nLength, bool bLast);

    int m_nTabWidth;
    qsizetype m_nColumn;
    uchar m_achPending[4] = {};
    int m_nPending = 0;
    bool m_bEnded = false;
};
