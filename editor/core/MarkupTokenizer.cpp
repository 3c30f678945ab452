/*
 * Colours HTML pages and style sheets line by line, writing one style byte for each text byte.
 * StyleRange unpacks the state at its start, cuts the text into lines and passes them to ScanLine,
 * which picks a scanner by the main state; that scanner colours a piece, moves the state on and
 * returns where to continue. Script and style content goes to m_js and m_css, which keep their own
 * part of the same state. As what is open at a line end is carried in the state, colouring can
 * start again at a line start whose packed state is known.
 */
#include "editor/core/MarkupTokenizer.h"

#include "editor/core/MarkupBytes.h"
#include "editor/core/MarkupLists.h"

#include <cstring>

using namespace MarkupBytes;

namespace {

bool IsTagNameChar(uchar c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '_' || c == '.' || c == ':' || c >= 0x80;
}

// Quotes are accepted here, so a stray one within a tag is read as part of a name.
bool IsAttributeNameChar(uchar c)
{
    return !IsSpace(c) && c != '/' && c != '>' && c != '=';
}

bool IsAlnum(uchar c)
{
    return IsAsciiLetter(c) || IsDigit(c);
}

// The wanted text must be given in lower case. Only letters are folded, since setting bit 0x20 on
// other bytes would make false matches: 0x0D would equal "-".
bool EqualsNoCase(const uchar *p, qsizetype nLength, const char *pszLower)
{
    const auto nWanted = qsizetype(std::strlen(pszLower));
    if (nLength != nWanted)
        return false;
    for (qsizetype i = 0; i < nLength; ++i) {
        if ((IsAsciiLetter(p[i]) ? (p[i] | 0x20) : p[i]) != uchar(pszLower[i]))
            return false;
    }
    return true;
}

// The "<" of the end tag </name (name: "script" or "style") that closes the element's content, at
// or after i, or n: the tag is followed by a blank, "/", ">" or the line end.
qsizetype RawTextEnd(const uchar *p, qsizetype i, qsizetype n, const char *pszName)
{
    const auto nName = qsizetype(std::strlen(pszName));
    while (i < n) {
        const auto *pHit = static_cast<const uchar *>(std::memchr(p + i, '<', size_t(n - i)));
        if (!pHit)
            return n;
        const qsizetype k = pHit - p;
        const qsizetype nAfter = k + 2 + nName;
        // The length test comes first and keeps the reads behind it inside the line. For
        // "</script>" at 0, nAfter is 8, where ">" stands; "</scripts>" has an "s" there and does
        // not close.
        if (nAfter <= n && p[k + 1] == '/' && EqualsNoCase(p + k + 2, nName, pszName) &&
            (nAfter == n || IsSpace(p[nAfter]) || p[nAfter] == '/' || p[nAfter] == '>'))
            return k;
        i = k + 1;
    }
    return n;
}

// The position of "-->" (or "]]>": c twice, then ">") at or after i, or -1.
qsizetype FindDoubledClose(const uchar *p, qsizetype i, qsizetype n, uchar c)
{
    // Searching again from k + 1, not k + 2, lets the pairs overlap: in "--->" the pair at 0 fails
    // and the one at 1 closes.
    for (qsizetype k = FindPair(p, i, n, c, c); k >= 0; k = FindPair(p, k + 1, n, c, c)) {
        if (k + 2 < n && p[k + 2] == '>')
            return k;
    }
    return -1;
}

// The first line end (CR or LF) at or after i, or n. The last LF found is kept, so that a text of
// many lines is searched once.
struct CLineEnds
{
    const uchar *m_p;
    qsizetype m_n;
    qsizetype m_nNextLf = -2; // -2: not searched yet, -1: none after the last search

    // The offsets asked for must not go backwards, as the LF kept from an earlier call would hide
    // those before it.
    qsizetype From(qsizetype i)
    {
        if (m_nNextLf != -1 && m_nNextLf < i) {
            const auto *pLf = static_cast<const uchar *>(std::memchr(m_p + i, '\n', size_t(m_n - i)));
            m_nNextLf = pLf ? pLf - m_p : -1;
        }
        // A CR is looked for only up to the next LF: in "ab\r\ncd" the LF is at 3 and the CR at 2
        // is returned.
        const qsizetype nStop = m_nNextLf < 0 ? m_n : m_nNextLf;
        const auto *pCr = static_cast<const uchar *>(std::memchr(m_p + i, '\r', size_t(nStop - i)));
        return pCr ? pCr - m_p : nStop;
    }
};

} // namespace

CMarkupTokenizer::CMarkupTokenizer(EMode nMode)
    : m_nMode(nMode), m_setElements(MarkupLists::HtmlElements()), m_setAttributes(MarkupLists::HtmlAttributes())
{
}

