// The mark-up colouring of the HTML view. The control keeps for every line the state of the colouring
// at its start (its line state): a pass begins at a line start with the state kept there, and after
// an edit the lines that follow are coloured until the state at a line start is again the one kept.
#include "base/FileName.h"
#include "base/ProfileStore.h"
#include "editor/core/ColoringVerdict.h"
#include "editor/core/DisplaySegmenter.h"
#include "editor/core/StylesAsAsked.h"
#include "editor/ui/ColoringNotePane.h"
#include "editor/ui/TarnbeckView.h"

#include <QPointer>
#include <limits>
#include <memory>

namespace {
// The list lives in a function static, made at first use. Its entries turn null when a view is
// destroyed without unregistering, so whoever walks the list must test each one.
QList<QPointer<CTarnbeckView>> &OpenViews()
{
    static QList<QPointer<CTarnbeckView>> s_listViews;
    return s_listViews;
}
} // namespace

void CTarnbeckView::RegisterView(CTarnbeckView *pView, bool bOpen)
{
    QList<QPointer<CTarnbeckView>> &listViews = OpenViews();
    listViews.removeAll(nullptr);
    if (bOpen)
        listViews.append(pView);
    else
        listViews.removeAll(pView);
}

// True only when the tokenizer was made, replaced or dropped, which tells the caller to colour
// again. A negative profile never gets one, and the setting counts as on only when it is exactly
// 1.
bool CTarnbeckView::ChooseMarkupColoring()
{
    const bool bWanted =
        m_nMarkupProfile >= 0 && GetProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 0) == 1;
    const auto nMode = CMarkupTokenizer::EMode(m_nMarkupProfile);
    // Nothing changes when no tokenizer is wanted and none exists, or when the existing one
    // already has the wanted mode.
    if (bWanted == (m_pMarkup != nullptr) && (!m_pMarkup || m_pMarkup->Mode() == nMode))
        return false;
    m_pMarkup = bWanted ? std::make_unique<CMarkupTokenizer>(nMode) : nullptr;
    return true;
}

void CTarnbeckView::ApplyMarkupSettingToAll()
{
    for (const QPointer<CTarnbeckView> &pView : OpenViews()) {
        if (pView && pView->ChooseMarkupColoring()) {
            // Ranges queued under the previous tokenizer are dropped first, so the timer does not
            // go on with them.
            pView->m_timerColoring.stop();
            pView->m_pending.Clear();
            pView->m_follow.Clear();
            pView->ColorizeAll();
        }
    }
}

// A note is given only for an uncoloured view whose document has a path and whose file size is the
// reason; in every other case the string is empty.
QString CTarnbeckView::ColoringNote() const
{
    if (m_bColoring)
        return QString();
    const CTarnbeckDoc *pDoc = GetDocument();
    const QString strPath = pDoc ? pDoc->GetPathName() : QString();
    if (strPath.isEmpty())
        return QString();
    const QString strSection = QStringLiteral("Settings");
    const int nOn = GetProfileInt(strSection, QStringLiteral("SyntaxColoringOn"), 0);
    const int nLimit = GetProfileInt(strSection, QStringLiteral("SyntaxFileSize"), -1);
    if (!IsUncolouredBySize(nOn, nLimit, CFileName::GetFileSize(strPath)))
        return QString();
    return QStringLiteral("Not coloured: larger than the %1-byte limit").arg(nLimit);
}

void CTarnbeckView::focusInEvent(QFocusEvent *pEvent)
{
    CEditorView::focusInEvent(pEvent);
    CColoringNotePane::ShowFor(this);
}

// No pass stores a state for the first line, so it takes the tokenizer's initial one. m_pMarkup
// must exist for that.
quint32 CTarnbeckView::LineStartState(long nLine) const
{
    return nLine <= 0 ? m_pMarkup->InitialState() : quint32(SendScintilla(SCI_GETLINESTATE, (unsigned long)nLine));
}

// Where to begin reading mark-up before nPos. In an uncoloured view the look is capped and moved
// forward to a line start if one lies in reach: with nLow 4000, nPos 5000 and the next line at
// 4100 the result is 4100, but with the next line at 5200 it stays 4000, inside the line.
long CTarnbeckView::MarkupLookStart(long nPos, long nLook) const
{
    if (nLook >= SendScintilla(SCI_GETLENGTH))
        return 0;
    if (m_bColoring)
        return qMax(0L, nPos - nLook);
    const long nLow = nPos - qMin(nLook, kUncolouredLook);
    if (nLow <= 0)
        return 0;
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nLow);
    if (SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine) == nLow)
        return nLow;
    const long nNext = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)(nLine + 1));
    return nNext > nLow && nNext <= nPos ? nNext : nLow;
}

