#include "editor/core/TagMatch.h"
#include "editor/core/TagRules.h"

#include <QByteArray>

namespace TagMatch {
namespace {
// How far back from a place its tag's "<" is looked for.
constexpr qsizetype kTagLook = 4096;

bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The content of these elements is text to the mark-up, not tags.
bool IsRawText(QByteArrayView name)
{
    return SameName(name, "script") || SameName(name, "style");
}

// The end (after the ">") of the tag whose "<" is at nOpen, quoted values honoured; -1 for none.
qsizetype TagEnd(QByteArrayView text, qsizetype nOpen)
{
    char chQuote = 0;
    for (qsizetype i = nOpen + 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (chQuote) {
            if (ch == chQuote)
                chQuote = 0;
        } else if (ch == '"' || ch == '\'') {
            chQuote = ch;
        } else if (ch == '>') {
            return i + 1;
        } else if (ch == '<') {
            return -1;
        }
    }
    return -1;
}

bool ReadSpan(QByteArrayView text, CSpan span, TagRules::CTag *pTag)
{
    return TagRules::ReadTag(text.sliced(span.m_nStart, span.m_nEnd - span.m_nStart), pTag);
}

// The "<" of "</name" from nFrom on, case aside; -1 for none.
qsizetype FindEndTagOf(QByteArrayView text, QByteArrayView name, qsizetype nFrom)
{
    for (qsizetype i = text.indexOf("</", nFrom); i >= 0; i = text.indexOf("</", i + 2))
        if (i + 2 + name.size() <= text.size() && SameName(text.sliced(i + 2, name.size()), name))
            return i;
    return -1;
}

// The "<" of "<name" before nBefore, case aside; -1 for none.
qsizetype FindStartTagOf(QByteArrayView text, QByteArrayView name, qsizetype nBefore)
{
    for (qsizetype i = text.first(nBefore).lastIndexOf('<'); i >= 0; i = i > 0 ? text.first(i).lastIndexOf('<') : -1)
        if (i + 1 + name.size() <= text.size() && SameName(text.sliced(i + 1, name.size()), name))
            return i;
    return -1;
}

// The end tag of the element whose start tag ends at nFrom.
CSpan FindEndTag(QByteArrayView text, QByteArrayView name, qsizetype nFrom)
{
    int nDepth = 1;
    qsizetype i = nFrom;
    if (IsRawText(name)) {
        const qsizetype nOpen = FindEndTagOf(text, name, nFrom);
        const qsizetype nEnd = nOpen >= 0 ? TagEnd(text, nOpen) : -1;
        return nEnd >= 0 ? CSpan{nOpen, nEnd} : CSpan();
    }
    while ((i = text.indexOf('<', i)) >= 0) {
        if (text.sliced(i).startsWith("<!--")) {
            const qsizetype nComment = text.indexOf("-->", i + 4);
            if (nComment < 0)
                break;
            i = nComment + 3;
            continue;
        }
        const qsizetype nEnd = TagEnd(text, i);
        TagRules::CTag tag;
        if (nEnd < 0 || !ReadSpan(text, {i, nEnd}, &tag)) {
            ++i;
            continue;
        }
        if (SameName(tag.m_name, name) && !tag.m_bSelfClosed) {
            nDepth += tag.m_bEnd ? -1 : 1;
            if (nDepth == 0)
                return {i, nEnd};
        }
        i = nEnd;
        if (!tag.m_bEnd && IsRawText(tag.m_name)) {
            i = FindEndTagOf(text, tag.m_name, nEnd);
            if (i < 0)
                break;
        }
    }
    return CSpan();
}

// The start tag of the element whose end tag begins at nBefore.
CSpan FindStartTag(QByteArrayView text, QByteArrayView name, qsizetype nBefore)
{
    int nDepth = 1;
    qsizetype i = nBefore;
    while (i > 0) {
        const qsizetype nClose = text.first(i).lastIndexOf('>');
        if (nClose < 0)
            break;
        if (nClose >= 2 && text[nClose - 1] == '-' && text[nClose - 2] == '-') {
            i = text.first(nClose).lastIndexOf("<!--");
            continue;
        }
        const qsizetype nOpen = text.first(nClose).lastIndexOf('<');
        if (nOpen < 0)
            break;
        i = nOpen;
        TagRules::CTag tag;
        if (!ReadSpan(text, {nOpen, nClose + 1}, &tag) || tag.m_bSelfClosed)
            continue;
        if (SameName(tag.m_name, name)) {
            nDepth += tag.m_bEnd ? 1 : -1;
            if (nDepth == 0)
                return {nOpen, nClose + 1};
        }
        if (tag.m_bEnd && IsRawText(tag.m_name))
            i = qMax(qsizetype(0), FindStartTagOf(text, tag.m_name, nOpen));
    }
    return CSpan();
}

CSpan TagAt(QByteArrayView text, qsizetype nPos)
{
    qsizetype nOpen = -1;
    if (nPos < text.size() && text[nPos] == '<') {
        nOpen = nPos;
    } else {
        const qsizetype nFrom = qMax(qsizetype(0), nPos - kTagLook);
        const qsizetype n = text.sliced(nFrom, nPos - nFrom).lastIndexOf('<');
        nOpen = n < 0 ? -1 : nFrom + n;
    }
    if (nOpen < 0)
        return CSpan();
    const qsizetype nEnd = TagEnd(text, nOpen);
    return nEnd >= nPos ? CSpan{nOpen, nEnd} : CSpan();
}

CSpan PartnerOf(QByteArrayView text, CSpan span, const TagRules::CTag &tag)
{
    if (tag.m_bSelfClosed || TagRules::IsVoidElement(tag.m_name))
        return CSpan();
    return tag.m_bEnd ? FindStartTag(text, tag.m_name, span.m_nStart) : FindEndTag(text, tag.m_name, span.m_nEnd);
}
} // namespace

CMatch MatchAt(QByteArrayView text, qsizetype nPos)
{
    CMatch match;
    const CSpan span = TagAt(text, nPos);
    TagRules::CTag tag;
    if (!span.IsValid() || !ReadSpan(text, span, &tag))
        return match;
    match.m_tag = span;
    match.m_partner = PartnerOf(text, span, tag);
    return match;
}

CSpan ElementAt(QByteArrayView text, qsizetype nPos)
{
    CMatch match = MatchAt(text, nPos);
    if (!match.m_tag.IsValid()) {
        TagRules::CTag tag;
        const qsizetype nOpen = TagRules::InnermostOpenTag(text.first(nPos), &tag);
        if (nOpen < 0)
            return CSpan();
        match.m_tag = {nOpen, TagEnd(text, nOpen)};
        match.m_partner = FindEndTag(text, tag.m_name, match.m_tag.m_nEnd);
    }
    if (!match.m_partner.IsValid())
        return match.m_tag;
    return {qMin(match.m_tag.m_nStart, match.m_partner.m_nStart), qMax(match.m_tag.m_nEnd, match.m_partner.m_nEnd)};
}
} // namespace TagMatch