// With the defaults only the regular-expression bit is set, giving 0x800000 for a page; a style
// sheet adds its main state 11, giving 0x80000B.
quint32 CMarkupTokenizer::InitialState() const
{
    CMarkupState state;
    if (m_nMode == ModeStyleSheet)
        state.m_nMain = CMarkupState::StyleSheet;
    return state.Pack();
}

// The text must begin at a line start, with nState the state there. After each line end the
// callback gets the next line's offset and state, and stops the work by returning true, for
// instance when that state is the one it already holds. The result's state belongs to the place
// m_nEnd.
CMarkupTokenizer::CResult CMarkupTokenizer::StyleRange(const char *pText, qsizetype nLength, char *pStyles,
                                                       quint32 nState, const LineStartFn &fnLineStart) const
{
    CResult result{0, nState};
    if (nLength <= 0)
        return result;
    // The scanners write only what they colour, so the rest must be plain beforehand; bytes after
    // an early stop stay plain too.
    std::memset(pStyles, StylePlain, size_t(nLength));
    const auto *p = reinterpret_cast<const uchar *>(pText);
    CMarkupState state = CMarkupState::Unpack(nState);
    CLineEnds ends{p, nLength};
    qsizetype i = 0;
    for (;;) {
        const qsizetype nLineEnd = ends.From(i);
        ScanLine(p + i, nLineEnd - i, pStyles + i, state);
        if (nLineEnd >= nLength) {
            result.m_nEnd = nLength;
            break;
        }
        // CR LF is one line end, so it is passed in one step and gives no empty line between.
        i = nLineEnd + ((p[nLineEnd] == '\r' && nLineEnd + 1 < nLength && p[nLineEnd + 1] == '\n') ? 2 : 1);
        if (fnLineStart && fnLineStart(i, state.Pack())) {
            result.m_nEnd = i;
            break;
        }
        // Tested after the callback, so that the empty line behind a final line end is reported as
        // well.
        if (i >= nLength) {
            result.m_nEnd = nLength;
            break;
        }
    }
    result.m_nState = state.Pack();
    return result;
}

QByteArray CMarkupTokenizer::StyleText(QByteArrayView text) const
{
    // The bytes may start uninitialized because StyleRange sets every one of them.
    QByteArray baStyles(text.size(), Qt::Uninitialized);
    StyleRange(text.data(), text.size(), baStyles.data(), InitialState());
    return baStyles;
}

// The entry at index k is the state at the start of line k, counted from 0: "a\nb\n" gives three
// entries. The styles are worked out as a by-product and dropped.
QList<quint32> CMarkupTokenizer::LineStartStates(QByteArrayView text) const
{
    QList<quint32> listStates{InitialState()};
    QByteArray baStyles(text.size(), Qt::Uninitialized);
    StyleRange(text.data(), text.size(), baStyles.data(), InitialState(), [&listStates](qsizetype, quint32 nState) {
        listStates.append(nState);
        return false;
    });
    return listStates;
}

// The bytes hold no line end. Each round must move i on or change the main state, or the loop
// would not finish; an empty line leaves the state as it is.
void CMarkupTokenizer::ScanLine(const uchar *p, qsizetype n, char *s, CMarkupState &st) const
{
    qsizetype i = 0;
    while (i < n) {
        switch (st.m_nMain) {
        case CMarkupState::Text: {
            qsizetype j = i;
            while (j < n && p[j] != '<' && p[j] != '&')
                ++j;
            if (j >= n)
                return;
            i = p[j] == '&' ? ScanReference(p, j, n, s, true) : ScanMarkupStart(p, j, n, s, st);
            break;
        }
        case CMarkupState::Comment:
        case CMarkupState::Declaration:
        case CMarkupState::CData: {
            qsizetype nClose = -1, nCloseLength = 1;
            ESyntaxStyle nStyle = StyleDoctype;
            if (st.m_nMain == CMarkupState::Comment) {
                nStyle = StyleComment;
                nCloseLength = 3;
                nClose = FindDoubledClose(p, i, n, '-');
            } else if (st.m_nMain == CMarkupState::CData) {
                nStyle = StyleCData;
                nCloseLength = 3;
                nClose = FindDoubledClose(p, i, n, ']');
            } else {
                const auto *pHit = static_cast<const uchar *>(std::memchr(p + i, '>', size_t(n - i)));
                nClose = pHit ? pHit - p : -1;
            }
            // Without a close the whole rest of the line is coloured and the state stays, so the
            // next line goes on inside. In "a-->b" the close is at 1 and the text resumes at 4.
            const qsizetype j = nClose < 0 ? n : nClose + nCloseLength;
            Fill(s, i, j, nStyle);
            if (nClose >= 0)
                st.m_nMain = CMarkupState::Text;
            i = j;
            break;
        }
        case CMarkupState::Tag:
        case CMarkupState::AfterName:
        case CMarkupState::BeforeValue: i = ScanInTag(p, i, n, s, st); break;
        case CMarkupState::ValueDq:
        case CMarkupState::ValueSq: i = ScanValue(p, i, n, s, st); break;
        case CMarkupState::Script:
        case CMarkupState::Style: {
            // The block runs to its end tag; its scanner colours it, and the text follows.
            const bool bScript = st.m_nMain == CMarkupState::Script;
            // The end tag is sought before the content is scanned, so "</script>" ends the block
            // even inside a script string or comment.
            const qsizetype nEnd = RawTextEnd(p, i, n, bScript ? "script" : "style");
            if (bScript)
                m_js.Scan(p, i, nEnd, s, st.m_js);
            else
                m_css.Scan(p, i, nEnd, s, st.m_css);
            // The "<" is not consumed: the next round reads it as text, and ScanMarkupStart
            // colours the end tag.
            if (nEnd < n)
                st.m_nMain = CMarkupState::Text;
            i = nEnd;
            break;
        }
        default: // StyleSheet
            m_css.Scan(p, i, n, s, st.m_css);
            return;
        }
    }
}

