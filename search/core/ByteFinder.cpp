/*
 * Searches raw bytes for a needle, by memmem when the case counts and otherwise by a skip table
 * built once in the constructor. Find changes no member, so one finder can serve several threads.
 */
#include "search/core/ByteFinder.h"

#include <cstring>

namespace {
// Bytes outside A to Z stay as they are, so non-ASCII letters are compared exactly.
inline uchar Lower(uchar c)
{
    return (c >= 'A' && c <= 'Z') ? uchar(c + 32) : c;
}
} // namespace

CByteFinder::CByteFinder(const QByteArray &needle, bool bFoldAscii) : m_needle(needle), m_bFold(bFoldAscii)
{
    if (!m_bFold)
        return;
    for (char &c : m_needle)
        c = char(Lower(uchar(c)));
    // For "text" the table gives t 3, e 2, x 1 and other bytes 4. The needle's last byte is left
    // out: its distance would be 0 and the window would never move.
    const qsizetype n = m_needle.size();
    for (qsizetype &nSkip : m_skip)
        nSkip = n;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const uchar c = uchar(m_needle[i]);
        m_skip[c] = n - 1 - i;
        if (c >= 'a' && c <= 'z')
            m_skip[c - 32] = n - 1 - i;
    }
}

qsizetype CByteFinder::Find(const char *p, qsizetype n, qsizetype nFrom) const
{
    const qsizetype nNeedle = m_needle.size();
    if (nNeedle == 0 || nFrom + nNeedle > n)
        return -1;
    if (!m_bFold) {
        const void *pFound = memmem(p + nFrom, size_t(n - nFrom), m_needle.constData(), size_t(nNeedle));
        return pFound ? static_cast<const char *>(pFound) - p : -1;
    }
    // Horspool's search, with both cases of a letter in the table.
    const auto *pText = reinterpret_cast<const uchar *>(p);
    const auto *pNeedle = reinterpret_cast<const uchar *>(m_needle.constData());
    const uchar cLast = pNeedle[nNeedle - 1];
    qsizetype nAt = nFrom;
    while (nAt + nNeedle <= n) {
        const uchar c = pText[nAt + nNeedle - 1];
        if (Lower(c) == cLast) {
            qsizetype i = 0;
            while (i + 1 < nNeedle && Lower(pText[nAt + i]) == pNeedle[i])
                ++i;
            if (i + 1 >= nNeedle)
                return nAt;
        }
        // The raw byte is the index, as both cases are in the table. Looking for "text" in "my
        // Text", the window at 0 ends in T, fails on m, moves 3 and matches there.
        nAt += m_skip[c];
    }
    return -1;
}
