/*
 * Finds the tag at a place, its partner and the element around it by searching for "<" and ">" and
 * keeping those the caller's test accepts. MatchAt reads the tag, then counts nested tags of the
 * same name, forwards from a start tag or backwards from an end tag. ElementAt begins with MatchAt
 * and falls back on an open start tag before the place when it lies in no tag. Names read from
 * tags are views of the text, which must stay in place during a call.
 */
#include "editor/core/TagMatch.h"

#include <QByteArray>

namespace TagMatch {
namespace {
using TagRules::IsTagByteFn;
using TagRules::PrevTagByte;

// How far back from a place its tag's "<" is looked for.
constexpr qsizetype kTagLook = 4096;

bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first ch at or after nFrom that is a tag's, or -1.
qsizetype NextTagByte(QByteArrayView text, char ch, qsizetype nFrom, const IsTagByteFn &fnIsTag)
{
    qsizetype i = text.indexOf(ch, nFrom);
    while (i >= 0 && !fnIsTag(i))
        i = text.indexOf(ch, i + 1);
    return i;
}

// The end (after the ">") of the tag whose "<" is at nOpen; -1 when another tag begins first.
qsizetype TagEnd(QByteArrayView text, qsizetype nOpen, const IsTagByteFn &fnIsTag)
{
    const qsizetype nClose = NextTagByte(text, '>', nOpen + 1, fnIsTag);
    const qsizetype nNext = NextTagByte(text, '<', nOpen + 1, fnIsTag);
    return nClose < 0 || (nNext >= 0 && nNext < nClose) ? -1 : nClose + 1;
}

bool ReadSpan(QByteArrayView text, CSpan span, TagRules::CTag *pTag)
{
    return TagRules::ReadTag(text.sliced(span.m_nStart, span.m_nEnd - span.m_nStart), pTag);
}

// The end tag of the element whose start tag ends at nFrom.
CSpan FindEndTag(QByteArrayView text, QByteArrayView name, qsizetype nFrom, const IsTagByteFn &fnIsTag)
{
    // Counts the open elements of this name, beginning with the one to be closed. In
    // "<div><div></div></div>" from 5, the inner start tag makes 2, the next end tag 1 and the
    // last 0, which returns {16, 22}.
    int nDepth = 1;
    for (qsizetype i = NextTagByte(text, '<', nFrom, fnIsTag); i >= 0; i = NextTagByte(text, '<', i + 1, fnIsTag)) {
        const qsizetype nEnd = TagEnd(text, i, fnIsTag);
        TagRules::CTag tag;
        if (nEnd < 0 || !ReadSpan(text, {i, nEnd}, &tag))
            continue;
        if (SameName(tag.m_name, name) && !tag.m_bSelfClosed) {
            nDepth += tag.m_bEnd ? -1 : 1;
            if (nDepth == 0)
                return {i, nEnd};
        }
    }
    return CSpan();
}

// The start tag of the element whose end tag begins at nBefore.
CSpan FindStartTag(QByteArrayView text, QByteArrayView name, qsizetype nBefore, const IsTagByteFn &fnIsTag)
{
    int nDepth = 1;
    for (qsizetype nClose = PrevTagByte(text, '>', nBefore, fnIsTag); nClose >= 0;) {
        const qsizetype nOpen = PrevTagByte(text, '<', nClose, fnIsTag);
        if (nOpen < 0)
            break;
        TagRules::CTag tag;
        if (ReadSpan(text, {nOpen, nClose + 1}, &tag) && !tag.m_bSelfClosed && SameName(tag.m_name, name)) {
            // Going backwards the signs turn round: an end tag enters a nested element and a start
            // tag leaves it.
            nDepth += tag.m_bEnd ? 1 : -1;
            if (nDepth == 0)
                return {nOpen, nClose + 1};
        }
        nClose = PrevTagByte(text, '>', nOpen, fnIsTag);
    }
    return CSpan();
}

CSpan TagAt(QByteArrayView text, qsizetype nPos, const IsTagByteFn &fnIsTag)
{
    // A tag that begins here wins over one that ends here: in "<b><i>" place 3 gives {3, 6}, not
    // {0, 3}.
    const qsizetype nOpen = nPos < text.size() && text[nPos] == '<' && fnIsTag(nPos)
                                ? nPos
                                : PrevTagByte(text, '<', nPos, fnIsTag, qMax(qsizetype(0), nPos - kTagLook));
    if (nOpen < 0)
        return CSpan();
    const qsizetype nEnd = TagEnd(text, nOpen, fnIsTag);
    // Also turns down the -1 of a tag that has no end.
    return nEnd >= nPos ? CSpan{nOpen, nEnd} : CSpan();
}

CSpan PartnerOf(QByteArrayView text, CSpan span, const TagRules::CTag &tag, const IsTagByteFn &fnIsTag)
{
    if (tag.m_bSelfClosed || TagRules::IsVoidElement(tag.m_name))
        return CSpan();
    // The search starts outside the tag's own span, because the depth of 1 it begins with already
    // counts this tag.
    return tag.m_bEnd ? FindStartTag(text, tag.m_name, span.m_nStart, fnIsTag)
                      : FindEndTag(text, tag.m_name, span.m_nEnd, fnIsTag);
}
} // namespace

CMatch MatchAt(QByteArrayView text, qsizetype nPos, const IsTagByteFn &fnIsTag)
{
    CMatch match;
    const CSpan span = TagAt(text, nPos, fnIsTag);
    TagRules::CTag tag;
    if (!span.IsValid() || !ReadSpan(text, span, &tag))
        return match;
    match.m_tag = span;
    match.m_partner = PartnerOf(text, span, tag, fnIsTag);
    return match;
}

CSpan ElementAt(QByteArrayView text, qsizetype nPos, const IsTagByteFn &fnIsTag)
{
    CMatch match = MatchAt(text, nPos, fnIsTag);
    if (!match.m_tag.IsValid()) {
        TagRules::CTag tag;
        // Looks through all the text before nPos, without the kLook limit; nPos must not exceed
        // the text's size.
        const qsizetype nOpen = TagRules::InnermostOpenTag(text.first(nPos), fnIsTag, &tag);
        if (nOpen < 0)
            return CSpan();
        match.m_tag = {nOpen, TagEnd(text, nOpen, fnIsTag)};
        // In "<p>hi</p>" place 4 lies in no tag, so "<p>" gives {0, 3} and its end tag {5, 9},
        // together {0, 9}.
        match.m_partner = FindEndTag(text, tag.m_name, match.m_tag.m_nEnd, fnIsTag);
    }
    if (!match.m_partner.IsValid())
        return match.m_tag;
    return {qMin(match.m_tag.m_nStart, match.m_partner.m_nStart), qMax(match.m_tag.m_nEnd, match.m_partner.m_nEnd)};
}
} // namespace TagMatch
