// Long lines of the HTML view: display segments, and the update of an edited long line when typing
// pauses.
#include "editor/core/DisplaySegmenter.h"
#include "frame/BusyCursor.h"
#include "editor/ui/TarnbeckView.h"

#include <QByteArray>
#include <cstring>

namespace {

// The first line end (CR or LF) among the bytes from p, or pEnd.
const char *NextLineEnd(const char *p, const char *pEnd)
{
    const auto *pLf = static_cast<const char *>(std::memchr(p, '\n', size_t(pEnd - p)));
    const char *pStop = pLf ? pLf : pEnd;
    const auto *pCr = static_cast<const char *>(std::memchr(p, '\r', size_t(pStop - p)));
    return pCr ? pCr : pStop;
}

} // namespace

long CTarnbeckView::LineLengthAt(long nPos) const
{
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos);
    return SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)nLine) -
           SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine);
}

void CTarnbeckView::NoteLongLine(long nLength)
{
    if (nLength < CDisplaySegmenter::kLongLine)
        return;
    m_bLongLines = true;
    m_nLongestLine = qMax(m_nLongestLine, nLength);
    // Laid-out lines are kept: those of every line on a page of few lines, else those on the screen
    // (by default only the caret's line is kept, and any other long line on the screen is laid out
    // again at each paint).
    constexpr long kDocumentCacheLines = 10000;
    const long nLevel = SendScintilla(SCI_GETLINECOUNT) <= kDocumentCacheLines ? SC_CACHE_DOCUMENT : SC_CACHE_PAGE;
    if (nLevel > SendScintilla(SCI_GETLAYOUTCACHE))
        SendScintilla(SCI_SETLAYOUTCACHE, (unsigned long)nLevel);
    // Room for the widths of the line's pieces: at least one entry for every eight bytes of the
    // longest line met, in powers of two up to a million (the table then takes 16 MB, its entries
    // about 50 bytes each). A new size empties the table, so it changes seldom.
    long nEntries = 1024;
    while (nEntries < nLength / 8 && nEntries < (1L << 20))
        nEntries *= 2;
    if (nEntries > SendScintilla(SCI_GETPOSITIONCACHE))
        SendScintilla(SCI_SETPOSITIONCACHE, (unsigned long)nEntries);
}

void CTarnbeckView::PrepareDisplay()
{
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)SendScintilla(SCI_GETCURRENTPOS));
    const long nLineEnd = SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)nLine);
    if (nLineEnd - SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine) >= CDisplaySegmenter::kLongLine)
        SendScintilla(SCI_POINTXFROMPOSITION, 0UL, nLineEnd);
}

void CTarnbeckView::SegmentLoadedLongLines()
{
    // One pass over the bytes finds the long lines. A view that does not colour shows each in
    // display segments now; one that does, with the colours of its next pass.
    const long nLength = SendScintilla(SCI_GETLENGTH);
    const char *pText = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    QList<QPair<long, long>> listLines;
    for (const char *p = pText, *pEnd = pText + nLength; p < pEnd;) {
        const char *pLineEnd = NextLineEnd(p, pEnd);
        if (pLineEnd - p >= CDisplaySegmenter::kLongLine)
            listLines.append({long(p - pText), long(pLineEnd - pText)});
        p = pLineEnd + 1;
    }
    for (const QPair<long, long> &line : std::as_const(listLines)) {
        NoteLongLine(line.second - line.first);
        if (!m_bColoring)
            StyleRange(line.first, line.second, false);
    }
}

void CTarnbeckView::SegmentLongLines(long nFrom, const char *pText, char *pStyles, long nLength)
{
    const char *pEnd = pText + nLength;
    for (const char *p = pText; p < pEnd;) {
        const char *pLineEnd = NextLineEnd(p, pEnd);
        long nLineLength = long(pLineEnd - p);
        // A line cut by the range's start or end is measured in the control.
        if (nLineLength < CDisplaySegmenter::kLongLine && (p == pText || pLineEnd == pEnd))
            nLineLength = LineLengthAt(nFrom + long(p - pText));
        if (nLineLength >= CDisplaySegmenter::kLongLine)
            CDisplaySegmenter::Apply(p, pStyles + (p - pText), long(pLineEnd - p));
        p = pLineEnd + 1;
    }
}

bool CTarnbeckView::IsCleanStartAt(uchar chBefore, quint8 nTokenBefore, uchar chAt, quint8 nTokenAt) const
{
    // The mark-up colouring starts over at a tag's "<" (whatever the state before it, the text
    // from there on colours alike); the word-list colouring at a word after a plain byte.
    if (m_pMarkup && m_bColoring)
        return m_pMarkup->Mode() == CMarkupTokenizer::ModePage && CMarkupTokenizer::IsCleanStart(chAt, nTokenAt);
    return CDisplaySegmenter::IsCleanStart(chBefore, nTokenBefore, chAt);
}

void CTarnbeckView::ScheduleRestyle(long a, long b)
{
    m_edited.Add(a, b);
    m_timerRestyle.start();
}