// Finds the state at nPos by tokenizing again from the nearest start whose state is known.
// pnStyleBefore, if given, receives the style of the byte before nPos, or -1 where there is none
// to tell.
quint32 CTarnbeckView::MarkupStateAt(long nPos, int *pnStyleBefore)
{
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos);
    const long nLineStart = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine);
    const long nLow = m_bColoring ? qMax(nLineStart, nPos - kStateLook) : MarkupLookStart(nPos);
    long nFrom = nLow;
    quint32 nState = m_pMarkup->InitialState();
    if (m_bColoring) {
        // A tag's "<" before the caret's place: the colouring starts over there in the text state.
        nFrom = nPos > nLow ? CleanStartBefore(nPos - 1, nLow) : nLow;
        // CleanStartBefore returns nLow when it finds nothing. The kept line state then applies
        // only if nLow is the line's start; in a line longer than kStateLook the initial state
        // stands in.
        if (nFrom > nLow)
            nState = CMarkupState().Pack();
        else if (nLow == nLineStart)
            nState = LineStartState(nLine);
    }
    if (pnStyleBefore)
        *pnStyleBefore = m_bColoring && nPos > 0 ? TokenStyleAt(nPos - 1) : -1;
    // At a line start, for example, there is nothing to tokenize. Leaving here also keeps back()
    // below off an empty array.
    if (nFrom >= nPos)
        return nState;
    const char *pText =
        reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nFrom, nPos - nFrom));
    QByteArray baStyles(nPos - nFrom, Qt::Uninitialized);
    nState = m_pMarkup->StyleRange(pText, nPos - nFrom, baStyles.data(), nState).m_nState;
    // Where the text is not coloured, the tokenizer's style of the byte before, as MarkupStylesOf
    // would give it from the same start.
    if (pnStyleBefore && !m_bColoring)
        *pnStyleBefore = uchar(baStyles.back());
    return nState;
}

int CTarnbeckView::TokenStyleAt(long nPos) const
{
    return CDisplaySegmenter::TokenStyle(quint8(SendScintilla(SCI_GETSTYLEAT, (unsigned long)nPos)));
}

// Index 0 of the returned function is the byte at nFrom. In a coloured view it reads the control
// at each call and holds this, so it must not outlive the view; otherwise its copies share one
// tokenizing object.
CTarnbeckView::StyleOfFn CTarnbeckView::MarkupStylesOf(long nFrom, QByteArrayView text) const
{
    if (m_bColoring)
        return [this, nFrom](qsizetype i) { return TokenStyleAt(nFrom + long(i)); };
    const auto pStyles = std::make_shared<CStylesAsAsked>(m_pMarkup.get(), text);
    return [pStyles](qsizetype i) { return pStyles->At(i); };
}

TagRules::IsTagByteFn CTarnbeckView::TagBytesBy(StyleOfFn fnStyle)
{
    return [fnStyle = std::move(fnStyle)](qsizetype i) { return fnStyle(i) == StyleTag; };
}

TagRules::IsTagByteFn CTarnbeckView::TagBytesOf(long nFrom, QByteArrayView text) const
{
    return TagBytesBy(MarkupStylesOf(nFrom, text));
}

void CTarnbeckView::TokenizeInto(long nPos, const char *pText, long nLength, char *pStyles, bool bFromLineStart)
{
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos);
    const quint32 nState = bFromLineStart ? LineStartState(nLine) : CMarkupState().Pack();
    long nNextLine = nLine + 1;
    m_pMarkup->StyleRange(pText, nLength, pStyles, nState, [&](qsizetype, quint32 nLineState) {
        SendScintilla(SCI_SETLINESTATE, (unsigned long)nNextLine++, long(nLineState));
        return false;
    });
}

