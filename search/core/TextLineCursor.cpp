/*
 * Steps from one line start to the next, with m_nStart and m_nEnd around the current line's text;
 * it does not move back, so positions and lines must be asked for in rising order.
 */
#include "search/core/TextLineCursor.h"

#include <cstring>

qsizetype CTextLineCursor::FindEnd(qsizetype nFrom) const
{
    if (m_pBytes) {
        // The line ends are found with memchr: the common text has LF only, and CR is looked for
        // only up to the LF.
        const void *pLf = memchr(m_pBytes + nFrom, '\n', size_t(m_nSize - nFrom));
        const qsizetype nLf = pLf ? static_cast<const char *>(pLf) - m_pBytes : m_nSize;
        const void *pCr = memchr(m_pBytes + nFrom, '\r', size_t(nLf - nFrom));
        return pCr ? static_cast<const char *>(pCr) - m_pBytes : nLf;
    }
    qsizetype n = nFrom;
    while (n < m_nSize && m_pUnits[n] != u'\n' && m_pUnits[n] != u'\r')
        ++n;
    return n;
}

qsizetype CTextLineCursor::NextLineStart() const
{
    // Before the first move m_nEnd is still -1, and a const method cannot fill it in.
    const qsizetype nEnd = m_nEnd < 0 ? FindEnd(m_nStart) : m_nEnd;
    if (nEnd >= m_nSize)
        return m_nSize;
    // CR LF counts as one line end: in "a\r\nb" the line ends at 1 and the next starts at 3.
    if (At(nEnd) == u'\r' && nEnd + 1 < m_nSize && At(nEnd + 1) == u'\n')
        return nEnd + 2;
    return nEnd + 1;
}

void CTextLineCursor::Advance()
{
    m_nStart = NextLineStart();
    m_nEnd = FindEnd(m_nStart);
    ++m_nLine;
}

void CTextLineCursor::MoveTo(qsizetype nPos)
{
    if (m_nEnd < 0)
        m_nEnd = FindEnd(m_nStart);
    // A position on the line end still belongs to that line; the last line takes whatever lies
    // beyond it.
    while (m_nEnd < m_nSize && nPos >= NextLineStart())
        Advance();
}

void CTextLineCursor::MoveToLine(int nLine)
{
    if (m_nEnd < 0)
        m_nEnd = FindEnd(m_nStart);
    while (m_nLine < nLine && m_nEnd < m_nSize)
        Advance();
}
