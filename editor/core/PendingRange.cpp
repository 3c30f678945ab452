/*
 * Keeps a pending range attached to its text by moving both ends through each edit.
 */
#include "editor/core/PendingRange.h"

#include <algorithm>

void CPendingRange::Add(qint64 nFrom, qint64 nTo)
{
    if (m_bPending) {
        // A gap is taken in too: 10 to 20 plus 40 to 50 gives 10 to 50.
        m_nFrom = std::min(m_nFrom, nFrom);
        m_nTo = std::max(m_nTo, nTo);
    } else {
        m_bPending = true;
        m_nFrom = nFrom;
        m_nTo = nTo;
    }
}

void CPendingRange::Clear()
{
    m_bPending = false;
    m_nFrom = m_nTo = 0;
}

void CPendingRange::Map(qint64 nPos, bool bInsert, qint64 nLength, bool bTakeIn)
{
    if (!m_bPending)
        return;
    auto map = [&](qint64 p) {
        if (bInsert)
            return p > nPos ? p + nLength : p;
        if (p <= nPos)
            return p;
        return p < nPos + nLength ? nPos : p - nLength;
    };
    // The end needs its own case because map leaves a position equal to nPos alone: inserting 5 at
    // 20 turns 10 to 20 into 10 to 25.
    const qint64 nTo = bInsert && m_nTo == nPos ? m_nTo + nLength : map(m_nTo);
    m_nFrom = map(m_nFrom);
    m_nTo = nTo;
    if (bTakeIn) {
        m_nFrom = std::min(m_nFrom, nPos);
        m_nTo = std::max(m_nTo, bInsert ? nPos + nLength : nPos);
    }
}