// Colours from nFrom, which must be a line start, towards nTo in chunks and returns the place
// reached. From nAgreeFrom on, a line start whose new state equals the kept one ends the pass
// early and sets *pbAgreed.
long CTarnbeckView::MarkupPass(long nFrom, long nTo, long nAgreeFrom, bool *pbAgreed)
{
    *pbAgreed = false;
    // While this is set, ColorizeMarkup and RestyleEdited return at once, so a pass is not entered
    // again from within.
    m_bInColoring = true;
    long nReached = nFrom;
    while (nReached < nTo && !*pbAgreed) {
        const long nChunkEnd = ChunkEnd(nReached, nTo);
        const long n = nChunkEnd - nReached;
        // This points into the control's own buffer, so the text must not change until the chunk
        // is styled.
        const char *pText =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nReached, n));
        if (m_baStyles.size() < n)
            m_baStyles.resize(n);
        long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nReached);
        const long nChunkFrom = nReached;
        const CMarkupTokenizer::CResult result = m_pMarkup->StyleRange(
            pText, n, m_baStyles.data(), LineStartState(nLine), [&](qsizetype nOffset, quint32 nState) {
                ++nLine;
                // The kept state is compared before it is overwritten. With nAgreeFrom 500 and a
                // chunk from 400, a line at offset 60 (460) is just stored, while one at offset
                // 120 (520) may end the pass.
                if (nChunkFrom + nOffset >= nAgreeFrom && LineStartState(nLine) == nState) {
                    *pbAgreed = true;
                    return true;
                }
                SendScintilla(SCI_SETLINESTATE, (unsigned long)nLine, long(nState));
                return false;
            });
        // On agreement this can be less than n, and only that many styles are valid in the buffer.
        const long nStyled = long(result.m_nEnd);
        SegmentLongLines(nReached, pText, m_baStyles.data(), nStyled);
        ApplyStyleBuffer(nReached, m_baStyles.constData(), nStyled);
        nReached += nStyled;
    }
    EndColoringPass();
    return nReached;
}

// Colours the lines asked for, then, with bFollow, the lines after them while their start states
// differ from those kept: first at once up to a limit, the rest by timer.
void CTarnbeckView::ColorizeMarkup(long nFrom, long nTo, bool bFollow)
{
    if (!m_bColoring || m_bInColoring)
        return;
    if (!ClampToText(&nFrom, &nTo))
        return;
    const long nLength = SendScintilla(SCI_GETLENGTH);
    // Whole lines: from nFrom's line start to the start of the line after nTo's.
    nFrom = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nFrom));
    const long nToLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nTo);
    // With lines starting at 0, 40 and 90, the range 50 to 60 becomes 40 to 90; 40 to 90 stays, as
    // 90 is a line start already; the empty range at 40 takes its whole line. On the last line the
    // end of the text is used.
    if (SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nToLine) != nTo || nTo == nFrom) {
        const long nNext = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)(nToLine + 1));
        nTo = (nNext <= nTo || nNext > nLength) ? nLength : nNext;
    }
    bool bAgreed = false;
    // Inside the range a matching state proves nothing, since the text there may have changed, so
    // agreement counts only from nTo; without bFollow it never does.
    const long nReached = MarkupPass(nFrom, nTo, bFollow ? nTo : std::numeric_limits<long>::max(), &bAgreed);
    if (!bFollow || bAgreed || nReached >= nLength)
        return;
    // The lines after took another state: they follow, at once up to the synchronous limit.
    const long nSyncTo = qMin(nLength, ChunkEnd(nReached, qMin(nLength, nReached + kSyncLimit)));
    const long nFollowReached = MarkupPass(nReached, nSyncTo, nReached, &bAgreed);
    if (bAgreed || nFollowReached >= nLength)
        return;
    m_follow.Add(nFollowReached, nLength);
    m_timerColoring.start();
}

// Colours one chunk for each timer run and queues what is left, until the states agree or the text
// ends.
void CTarnbeckView::ColorNextFollowChunk()
{
    if (!m_follow.IsPending() || !m_pMarkup || !m_bColoring) {
        m_follow.Clear();
        return;
    }
    const long nLength = SendScintilla(SCI_GETLENGTH);
    // The text may have become shorter since the range was queued, so the start is clipped, then
    // taken back to its line start, where a state is kept.
    const long nFrom = SendScintilla(
        SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)qMin(long(m_follow.From()), nLength)));
    m_follow.Clear();
    bool bAgreed = false;
    const long nReached = MarkupPass(nFrom, ChunkEnd(nFrom, nLength), nFrom, &bAgreed);
    if (!bAgreed && nReached < nLength) {
        m_follow.Add(nReached, nLength);
        m_timerColoring.start();
    }
}
