/*
 * Colours a stretch of CSS by walking it byte by byte, styling the tokens it recognises and
 * leaving other bytes as they were. What a token means depends on the state the caller hands in
 * and gets back: an open comment, the brace depth, and flags for a value or an at-rule's prelude.
 * Punctuation changes that state first; names and numbers are then read as part of a value, a
 * declaration or a selector. The pieces of a sheet must be scanned in order with the same state,
 * since a comment, block or value may run on into the next piece.
 */
#include "editor/core/CssScanner.h"

#include "editor/core/MarkupBytes.h"
#include "editor/core/MarkupLists.h"

using namespace MarkupBytes;

namespace {

bool IsIdentChar(uchar c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '_' || c >= 0x80;
}

bool IsIdentStart(const uchar *p, qsizetype i, qsizetype nTo)
{
    if (i >= nTo)
        return false;
    const uchar c = p[i];
    if (IsAsciiLetter(c) || c == '_' || c >= 0x80)
        return true;
    // A lone "-" starts no name, so in "-5px" the sign stays plain and "5px" is read as a number.
    return c == '-' && i + 1 < nTo &&
           (IsAsciiLetter(p[i + 1]) || p[i + 1] == '_' || p[i + 1] == '-' || p[i + 1] >= 0x80);
}

qsizetype IdentEnd(const uchar *p, qsizetype i, qsizetype nTo)
{
    return RunEnd(p, i, nTo, IsIdentChar);
}

bool IsCustomProperty(const uchar *p, qsizetype i, qsizetype j)
{
    return j - i > 2 && p[i] == '-' && p[i + 1] == '-';
}

// A number (digits, "." and digits, an exponent) with its unit or "%".
qsizetype NumberEnd(const uchar *p, qsizetype i, qsizetype nTo)
{
    i = RunEnd(p, i, nTo, IsDigit);
    if (i + 1 < nTo && p[i] == '.' && IsDigit(p[i + 1]))
        i = RunEnd(p, i + 1, nTo, IsDigit);
    if (i < nTo && p[i] == '%')
        return i + 1;
    // An exponent has no step of its own: in "1e-3" the "e-3" is taken here, just as the "em" of
    // "1.5em" is.
    return IsIdentStart(p, i, nTo) ? IdentEnd(p, i, nTo) : i;
}

bool IsNumberStart(const uchar *p, qsizetype i, qsizetype nTo)
{
    return IsDigit(p[i]) || (p[i] == '.' && i + 1 < nTo && IsDigit(p[i + 1]));
}

} // namespace

CCssScanner::CCssScanner() : m_setProperties(MarkupLists::CssProperties()) {}

bool CCssScanner::IsNestingAtRule(const uchar *pName, qsizetype nLength)
{
    // Blocks of these at-rules hold further rules; the block of another one, such as @font-face,
    // is read as declarations.
    static const CNameSet s_setNesting(QByteArrayView("media\nsupports\ncontainer\nlayer\ndocument\nscope\n"
                                                      "starting-style\nkeyframes\n-webkit-keyframes\n"));
    return s_setNesting.Contains(reinterpret_cast<const char *>(pName), nLength);
}

