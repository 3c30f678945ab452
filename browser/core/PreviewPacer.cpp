/*
 * Works out a refresh time from recorded timestamps; the caller supplies the current time, and
 * every reading must come from one clock.
 */
#include "browser/core/PreviewPacer.h"

#include <algorithm>

void CPreviewPacer::OnChange(qint64 nNow)
{
    if (!m_bPending)
        m_nFirstChange = nNow;
    m_bPending = true;
    m_nLastChange = nNow;
}

void CPreviewPacer::OnRefresh(qint64 nNow)
{
    m_bPending = false;
    m_bRefreshed = true;
    m_nLastRefresh = nNow;
}

qint64 CPreviewPacer::DelayUntilRefresh(qint64 nNow) const
{
    if (!m_bPending)
        return -1;
    // Changes at 0 and 1400 give min(1700, 1500), so 1500 is due.
    qint64 nDue = std::min(m_nLastChange + kQuietMs, m_nFirstChange + kMaxWaitMs);
    if (m_bRefreshed)
        nDue = std::max(nDue, m_nLastRefresh + kMinGapMs);
    return std::max<qint64>(0, nDue - nNow);
}