long CTarnbeckView::CleanStartBefore(long nPos, long nLineStart)
{
    // Styles are read backwards a block at a time; the text before nPos still has the styles of the
    // line before the edit.
    constexpr long kBlock = 1024;
    QByteArray styled;
    for (long nTo = nPos; nTo > nLineStart;) {
        const long nFrom = qMax(nLineStart, nTo - kBlock);
        const long nRead = qMin(nTo + 1, long(SendScintilla(SCI_GETLENGTH)));
        styled.resize(2 * (nRead - nFrom) + 2);
        SendScintilla(SCI_GETSTYLEDTEXT, nFrom, nRead, styled.data());
        const auto *pStyled = reinterpret_cast<const uchar *>(styled.constData());
        auto ch = [&](long p) { return pStyled[2 * (p - nFrom)]; };
        auto token = [&](long p) { return CDisplaySegmenter::TokenStyle(pStyled[2 * (p - nFrom) + 1]); };
        for (long p = qMin(nTo, nRead - 1); p > nFrom; --p) {
            if (IsCleanStartAt(ch(p - 1), token(p - 1), ch(p), token(p)))
                return p;
        }
        nTo = nFrom;
    }
    return nLineStart;
}

void CTarnbeckView::RestyleEdited()
{
    if (!IsRestylePending() || m_bInColoring)
        return;
    const long nLength = SendScintilla(SCI_GETLENGTH);
    const long a = qBound(0L, long(m_edited.From()), nLength);
    const long b = qBound(a, long(m_edited.To()), nLength);
    m_edited.Clear();
    m_timerRestyle.stop();
    const long nLineStart = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)a));
    // The update starts at the last clean start before the edit when the line was long already and
    // is still; a line that became long or short is done from its start.
    const bool bLongNow = LineLengthAt(a) >= CDisplaySegmenter::kLongLine;
    NoteLongLine(LineLengthAt(a));
    NoteLongLine(LineLengthAt(b));
    const long nStart = (m_bDirtyLineWasLong && bLongNow) ? CleanStartBefore(a, nLineStart) : nLineStart;
    const CSyntaxTokenizer *pTokenizer = m_bColoring ? &Tokenizer() : nullptr;
    const bool bMarkup = pTokenizer && m_pMarkup;

    // Windows from the start to a little after the edit, doubled until the new styles agree with
    // the old ones at a clean start after the edit (or the text ends).
    QByteArray styled, text, oldStyles, newStyles;
    for (long nWindow = 4096;; nWindow *= 2) {
        const long nEnd = qMin(nLength, b + nWindow);
        const long n = nEnd - nStart;
        styled.resize(2 * n + 2);
        SendScintilla(SCI_GETSTYLEDTEXT, nStart, nEnd, styled.data());
        text.resize(n);
        oldStyles.resize(n);
        newStyles.resize(n);
        const char *pStyled = styled.constData();
        char *pText = text.data();
        char *pOld = oldStyles.data();
        char *pNew = newStyles.data();
        for (long i = 0; i < n; ++i) {
            pText[i] = pStyled[2 * i];
            pOld[i] = pStyled[2 * i + 1];
        }
        if (bMarkup)
            TokenizeInto(nStart, pText, n, pNew, nStart == nLineStart);
        else if (pTokenizer)
            pTokenizer->StyleRange(pText, n, pNew);
        else
            std::memset(pNew, StylePlain, size_t(n));
        SegmentLongLines(nStart, pText, pNew, n);
        auto token = [](char nStyle) { return CDisplaySegmenter::TokenStyle(uchar(nStyle)); };
        // A clean start where both show the same tokens, far enough from the window's end that the
        // word there is whole.
        const long nLast = nEnd == nLength ? n - 1 : n - 256;
        long nAgree = nEnd == nLength ? n : -1;
        for (long q = qMax(1L, b - nStart + 1); q <= nLast; ++q) {
            if (IsCleanStartAt(uchar(pText[q - 1]), token(pNew[q - 1]), uchar(pText[q]), token(pNew[q])) &&
                token(pNew[q - 1]) == token(pOld[q - 1]) && token(pNew[q]) == token(pOld[q])) {
                nAgree = q;
                break;
            }
        }
        if (nAgree < 0)
            continue;
        // Only what shows is rewritten: where the token is the same the old variant stays, since a
        // style change makes the control lay the whole line out again. New text longer than a few
        // pieces (a paste) gets its segments.
        const bool bSegmentEdit = b - a > kSegmentEdit;
        for (long i = 0; i < nAgree; ++i) {
            const bool bInEdit = i >= a - nStart && i < b - nStart;
            if (token(pNew[i]) == token(pOld[i]) && !(bSegmentEdit && bInEdit))
                pNew[i] = pOld[i];
        }
        m_bInColoring = true;
        const bool bWritten = WriteChangedRuns(nStart, pOld, pNew, nAgree);
        MarkTextStyled();
        m_bInColoring = false;
        // The control lays the line out again at the next paint; a very long one is laid out here,
        // under the busy cursor.
        if (bWritten && LineLengthAt(a) >= kBusyLine) {
            const CBusyCursor busy;
            PrepareDisplay();
        }
        return;
    }
}