void CCssScanner::Scan(const uchar *p, qsizetype i, qsizetype nTo, char *s, CCssState &st) const
{
    while (i < nTo) {
        if (st.m_bComment) {
            const qsizetype nClose = FindPair(p, i, nTo, '*', '/');
            const qsizetype j = nClose < 0 ? nTo : nClose + 2;
            st.m_bComment = nClose < 0;
            Fill(s, i, j, StyleComment);
            i = j;
            continue;
        }
        const uchar c = p[i];
        qsizetype j = i + 1;
        switch (c) {
        case '/':
            if (j < nTo && p[j] == '*') {
                st.m_bComment = true;
                Fill(s, i, j + 1, StyleComment);
                ++j;
            }
            i = j;
            continue;
        case '"':
        case '\'':
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string. A string left open ends with the scanned part; the state does not carry it
            // on.
            while (j < nTo && p[j] != c)
                j += (p[j] == '\\' && j + 1 < nTo) ? 2 : 1;
            j = qMin(nTo, j + 1);
            Fill(s, i, j, StyleString);
            i = j;
            continue;
        case '{':
            if (st.m_nDepth < 7) {
                // m_nRuleLists counts the outer blocks that hold rules and never passes m_nDepth.
                // After "@media print {" both are 1, so selectors follow; "a {" then makes the
                // depth 2, so declarations follow. A nesting at-rule inside a declaration block
                // leaves the count alone.
                if (st.m_bInPrelude && st.m_bNesting && st.m_nDepth == st.m_nRuleLists)
                    ++st.m_nRuleLists;
                ++st.m_nDepth;
            }
            st.m_bInValue = st.m_bInPrelude = st.m_bNesting = false;
            i = j;
            continue;
        case '}':
            if (st.m_nDepth > 0) {
                if (st.m_nDepth == st.m_nRuleLists)
                    --st.m_nRuleLists;
                --st.m_nDepth;
            }
            st.m_bInValue = st.m_bInPrelude = st.m_bNesting = false;
            i = j;
            continue;
        case ';':
            st.m_bInValue = st.m_bInPrelude = st.m_bNesting = false;
            i = j;
            continue;
        case '@':
        case '!':
            if (IsIdentStart(p, j, nTo)) {
                j = IdentEnd(p, j, nTo);
                Fill(s, i, j, StyleCssAtRule);
                // "!important" shares the style but opens no prelude, so the value it stands in
                // goes on.
                if (c == '@') {
                    st.m_bInPrelude = true;
                    st.m_bNesting = IsNestingAtRule(p + i + 1, j - i - 1);
                }
            }
            i = j;
            continue;
        default: break;
        }

        if (st.m_bInValue || st.m_bInPrelude) {
            if (IsNumberStart(p, i, nTo)) {
                j = NumberEnd(p, i, nTo);
                Fill(s, i, j, StyleMarkupNumber);
            } else if (c == '#' && j < nTo && IsIdentChar(p[j])) {
                // The whole name is consumed even when it is no colour, so "#12345" stays plain
                // instead of having its digits styled as a number.
                j = IdentEnd(p, j, nTo);
                const qsizetype nDigits = j - i - 1;
                if (RunEnd(p, i + 1, j, IsHexDigit) == j &&
                    (nDigits == 3 || nDigits == 4 || nDigits == 6 || nDigits == 8))
                    Fill(s, i, j, StyleCssColor);
            } else if (IsIdentStart(p, i, nTo)) {
                j = IdentEnd(p, i, nTo);
                if (IsCustomProperty(p, i, j))
                    Fill(s, i, j, StyleCssVariable);
                else if (j < nTo && p[j] == '(')
                    Fill(s, i, j, StyleCssFunction);
            }
        } else if (st.m_nDepth > st.m_nRuleLists) {
            // Declarations: a property, then its value after ":".
            if (IsIdentStart(p, i, nTo)) {
                j = IdentEnd(p, i, nTo);
                if (IsCustomProperty(p, i, j))
                    Fill(s, i, j, StyleCssVariable);
                else if (m_setProperties.Contains(reinterpret_cast<const char *>(p + i), j - i))
                    Fill(s, i, j, StyleCssProperty);
            } else if (c == ':') {
                // The value lasts until ";", "{" or "}", so the ":" in a nested "a:hover {" does
                // no harm beyond the brace.
                st.m_bInValue = true;
            }
        } else {
            // Selectors.
            if ((c == '.' || c == '#') && IsIdentStart(p, j, nTo)) {
                j = IdentEnd(p, j, nTo);
                Fill(s, i, j, StyleCssSelector);
            } else if (c == ':') {
                if (j < nTo && p[j] == ':')
                    ++j;
                if (IsIdentStart(p, j, nTo)) {
                    j = IdentEnd(p, j, nTo);
                    Fill(s, i, j, StyleCssSelector);
                }
            } else if (IsIdentStart(p, i, nTo)) {
                j = IdentEnd(p, i, nTo);
                Fill(s, i, j, StyleCssSelector);
            } else if (IsNumberStart(p, i, nTo)) { // a keyframe: 50%
                j = NumberEnd(p, i, nTo);
                Fill(s, i, j, StyleMarkupNumber);
            }
        }
        i = j;
    }
}
