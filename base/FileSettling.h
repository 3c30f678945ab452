#pragma once
// Whether a file another program changed has been left alone long enough to be read. A program
// that writes a file in steps (emptied first, then filled; written in pieces; removed, then made
// anew) leaves it half written in between, and reading it then takes in part of the new text.
//
// A file counts as settled when what stands at its name (which file, its size and time stamp) is
// the same at two looks at least kSettleMs apart, or when its time stamp is already that far in
// the past at a look (nothing has written to it for that long). A name with nothing under it has
// no time stamp: it is settled by two looks only.
#include "base/FileIdentity.h"

class CFileSettling
{
public:
    static constexpr qint64 kSettleMs = 250;

    // The file as seen now, at nNowMs on a steady clock and nWallNs on the clock file time stamps
    // count by (nanoseconds since 1970): 0 when it is settled, else how long to wait before the
    // next look. A settled file starts the next wait afresh.
    qint64 WaitBeforeUse(const CFileIdentity &idNow, qint64 nNowMs, qint64 nWallNs);
    // The same, at the present time.
    qint64 WaitBeforeUse(const CFileIdentity &idNow);
    // Forgets the last look (the file is as it was known again).
    void Reset() { m_bLooked = false; }

private:
    bool m_bLooked = false;
    CFileIdentity m_idLooked;
    qint64 m_nLookedMs = 0;
};
