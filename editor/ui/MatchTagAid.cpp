/*
 * Highlights the tag, bracket or quote at the caret together with its partner, and on command
 * jumps to the partner or selects the element around the caret. Changes of text or selection start
 * a timer that runs Refresh, which clears the ranges kept in m_listShown, searches again and
 * records what it paints. The highlight and GotoMatch share FindPair, which tries tags, then
 * brackets, then quotes, and differ in how far they look; SelectElement asks TagMatch directly
 * over the whole text.
 */
#include "editor/ui/MatchTagAid.h"
#include "base/EditingAids.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/core/TagMatch.h"
#include "editor/ui/TarnbeckView.h"

#include <QColor>

namespace {
// How far a quoted text is followed.
constexpr long kQuoteLook = 4096;

bool IsBracket(int ch)
{
    return ch == '(' || ch == ')' || ch == '[' || ch == ']' || ch == '{' || ch == '}';
}
} // namespace

CMatchTagAid::CMatchTagAid(CTarnbeckView *pView) : QObject(pView), m_pView(pView)
{
    m_pView->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, kIndicator, long(QsciScintillaBase::INDIC_ROUNDBOX));
    m_pView->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, (unsigned long)kIndicator, QColor(0, 128, 255));
    m_pView->SendScintilla(QsciScintillaBase::SCI_INDICSETALPHA, kIndicator, 70L);
    m_pView->SendScintilla(QsciScintillaBase::SCI_INDICSETUNDER, kIndicator, 1L);
    // With an interval of zero the timeout waits for the event loop, so a burst of updates
    // restarts the timer and costs one Refresh, run after the control has finished its
    // notification.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this]() { Refresh(); });
    connect(m_pView, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int nUpdated) {
        if (nUpdated & (QsciScintillaBase::SC_UPDATE_CONTENT | QsciScintillaBase::SC_UPDATE_SELECTION))
            m_timer.start();
    });
}

bool CMatchTagAid::IsOn()
{
    return EditingAids::IsOn(EditingAids::MatchTags);
}

// Returns true for a tag without a partner as well; the partner fields of pPair are then left as
// they were.
bool CMatchTagAid::FindTagPair(long nCaret, long nLook, CPair *pPair) const
{
    if (!m_pView->IsMarkupColoring() || m_pView->IsStyleSheet())
        return false;
    const long nLength = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Where the text is not coloured, the highlight, which follows the caret, takes the tags the
    // tokenizer finds from the view's look start, and looks ahead as far as that may cost.
    const long nFrom = m_pView->MarkupLookStart(nCaret, nLook);
    // Only a look shorter than the text is cut down in an uncoloured view; GotoMatch passes the
    // full length and keeps it.
    const long nAhead = nLook < nLength && !m_pView->m_bColoring ? qMin(nLook, kUncolouredAhead) : nLook;
    const long nTo = qMin(nLength, nCaret + nAhead);
    const char *p = reinterpret_cast<const char *>(
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nFrom, nTo - nFrom));
    const QByteArrayView text(p, nTo - nFrom);
    // TagMatch counts from the start of the fetched range, so the caret is shifted going in and
    // the results are shifted back: with nFrom at 1000, a tag found at 20 starts at 1020.
    const TagMatch::CMatch match = TagMatch::MatchAt(text, nCaret - nFrom, m_pView->TagBytesOf(nFrom, text));
    if (!match.m_tag.IsValid())
        return false;
    pPair->m_nStart = nFrom + long(match.m_tag.m_nStart);
    pPair->m_nEnd = nFrom + long(match.m_tag.m_nEnd);
    if (match.m_partner.IsValid()) {
        pPair->m_nPartnerStart = nFrom + long(match.m_partner.m_nStart);
        pPair->m_nPartnerEnd = nFrom + long(match.m_partner.m_nEnd);
    }
    return true;
}

bool CMatchTagAid::FindBracketPair(long nCaret, CPair *pPair) const
{
    // The bracket before the caret first, then the one after it.
    for (long nPos : {nCaret - 1, nCaret}) {
        if (nPos < 0 || !IsBracket(int(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, (unsigned long)nPos))))
            continue;
        // A bracket inside a comment or string is passed over, and the other side of the caret
        // still gets its turn.
        const int nStyle = m_pView->TokenStyleAt(nPos);
        if (nStyle == StyleComment || nStyle == StyleString)
            continue;
        // SCI_BRACEMATCH gives -1 for a bracket without a partner. The pair is still reported,
        // with -1 at both partner ends: the bracket alone is highlighted, GotoMatch stays put, and
        // no quote is looked for.
        const long nMatch = m_pView->SendScintilla(QsciScintillaBase::SCI_BRACEMATCH, (unsigned long)nPos, 0L);
        *pPair = {nPos, nPos + 1, nMatch, nMatch < 0 ? -1 : nMatch + 1};
        return true;
    }
    return false;
}