// Returns the place behind the reference, or behind the "&" alone when it is none. A form without
// digits or letters sets j back to i + 1, which the test below takes as a failure. In "&#xE9;" the
// digits run from 3 to 5, the ";" is at 5, and 6 is returned.
qsizetype CMarkupTokenizer::ScanReference(const uchar *p, qsizetype i, qsizetype n, char *s, bool bMarkBare)
{
    // &name; &#233; &#xE9; -- anything else leaves the "&" bare.
    qsizetype j = i + 1;
    if (j < n && p[j] == '#') {
        ++j;
        if (j < n && (p[j] | 0x20) == 'x')
            j = RunEnd(p, j + 1, n, IsHexDigit) > j + 1 ? RunEnd(p, j + 1, n, IsHexDigit) : i + 1;
        else
            j = RunEnd(p, j, n, IsDigit) > j ? RunEnd(p, j, n, IsDigit) : i + 1;
    } else {
        j = RunEnd(p, j, n, IsAlnum) > j ? RunEnd(p, j, n, IsAlnum) : i + 1;
    }
    if (j > i + 1 && j < n && p[j] == ';') {
        Fill(s, i, j + 1, StyleEntity);
        return j + 1;
    }
    // Attribute values pass false, so a bare "&" in them, as between the parts of an address,
    // keeps the string colour.
    if (bMarkBare)
        Fill(s, i, i + 1, StyleBareAmp);
    return i + 1;
}

