/*
 * Turns UTF-8 bytes into tokens in one forward pass. The constructor fills a table with one action
 * per byte value and a set of known words; both stay unchanged while tokenizing. Walk picks the
 * action by a token's first byte, finds the token's end and hands the range to a sink. StyleRange
 * gives it a sink that paints style bytes, TokenizeRange one that collects spans, so both results
 * follow the same rules.
 */
#include "editor/core/SyntaxTokenizer.h"

#include "editor/core/ByteClass.h"

#include <cstring>

CSyntaxTokenizer::CSyntaxTokenizer() : CSyntaxTokenizer(QString(), QString(), QString()) {}

CSyntaxTokenizer::CSyntaxTokenizer(const QString &strKeywords, const QString &strConstants,
                                   const QString &strStringChars, char chComment)
{
    // The set keeps the first kind of a word, so a word in both lists is a keyword only because
    // the keywords are added first.
    m_wordSet.AddList(strKeywords, StyleKeyword);
    m_wordSet.AddList(strConstants, StyleConstant);

    // Later assignments take precedence: comment, then string, then number, then word.
    for (int c = 0; c < 256; ++c) {
        if (CByteClass::IsDigit(uchar(c)))
            m_anActions[c] = ActNumber;
        else if (CByteClass::IsWordStart(uchar(c)))
            m_anActions[c] = ActWord;
        else
            m_anActions[c] = ActNone;
    }
    // The text is UTF-8, so only an ASCII quote character stands for itself.
    for (QChar ch : strStringChars) {
        if (ch.unicode() < 128)
            m_anActions[ch.unicode()] = ActString;
    }
    // The cast keeps a character from 128 upward from becoming a negative index.
    m_anActions[uchar(chComment)] = ActComment;
}

qsizetype CSyntaxTokenizer::ScanNumber(const uchar *pText, qsizetype nPos, qsizetype nLength)
{
    // Locale-free: always "." as decimal point, no hexadecimal, no "inf" or "nan".
    qsizetype i = nPos;
    while (i < nLength && CByteClass::IsDigit(pText[i]))
        ++i;
    if (i < nLength && pText[i] == '.') {
        ++i;
        while (i < nLength && CByteClass::IsDigit(pText[i]))
            ++i;
    }
    // The exponent counts only when a digit follows: "1e5" gives length 3, while "1e+x" ends after
    // the "1" and the "e" is then read afresh.
    if (i < nLength && (pText[i] == 'e' || pText[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < nLength && (pText[j] == '+' || pText[j] == '-'))
            ++j;
        if (j < nLength && CByteClass::IsDigit(pText[j])) {
            while (j < nLength && CByteClass::IsDigit(pText[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The sink receives non-empty, half-open ranges in ascending order that never overlap. Each round
// moves on by at least one byte, so the loop ends.
template <class TSink> void CSyntaxTokenizer::Walk(const uchar *pText, qsizetype nLength, TSink &sink) const
{
    qsizetype i = 0;
    while (i < nLength) {
        const uchar c = pText[i];
        qsizetype j = i + 1;
        switch (m_anActions[c]) {
        case ActNone:
            while (j < nLength && m_anActions[pText[j]] == ActNone)
                ++j;
            i = j;
            continue;
        case ActComment:
            while (j < nLength && !CByteClass::IsLineEnd(pText[j]))
                ++j;
            sink(i, j, StyleComment);
            break;
        case ActString:
            while (j < nLength) {
                const uchar d = pText[j];
                // There is no escape character: in "a\"b" the string ends at the second quote,
                // after the backslash.
                if (d == c) {
                    ++j;
                    break;
                }
                // The line end stays outside the token, so the next line starts without an open
                // string.
                if (CByteClass::IsLineEnd(d))
                    break;
                ++j;
            }
            sink(i, j, StyleString);
            break;
        case ActNumber:
            j = ScanNumber(pText, i, nLength);
            sink(i, j, StyleNumber);
            break;
        case ActWord: {
            while (j < nLength && CByteClass::IsWordChar(pText[j]))
                ++j;
            const quint8 nKind = m_wordSet.Find(reinterpret_cast<const char *>(pText + i), j - i);
            // The lists were added with style numbers as their kinds, so the kind found is the
            // style itself.
            if (nKind != 0)
                sink(i, j, ESyntaxStyle(nKind));
            break;
        }
        }
        i = j;
    }
}

void CSyntaxTokenizer::StyleRange(const char *pText, qsizetype nLength, char *pStyles) const
{
    if (nLength <= 0)
        return;
    // Walk reports no plain bytes, so they are laid down first and the tokens painted over them.
    std::memset(pStyles, StylePlain, size_t(nLength));
    auto fill = [pStyles](qsizetype nStart, qsizetype nEnd, ESyntaxStyle nStyle) {
        std::memset(pStyles + nStart, nStyle, size_t(nEnd - nStart));
    };
    Walk(reinterpret_cast<const uchar *>(pText), nLength, fill);
}

QByteArray CSyntaxTokenizer::StyleRange(QByteArrayView text) const
{
    // The array may start uninitialized because the call below writes every byte of it.
    QByteArray baStyles(text.size(), Qt::Uninitialized);
    StyleRange(text.data(), text.size(), baStyles.data());
    return baStyles;
}

QList<CTokenSpan> CSyntaxTokenizer::TokenizeRange(QByteArrayView text) const
{
    QList<CTokenSpan> lstSpans;
    auto add = [&lstSpans](qsizetype nStart, qsizetype nEnd, ESyntaxStyle nStyle) {
        lstSpans.append(CTokenSpan{nStart, nEnd, nStyle});
    };
    Walk(reinterpret_cast<const uchar *>(text.data()), text.size(), add);
    return lstSpans;
}
