#pragma once
// Byte tests and the style fill shared by the scanners of the mark-up colouring.
#include "editor/core/SyntaxStyle.h"

#include <QtGlobal>

#include <cstring>

namespace MarkupBytes {

inline bool IsAsciiLetter(uchar c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}
inline bool IsDigit(uchar c)
{
    return c >= '0' && c <= '9';
}
inline bool IsHexDigit(uchar c)
{
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
inline bool IsSpace(uchar c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
inline void Fill(char *pStyles, qsizetype nFrom, qsizetype nTo, ESyntaxStyle nStyle)
{
    if (nTo > nFrom)
        std::memset(pStyles + nFrom, nStyle, size_t(nTo - nFrom));
}
// The end of the run of bytes from nFrom (below nTo) that the test accepts.
template <class TTest> qsizetype RunEnd(const uchar *p, qsizetype nFrom, qsizetype nTo, TTest test)
{
    while (nFrom < nTo && test(p[nFrom]))
        ++nFrom;
    return nFrom;
}
// The position of the two bytes a, b at or after nFrom (both below nTo), or -1.
inline qsizetype FindPair(const uchar *p, qsizetype nFrom, qsizetype nTo, uchar a, uchar b)
{
    for (qsizetype i = nFrom; i + 1 < nTo; ++i) {
        const auto *pHit = static_cast<const uchar *>(std::memchr(p + i, a, size_t(nTo - 1 - i)));
        if (!pHit)
            return -1;
        i = pHit - p;
        if (p[i + 1] == b)
            return i;
    }
    return -1;
}

} // namespace MarkupBytes