qsizetype CMarkupTokenizer::ScanMarkupStart(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const
{
    // At a "<" in the text.
    auto startsWith = [&](const char *psz) {
        const auto nLength = qsizetype(std::strlen(psz));
        return i + nLength <= n && std::memcmp(p + i, psz, size_t(nLength)) == 0;
    };
    // The longer openings go first, since "<!--" and "<![CDATA[" also begin with "<!".
    if (startsWith("<!--")) {
        Fill(s, i, i + 4, StyleComment);
        st.m_nMain = CMarkupState::Comment;
        return i + 4;
    }
    if (startsWith("<![CDATA[")) {
        Fill(s, i, i + 9, StyleCData);
        st.m_nMain = CMarkupState::CData;
        return i + 9;
    }
    if (startsWith("<!") || startsWith("<?")) {
        Fill(s, i, i + 2, StyleDoctype);
        st.m_nMain = CMarkupState::Declaration;
        return i + 2;
    }
    const bool bEnd = i + 1 < n && p[i + 1] == '/';
    const qsizetype nName = i + (bEnd ? 2 : 1);
    // A letter must follow, so the "<" in "a < b" stays plain and the state remains Text.
    if (nName >= n || !IsAsciiLetter(p[nName]))
        return i + 1; // a "<" of the text
    const qsizetype j = RunEnd(p, nName, n, IsTagNameChar);
    Fill(s, i, nName, StyleTag);
    const char *pName = reinterpret_cast<const char *>(p + nName);
    Fill(s, nName, j, m_setElements.Contains(pName, j - nName) ? StyleTag : StyleTagOther);
    st.m_nMain = CMarkupState::Tag;
    st.m_nTagKind = CMarkupState::OrdinaryTag;
    // Only a start tag sets the kind; otherwise the ">" of "</script>" would open script content
    // again.
    if (!bEnd && EqualsNoCase(p + nName, j - nName, "script"))
        st.m_nTagKind = CMarkupState::ScriptStart;
    else if (!bEnd && EqualsNoCase(p + nName, j - nName, "style"))
        st.m_nTagKind = CMarkupState::StyleStart;
    return j;
}

bool CMarkupTokenizer::IsKnownAttribute(const uchar *p, qsizetype nLength) const
{
    // More than five bytes are required, so a bare "data-" is not taken as known by its prefix.
    auto hasPrefix = [&](const char *pszPrefix) { return nLength > 5 && EqualsNoCase(p, 5, pszPrefix); };
    return hasPrefix("data-") || hasPrefix("aria-") ||
           m_setAttributes.Contains(reinterpret_cast<const char *>(p), nLength);
}

// Takes one step inside a tag. Blanks are passed in the three states alike, so "a = b" reads as
// "a=b", and a tag may go on over several lines.
qsizetype CMarkupTokenizer::ScanInTag(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const
{
    const uchar c = p[i];
    if (IsSpace(c))
        return i + 1;
    if (st.m_nMain == CMarkupState::AfterName) {
        st.m_nMain = c == '=' ? CMarkupState::BeforeValue : CMarkupState::Tag;
        // Without "=" the attribute has no value; the byte is left in place to be read again as
        // the start of an attribute or the tag's end.
        return c == '=' ? i + 1 : i;
    }
    if (st.m_nMain == CMarkupState::BeforeValue) {
        // In "<a href=>" the value is missing, and the ">" must still close the tag.
        if (c == '>') {
            st.m_nMain = CMarkupState::Tag;
            return i;
        }
        if (c == '"' || c == '\'') {
            Fill(s, i, i + 1, StyleString);
            st.m_nMain = c == '"' ? CMarkupState::ValueDq : CMarkupState::ValueSq;
            // Starts afresh for each quoted value, so an unclosed comment or brace from an earlier
            // style attribute does not run into this one.
            st.m_css = CCssState::Inline();
            return i + 1;
        }
        // An unquoted value.
        const qsizetype j = RunEnd(p, i, n, [](uchar d) { return !IsSpace(d) && d != '>'; });
        if (st.m_bStyleAttribute) {
            // A local state is enough here, because an unquoted value cannot go on over a line
            // end.
            CCssState css = CCssState::Inline();
            m_css.Scan(p, i, j, s, css);
        } else {
            Fill(s, i, j, StyleString);
        }
        st.m_nMain = CMarkupState::Tag;
        return j;
    }
    // Before an attribute.
    const bool bClose = c == '>' || (c == '/' && i + 1 < n && p[i + 1] == '>');
    if (bClose) {
        const qsizetype j = i + (c == '>' ? 1 : 2);
        Fill(s, i, j, StyleTag);
        // "/>" opens the content just as ">" does. The new state object keeps what an earlier
        // block left open out of this one.
        if (st.m_nTagKind == CMarkupState::ScriptStart) {
            st.m_nMain = CMarkupState::Script;
            st.m_js = CJsState();
        } else if (st.m_nTagKind == CMarkupState::StyleStart) {
            st.m_nMain = CMarkupState::Style;
            st.m_css = CCssState();
        } else {
            st.m_nMain = CMarkupState::Text;
        }
        st.m_nTagKind = CMarkupState::OrdinaryTag;
        st.m_bStyleAttribute = false;
        return j;
    }
    if (c == '/' || c == '=')
        return i + 1;
    // The first byte is taken without a test, so that at least one is consumed and ScanLine moves
    // on.
    const qsizetype j = RunEnd(p, i + 1, n, IsAttributeNameChar);
    Fill(s, i, j, IsKnownAttribute(p + i, j - i) ? StyleAttribute : StyleAttributeOther);
    st.m_bStyleAttribute = EqualsNoCase(p + i, j - i, "style");
    st.m_nMain = CMarkupState::AfterName;
    return j;
}

// Reads up to the closing quote or the line end; without a quote the main state stays, and the
// next line continues the value.
qsizetype CMarkupTokenizer::ScanValue(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const
{
    const uchar chQuote = st.m_nMain == CMarkupState::ValueDq ? '"' : '\'';
    const auto *pHit = static_cast<const uchar *>(std::memchr(p + i, chQuote, size_t(n - i)));
    const qsizetype nEnd = pHit ? pHit - p : n;
    if (st.m_bStyleAttribute) {
        // The scan stops at nEnd, so the attribute's quote ends the value whatever the style
        // declarations still have open.
        m_css.Scan(p, i, nEnd, s, st.m_css);
    } else {
        Fill(s, i, nEnd, StyleString);
        for (qsizetype k = i; k < nEnd;) {
            const auto *pAmp = static_cast<const uchar *>(std::memchr(p + k, '&', size_t(nEnd - k)));
            if (!pAmp)
                break;
            // Given nEnd as its limit, a reference cannot reach past the closing quote.
            k = ScanReference(p, pAmp - p, nEnd, s, false);
        }
    }
    if (!pHit)
        return n;
    Fill(s, nEnd, nEnd + 1, StyleString);
    st.m_nMain = CMarkupState::Tag;
    return nEnd + 1;
}
