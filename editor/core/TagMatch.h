#pragma once
// Matching tags: the tag a place lies in and its partner (the end tag of a start tag, the start
// tag of an end tag), and the element around a place. The tags are those the mark-up colouring
// sees (fnIsTag): a "<" or ">" in a comment, a quoted value, a script or a style element's content
// is none. Positions are offsets into the text given.
#include "editor/core/TagRules.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace TagMatch {
struct CSpan
{
    qsizetype m_nStart = -1;
    qsizetype m_nEnd = -1; // after the last byte
    bool IsValid() const { return m_nStart >= 0; }
    bool operator==(const CSpan &other) const { return m_nStart == other.m_nStart && m_nEnd == other.m_nEnd; }
};
struct CMatch
{
    CSpan m_tag;     // the start or end tag the place lies in (invalid when none)
    CSpan m_partner; // its partner (invalid for a void or "/>" tag, and when it has none)
};
// The tag at nPos, a place between bytes: one that begins there, or one whose "<" comes before it
// and whose ">" ends at or after it.
CMatch MatchAt(QByteArrayView text, qsizetype nPos, const TagRules::IsTagByteFn &fnIsTag);
// The element around nPos: from the "<" of its start tag to the ">" of its end tag, the tag at
// nPos when there is one, else the innermost element open there; invalid when there is none.
CSpan ElementAt(QByteArrayView text, qsizetype nPos, const TagRules::IsTagByteFn &fnIsTag);
} // namespace TagMatch
