/*
 * Colours a piece of one script line by writing style bytes beside the text, and keeps what is
 * still open at its end (a comment, a template literal, a continued string) in the state for the
 * next piece. Scan first finishes what the state holds open, then reads one token a round, asking
 * StringEnd, RegexEnd and NumberEnd where it stops. A flag in the state, renewed by the tokens
 * passed, decides whether the next "/" begins a regular expression, so the pieces must come in
 * text order.
 */
#include "editor/core/JsScanner.h"

#include "editor/core/MarkupBytes.h"

using namespace MarkupBytes;

namespace {

// Bytes from 0x80 up count as letters, so that a name with non-ASCII characters stays one word in
// UTF-8.
bool IsIdentChar(uchar c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '$' || c >= 0x80;
}

bool IsNumberChar(uchar c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_';
}

} // namespace

CJsScanner::CJsScanner()
{
    // After these a "/" begins a regular expression; after the others it divides.
    m_setKeywords.AddList(
        QByteArrayView(" return typeof instanceof in of new delete void throw case do else yield await "),
        KindOperator);
    m_setKeywords.AddList(QByteArrayView(" async break catch class const continue debugger default enum export extends "
                                         "false finally for function if import let null static super switch this true "
                                         "try var while with undefined NaN Infinity "),
                          KindOperand);
}

qsizetype CJsScanner::StringEnd(const uchar *p, qsizetype i, qsizetype nTo, uchar chQuote, CJsState &state)
{
    // A template literal goes on over line ends; a string only after a backslash at the line end.
    const bool bTemplate = chQuote == '`';
    while (i < nTo) {
        const uchar c = p[i];
        if (c == '\\') {
            // The backslash is the last byte of the piece: the literal stays open, and the state
            // records which quote must close it.
            if (i + 1 >= nTo) {
                state.m_nSub =
                    bTemplate ? CJsState::Template : (chQuote == '"' ? CJsState::StringDq : CJsState::StringSq);
                return nTo;
            }
            // Stepping over the escaped byte keeps the \" in "a\"b" from closing the string.
            i += 2;
            continue;
        }
        ++i;
        if (c == chQuote) {
            state.m_nSub = CJsState::Code;
            return i;
        }
    }
    // An unclosed string is given up here, so a missing quote colours the rest of this piece and
    // not the lines below.
    state.m_nSub = bTemplate ? CJsState::Template : CJsState::Code;
    return nTo;
}

qsizetype CJsScanner::RegexEnd(const uchar *p, qsizetype i, qsizetype nTo)
{
    // From after the opening "/": to the closing one outside a class [...], then the flags.
    bool bClass = false;
    // For "[/]/g" the "/" at 1 lies in the class, the one at 3 closes, and the flag carries the
    // end to 5.
    while (i < nTo) {
        const uchar c = p[i++];
        if (c == '\\')
            ++i;
        else if (c == '[')
            bClass = true;
        else if (c == ']')
            bClass = false;
        else if (c == '/' && !bClass)
            return RunEnd(p, i, nTo, IsAsciiLetter);
    }
    // Not i, which the skip after a final backslash leaves one past nTo.
    return nTo;
}

qsizetype CJsScanner::NumberEnd(const uchar *p, qsizetype i, qsizetype nTo)
{
    // 0x1F, 0b101, 0o17 and 1_000n run on as letters and digits; decimals take a fraction and an
    // exponent.
    if (p[i] == '0' && i + 1 < nTo &&
        ((p[i + 1] | 0x20) == 'x' || (p[i + 1] | 0x20) == 'b' || (p[i + 1] | 0x20) == 'o'))
        return RunEnd(p, i + 2, nTo, IsNumberChar);
    auto isDigitOrSeparator = [](uchar c) { return IsDigit(c) || c == '_'; };
    i = RunEnd(p, i, nTo, isDigitOrSeparator);
    if (i < nTo && p[i] == '.')
        i = RunEnd(p, i + 1, nTo, isDigitOrSeparator);
    if (i < nTo && (p[i] | 0x20) == 'e') {
        qsizetype j = i + 1;
        if (j < nTo && (p[j] == '+' || p[j] == '-'))
            ++j;
        // The exponent counts only with a digit behind it: "1.5e+3" ends at 6, but "2em" ends at 1
        // and leaves "em" to be read as a name.
        if (j < nTo && IsDigit(p[j]))
            i = RunEnd(p, j, nTo, isDigitOrSeparator);
    }
    if (i < nTo && p[i] == 'n')
        ++i;
    return i;
}

void CJsScanner::Scan(const uchar *p, qsizetype i, qsizetype nTo, char *s, CJsState &st) const
{
    while (i < nTo) {
        qsizetype j = i + 1;
        switch (st.m_nSub) {
        case CJsState::BlockComment: {
            const qsizetype nClose = FindPair(p, i, nTo, '*', '/');
            j = nClose < 0 ? nTo : nClose + 2;
            if (nClose >= 0)
                st.m_nSub = CJsState::Code;
            Fill(s, i, j, StyleComment);
            i = j;
            continue;
        }
        case CJsState::Template:
        case CJsState::StringDq:
        case CJsState::StringSq: {
            const uchar chQuote =
                st.m_nSub == CJsState::Template ? '`' : (st.m_nSub == CJsState::StringDq ? '"' : '\'');
            j = StringEnd(p, i, nTo, chQuote, st);
            Fill(s, i, j, StyleString);
            st.m_bRegexOk = false;
            i = j;
            continue;
        }
        default: break;
        }
        const uchar c = p[i];
        // Blanks leave the flag alone, so the "/" in "return /a/" still begins a regular
        // expression.
        if (IsSpace(c)) {
            i = j;
            continue;
        }
        // Both comment forms are tested before the regular expression, which would otherwise take
        // their first "/".
        if (c == '/' && j < nTo && p[j] == '/') {
            Fill(s, i, nTo, StyleComment);
            i = nTo;
        } else if (c == '/' && j < nTo && p[j] == '*') {
            st.m_nSub = CJsState::BlockComment;
            Fill(s, i, j + 1, StyleComment);
            i = j + 1;
        } else if (c == '/' && st.m_bRegexOk) {
            j = RegexEnd(p, j, nTo);
            Fill(s, i, j, StyleJsRegex);
            st.m_bRegexOk = false;
            i = j;
        } else if (c == '"' || c == '\'' || c == '`') {
            j = StringEnd(p, j, nTo, c, st);
            Fill(s, i, j, StyleString);
            st.m_bRegexOk = false;
            i = j;
        } else if (IsDigit(c) || (c == '.' && j < nTo && IsDigit(p[j]))) {
            j = NumberEnd(p, i, nTo);
            Fill(s, i, j, StyleMarkupNumber);
            st.m_bRegexOk = false;
            i = j;
        } else if (IsIdentChar(c)) {
            j = RunEnd(p, j, nTo, IsIdentChar);
            const quint8 nKind = m_setKeywords.Find(reinterpret_cast<const char *>(p + i), j - i);
            // A name after "." is a property (x.default), never a keyword.
            const bool bProperty = i > 0 && p[i - 1] == '.';
            if (nKind != 0 && !bProperty)
                Fill(s, i, j, StyleJsKeyword);
            // In "x.return / 2" the word is a property, so the "/" divides.
            st.m_bRegexOk = nKind == KindOperator && !bProperty;
            i = j;
        } else {
            // A ")" or "]" ends an operand, so the "/" in "(a + b) / 2" divides.
            st.m_bRegexOk = c != ')' && c != ']';
            i = j;
        }
    }
}