bool CMatchTagAid::FindQuotePair(long nCaret, CPair *pPair) const
{
    const long nLength = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (long nPos : {nCaret - 1, nCaret}) {
        if (nPos < 0 || nPos >= nLength)
            continue;
        const int ch = int(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, (unsigned long)nPos));
        if ((ch != '"' && ch != '\'') || m_pView->TokenStyleAt(nPos) != StyleString)
            continue;
        // The quoted text is the run of the string style; the quote is at one end of it.
        long nStart = nPos;
        while (nStart > 0 && nPos - nStart < kQuoteLook && m_pView->TokenStyleAt(nStart - 1) == StyleString)
            --nStart;
        long nEnd = nPos + 1;
        while (nEnd < nLength && nEnd - nPos < kQuoteLook && m_pView->TokenStyleAt(nEnd) == StyleString)
            ++nEnd;
        // For a string whose quotes stand at 10 and 14 the run is 10 to 15, end excluded: starting
        // from 10 the other end is 14, starting from 14 it is 10.
        const long nOther = nPos == nStart ? nEnd - 1 : nStart;
        // A run of one byte has no second quote, and a run that is unclosed or longer than
        // kQuoteLook usually ends on some other character.
        if (nOther == nPos || m_pView->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, (unsigned long)nOther) != ch)
            continue;
        *pPair = {nPos, nPos + 1, nOther, nOther + 1};
        return true;
    }
    return false;
}

bool CMatchTagAid::FindPair(long nLook, CPair *pPair) const
{
    if (m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1)
        return false;
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    return FindTagPair(nCaret, nLook, pPair) || FindBracketPair(nCaret, pPair) || FindQuotePair(nCaret, pPair);
}

void CMatchTagAid::Highlight(long nStart, long nEnd)
{
    // A negative start means there is no partner, so nothing is painted or recorded.
    if (nStart < 0)
        return;
    m_pView->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, (unsigned long)nStart, nEnd - nStart);
    // Starts and ends alternate in the list; Refresh reads them back two at a time.
    m_listShown << nStart << nEnd;
}

void CMatchTagAid::Refresh()
{
    // Filling and clearing act on the control's current indicator, which is one setting for the
    // whole view, so it is chosen anew before either.
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kIndicator);
    const long nLength = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (qsizetype i = 0; i + 1 < m_listShown.size(); i += 2) {
        // The text may have become shorter since the range was painted: a range from 90 to 100 in
        // a text now 95 long is cleared from 90 to 95.
        const long nStart = qMin(m_listShown[i], nLength);
        m_pView->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, (unsigned long)nStart,
                               qMin(m_listShown[i + 1], nLength) - nStart);
    }
    m_listShown.clear();
    CPair pair;
    // The old marks are gone by now, so a Refresh after the setting is turned off leaves the view
    // without a highlight.
    if (!IsOn() || !FindPair(kLook, &pair))
        return;
    Highlight(pair.m_nStart, pair.m_nEnd);
    Highlight(pair.m_nPartnerStart, pair.m_nPartnerEnd);
}

void CMatchTagAid::GotoMatch()
{
    CPair pair;
    const long nLength = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (!FindPair(nLength, &pair) || pair.m_nPartnerStart < 0)
        return;
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // A tag's partner is reached at its "<"; a bracket's or quote's on the same side of it as the
    // caret was of the one it started from, so that the command goes back and forth.
    long nTo = pair.m_nPartnerStart;
    // A width of one byte tells a bracket or quote from a tag. With brackets at 10 and 20, a caret
    // at 11 goes to 21 and from there back to 11.
    if (pair.m_nEnd - pair.m_nStart == 1 && nCaret == pair.m_nEnd)
        nTo = pair.m_nPartnerEnd;
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)nTo);
    // Makes the new column the one that later moves up and down keep to.
    m_pView->SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

void CMatchTagAid::SelectElement()
{
    if (!m_pView->IsMarkupColoring() || m_pView->IsStyleSheet() ||
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1)
        return;
    const long nLength = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const char *p = reinterpret_cast<const char *>(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const QByteArrayView text(p, nLength);
    // The search covers the text from position 0, since the element around the caret may begin
    // anywhere before it; offsets in the span are therefore document positions already.
    const TagMatch::CSpan span = TagMatch::ElementAt(text, nCaret, m_pView->TagBytesOf(0, text));
    if (span.IsValid())
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, (unsigned long)span.m_nStart, long(span.m_nEnd));
}
