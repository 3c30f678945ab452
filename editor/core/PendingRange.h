#pragma once
// A range of positions that waits for work from the event loop, kept on the same text while the text
// changes before, in or after it.
#include <QtGlobal>

class CPendingRange
{
public:
    bool IsPending() const { return m_bPending; }
    qint64 From() const { return m_nFrom; }
    qint64 To() const { return m_nTo; }

    // Starts the range, or widens it to take in [nFrom, nTo).
    void Add(qint64 nFrom, qint64 nTo);
    void Clear();

    // Keeps the range on the same text across an insertion (or deletion) of nLength bytes at nPos:
    // an insertion at the range's end joins it. With bTakeIn the changed place joins it too.
    void Map(qint64 nPos, bool bInsert, qint64 nLength, bool bTakeIn);

private:
    bool m_bPending = false;
    qint64 m_nFrom = 0;
    qint64 m_nTo = 0;
};
