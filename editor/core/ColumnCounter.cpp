#include "editor/core/ColumnCounter.h"

#include <cstring>

namespace {

bool IsTrail(uchar c)
{
    return (c & 0xC0) == 0x80;
}

// The number of bytes of a sequence by its lead byte (1 for ASCII and bytes that lead none).
int LeadLength(uchar c)
{
    if (c >= 0xF0 && c <= 0xF7)
        return 4;
    if (c >= 0xE0)
        return c <= 0xEF ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// True when none of the eight bytes is above 127 or below 14 (tab, CR and LF are below 14).
bool IsPlainAsciiWord(quint64 v)
{
    constexpr quint64 kHigh = 0x8080808080808080ULL;
    constexpr quint64 kFourteen = 0x0E0E0E0E0E0E0E0EULL;
    return ((v | ((v - kFourteen) & ~v)) & kHigh) == 0;
}

} // namespace

CColumnCounter::CColumnCounter(int nTabWidth, qsizetype nStartColumn)
    : m_nTabWidth(nTabWidth > 0 ? nTabWidth : 8), m_nColumn(nStartColumn)
{
}

int CColumnCounter::CharLength(const uchar *p, qsizetype nAvailable)
{
    const uchar c = p[0];
    const int nLength = LeadLength(c);
    if (nLength == 1) {
        // ASCII, a trail byte without a lead, or C0 / C1 (overlong) and F8 up.
        return 1;
    }
    if (c < 0xC2 || c > 0xF4 || nAvailable < nLength)
        return 1;
    for (int i = 1; i < nLength; ++i)
        if (!IsTrail(p[i]))
            return 1;
    if (nLength == 3) {
        if (c == 0xE0 && (p[1] & 0xE0) == 0x80)
            return 1; // overlong
        if (c == 0xED && (p[1] & 0xE0) == 0xA0)
            return 1; // surrogate
        if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
            return 1; // U+FFFE, U+FFFF
        if (c == 0xEF && p[1] == 0xB7 && ((p[2] & 0xF0) == 0x90 || (p[2] & 0xF0) == 0xA0))
            return 1; // U+FDD0 to U+FDEF
    } else if (nLength == 4) {
        if ((p[1] & 0x0F) == 0x0F && p[2] == 0xBF && (p[3] == 0xBE || p[3] == 0xBF))
            return 1; // a plane's last two code points
        if (c == 0xF4 && p[1] > 0x8F)
            return 1; // beyond U+10FFFF
        if (c == 0xF0 && (p[1] & 0xF0) == 0x80)
            return 1; // overlong
    }
    return nLength;
}

qsizetype CColumnCounter::Count(const uchar *p, qsizetype nLength, bool bLast)
{
    qsizetype i = 0;
    while (i < nLength) {
        if (i + 8 <= nLength) {
            quint64 v;
            std::memcpy(&v, p + i, sizeof v);
            if (IsPlainAsciiWord(v)) {
                m_nColumn += 8;
                i += 8;
                continue;
            }
        }
        const uchar c = p[i];
        if (c == '\r' || c == '\n') {
            m_bEnded = true;
            return i;
        }
        if (c == '\t') {
            m_nColumn = (m_nColumn / m_nTabWidth + 1) * m_nTabWidth;
            ++i;
            continue;
        }
        if (c < 0x80) {
            ++m_nColumn;
            ++i;
            continue;
        }
        // A sequence that may go on in the next piece waits for it.
        if (!bLast && i + LeadLength(c) > nLength)
            return i;
        ++m_nColumn;
        i += CharLength(p + i, nLength - i);
    }
    return i;
}

void CColumnCounter::Add(const char *pText, qsizetype nLength)
{
    const auto *p = reinterpret_cast<const uchar *>(pText);
    while (!m_bEnded && nLength > 0 && m_nPending > 0) {
        // Complete the character cut at the end of the last piece.
        m_achPending[m_nPending++] = *p++;
        --nLength;
        const qsizetype nUsed = Count(m_achPending, m_nPending, false);
        std::memmove(m_achPending, m_achPending + nUsed, size_t(m_nPending - nUsed));
        m_nPending -= int(nUsed);
    }
    if (m_bEnded || nLength <= 0)
        return;
    const qsizetype nUsed = Count(p, nLength, false);
    if (!m_bEnded) {
        m_nPending = int(nLength - nUsed);
        std::memcpy(m_achPending, p + nUsed, size_t(m_nPending));
    }
}

qsizetype CColumnCounter::Column() const
{
    CColumnCounter rest(*this);
    if (!rest.m_bEnded && rest.m_nPending > 0)
        rest.Count(rest.m_achPending, rest.m_nPending, true);
    return rest.m_nColumn;
}
