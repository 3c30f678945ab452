/*
 * Keeps the last differing look at one file between calls and measures the quiet time from it;
 * looks at two files through one object would restart each other's wait.
 */
#include "base/FileSettling.h"

#include <QDateTime>
#include <QDeadlineTimer>

qint64 CFileSettling::WaitBeforeUse(const CFileIdentity &idNow, qint64 nNowMs, qint64 nWallNs)
{
    const bool bOldStamp = idNow.Kind() != CFileIdentity::Missing && nWallNs - idNow.MTimeNs() >= kSettleMs * 1000000;
    if (!bOldStamp && (!m_bLooked || !idNow.SameStat(m_idLooked))) {
        m_bLooked = true;
        m_idLooked = idNow;
        m_nLookedMs = nNowMs;
        return kSettleMs;
    }
    const qint64 nQuietMs = nNowMs - m_nLookedMs;
    // Equal looks at 1000 and 1100 ms leave 150 ms to wait.
    if (!bOldStamp && nQuietMs < kSettleMs)
        return kSettleMs - nQuietMs;
    Reset();
    return 0;
}

qint64 CFileSettling::WaitBeforeUse(const CFileIdentity &idNow)
{
    return WaitBeforeUse(idNow, QDeadlineTimer::current().deadline(), QDateTime::currentMSecsSinceEpoch() * 1000000);
}
