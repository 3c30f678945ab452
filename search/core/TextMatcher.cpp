/*
 * Finds the matches of a search in UTF-8 text and turns them into hits with line, excerpt and
 * replacement. The constructor chooses between a byte search and a regular expression, and
 * prepares through SetRequired what MayMatch tests to rule out a text cheaply. FindAll then runs
 * FindLiteral or FindPattern. Both go through the text from front to back, because the
 * CTextLineCursor that counts the lines moves only forward, and both build their hits with
 * MakeHit.
 */
#include "search/core/TextMatcher.h"
#include "search/core/RegexLiteral.h"
#include "search/core/TextLineCursor.h"

#include <QStringView>
#include <cstring>

namespace {
bool HasHighByte(const char *p, qsizetype n)
{
    qsizetype i = 0;
    // The mask picks the top bit of eight bytes at once; the loop below takes the rest, fewer than
    // eight.
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ULL)
            return true;
    }
    for (; i < n; ++i)
        if (uchar(p[i]) >= 0x80)
            return true;
    return false;
}

// Whether a letter other than an ASCII one may match an ASCII letter when case does not matter
// (the Kelvin sign matches "k", the long s "s"), or the other way round.
bool FoldsToAscii(char16_t c)
{
    return c == u'k' || c == u'K' || c == u's' || c == u'S' || c == 0x212A || c == 0x017F || c == 0x0130 || c == 0x0131;
}

// The UTF-8 length of UTF-16 text.
qsizetype Utf8Length(QStringView str)
{
    // Gives FindPattern byte counts for UTF-16 text: "é" counts 2, "€" 3 and a surrogate pair 4
    // for its two units.
    qsizetype n = 0;
    for (qsizetype i = 0; i < str.size(); ++i) {
        const char16_t c = str[i].unicode();
        if (c < 0x80)
            n += 1;
        else if (c < 0x800)
            n += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < str.size() && QChar::isLowSurrogate(str[i + 1].unicode())) {
            n += 4;
            ++i;
        } else
            n += 3;
    }
    return n;
}

bool IsWordChar(char32_t c)
{
    // The 0 that CodeBefore and CodeAt give at the ends of the text is no word character, so a
    // match there can be a whole word.
    return c == U'_' || QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Mark_NonSpacing;
}

// The code point that ends just before nAt, or starts at nAt; 0 at the ends of the text.
char32_t CodeBefore(const QByteArray &text, qsizetype nAt)
{
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, at most four bytes in all;
    // with nAt 0 the start is -1 and the answer 0.
    qsizetype nStart = nAt - 1;
    while (nStart > 0 && nAt - nStart < 4 && (uchar(text[nStart]) & 0xC0) == 0x80)
        --nStart;
    if (nStart < 0)
        return 0;
    const QString str = QString::fromUtf8(text.constData() + nStart, nAt - nStart);
    return str.isEmpty() ? 0 : str.toUcs4().value(0);
}

char32_t CodeAt(const QByteArray &text, qsizetype nAt)
{
    if (nAt >= text.size())
        return 0;
    qsizetype nEnd = nAt + 1;
    while (nEnd < text.size() && nEnd - nAt < 4 && (uchar(text[nEnd]) & 0xC0) == 0x80)
        ++nEnd;
    const QString str = QString::fromUtf8(text.constData() + nAt, nEnd - nAt);
    return str.isEmpty() ? 0 : str.toUcs4().value(0);
}

constexpr qsizetype kExcerptBefore = 150;
constexpr qsizetype kExcerptAfter = 250;

// The hit of [nOffset, nOffset + nLength) in the line the cursor stands on.
CSearchHit MakeHit(const QByteArray &text, const CTextLineCursor &cursor, qsizetype nOffset, qsizetype nLength)
{
    CSearchHit hit;
    hit.m_nLine = cursor.Line();
    hit.m_nOffset = nOffset;
    hit.m_nLength = nLength;
    hit.m_matched = text.mid(nOffset, nLength);
    // The cursor must already stand on the match's line, as its bounds clip the excerpt. In a line
    // from 0 to 5000 a match at 1000 of length 5 gives 850 to 1255, with m_nExcerptAt 150.
    qsizetype nFrom = qMax(cursor.LineStart(), nOffset - kExcerptBefore);
    qsizetype nTo = qMin(cursor.LineEnd(), nOffset + nLength + kExcerptAfter);
    // An excerpt of a long line starts and ends on whole characters.
    while (nFrom > cursor.LineStart() && (uchar(text[nFrom]) & 0xC0) == 0x80)
        --nFrom;
    while (nTo < cursor.LineEnd() && (uchar(text[nTo]) & 0xC0) == 0x80)
        ++nTo;
    hit.m_excerpt = text.mid(nFrom, nTo - nFrom);
    hit.m_nExcerptAt = nOffset - nFrom;
    return hit;
}
} // namespace

CTextMatcher::CTextMatcher(const CSearchOptions &options) : m_options(options)
{
    if (options.m_strFind.isEmpty()) {
        m_strError = QStringLiteral("There is no text to find.");
        return;
    }
    m_needle = options.m_strFind.toUtf8();
    m_replacement = options.m_strReplace.toUtf8();
    // Text with characters beyond ASCII takes the regular expression when case does not matter;
    // ASCII text, or text in exact case, is searched as bytes.
    m_bLiteral = !options.m_bRegex && (options.m_bMatchCase || !HasHighByte(m_needle.constData(), m_needle.size()));
    if (m_bLiteral) {
        m_finder = CByteFinder(m_needle, !options.m_bMatchCase);
        SetRequired(options.m_strFind, !options.m_bMatchCase, false);
        return;
    }
    SetRequired(options.m_bRegex ? RegexLiteral::Required(options.m_strFind) : options.m_strFind, !options.m_bMatchCase,
                !options.m_bMatchCase);
    QString strPattern = options.m_bRegex ? options.m_strFind : QRegularExpression::escape(options.m_strFind);
    // The group keeps an alternation together: without it "a|b" would be checked on the left for a
    // only and on the right for b only. It captures nothing, so "\1" in the replacement is still
    // the first group of the typed pattern.
    if (options.m_bWholeWord)
        strPattern = QStringLiteral("(?<![\\w])(?:%1)(?![\\w])").arg(strPattern);
    // The multiline option lets "^" and "$" match at line ends inside the text, which the search
    // over the whole text in FindPattern needs; the Unicode option makes "\w" take letters beyond
    // ASCII.
    QRegularExpression::PatternOptions nOptions =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!options.m_bMatchCase)
        nOptions |= QRegularExpression::CaseInsensitiveOption;
    m_re = QRegularExpression(strPattern, nOptions);
    if (!m_re.isValid())
        m_strError = QStringLiteral("The regular expression is not valid: %1 (at %2).")
                         .arg(m_re.errorString())
                         .arg(m_re.patternErrorOffset());
    else
        m_re.optimize();
}

void CTextMatcher::SetRequired(const QString &strRequired, bool bFoldAscii, bool bFoldUnicode)
{
    // The longest run of ASCII characters stands in the bytes as it is in the text.
    QString strBest;
    qsizetype nRun = 0;
    bool bHighOnly = false; // a character that only bytes from 80 up can spell
    // The extra round at the end closes a run that reaches the last character. With bFoldUnicode
    // "Straße 12" gives "tra", then "e 12", which is longer and stays.
    for (qsizetype i = 0; i <= strRequired.size(); ++i) {
        const char16_t c = i < strRequired.size() ? strRequired[i].unicode() : 0;
        const bool bPlain = i < strRequired.size() && c < 0x80 && !(bFoldUnicode && FoldsToAscii(c));
        if (bPlain) {
            ++nRun;
            continue;
        }
        if (nRun > strBest.size())
            strBest = strRequired.mid(i - nRun, nRun);
        nRun = 0;
        if (i < strRequired.size() && c >= 0x80 && !(bFoldUnicode && FoldsToAscii(c)))
            bHighOnly = true;
    }
    if (!strBest.isEmpty())
        m_required = CByteFinder(strBest.toLatin1(), bFoldAscii);
    // Matters only when there is no ASCII run, as for "éü": bytes that are all below 80 hex cannot
    // spell it.
    m_bNeedsHigh = strBest.isEmpty() && bHighOnly;
}

bool CTextMatcher::MayMatch(const char *p, qsizetype n) const
{
    if (!IsValid())
        return false;
    // A cheap first test: true only means that FindAll has to look, and so does having nothing to
    // test for.
    if (!m_required.IsEmpty())
        return m_required.Find(p, n) >= 0;
    return !m_bNeedsHigh || HasHighByte(p, n);
}

void CTextMatcher::FindAll(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop,
                           qsizetype nMax) const
{
    if (!IsValid() || nMax == 0)
        return;
    // nMax counts new hits, while nEnough is the list size to stop at: with 10 hits already there,
    // nMax 5 gives 15.
    if (m_bLiteral)
        FindLiteral(text, pHits, pbStop, nMax < 0 ? text.size() + 1 : pHits->size() + nMax);
    else
        FindPattern(text, pHits, pbStop, nMax < 0 ? text.size() + 1 : pHits->size() + nMax);
}

bool CTextMatcher::IsWordAt(const QByteArray &text, qsizetype nOffset, qsizetype nLength) const
{
    return !IsWordChar(CodeBefore(text, nOffset)) && !IsWordChar(CodeAt(text, nOffset + nLength));
}

void CTextMatcher::FindLiteral(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop,
                               qsizetype nEnough) const
{
    const char *pText = text.constData();
    const qsizetype nSize = text.size();
    const qsizetype nNeedle = m_finder.Size();
    CTextLineCursor cursor(text);
    qsizetype nPos = 0;
    while (pHits->size() < nEnough) {
        if (pbStop && pbStop->load(std::memory_order_relaxed))
            return;
        const qsizetype nAt = m_finder.Find(pText, nSize, nPos);
        if (nAt < 0)
            return;
        if (m_options.m_bWholeWord && !IsWordAt(text, nAt, nNeedle)) {
            // One byte on, not a whole needle, as the next occurrence may overlap the rejected
            // one.
            nPos = nAt + 1;
            continue;
        }
        cursor.MoveTo(nAt);
        CSearchHit hit = MakeHit(text, cursor, nAt, nNeedle);
        hit.m_replacement = m_replacement;
        pHits->append(hit);
        // Hits do not overlap: "aa" in "aaaa" is found at 0 and 2.
        nPos = nAt + nNeedle;
    }
}

void CTextMatcher::FindPattern(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop,
                               qsizetype nEnough) const
{
    // The whole text is searched first; each line a match starts in is then matched on its own, so
    // that no match reaches over a line end.
    const QString strText = QString::fromUtf8(text);
    CTextLineCursor cursor(text);
    CTextLineCursor cursorWide(strText);
    qsizetype nFrom = 0;
    while (nFrom < strText.size()) {
        if (pbStop && pbStop->load(std::memory_order_relaxed))
            return;
        const QRegularExpressionMatch first = m_re.match(strText, nFrom);
        if (!first.hasMatch())
            return;
        cursorWide.MoveTo(first.capturedStart());
        // The two cursors count the same lines in different units, so the line number carries the
        // place from UTF-16 to bytes.
        cursor.MoveToLine(cursorWide.Line());
        const QString strLine = strText.mid(cursorWide.LineStart(), cursorWide.LineEnd() - cursorWide.LineStart());
        // The match above only picks the line; this may find several matches in it, or none if
        // that match needed text beyond the line end.
        QRegularExpressionMatchIterator it = m_re.globalMatch(strLine);
        while (it.hasNext() && pHits->size() < nEnough) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength() == 0)
                continue;
            // In the line "é=5" a match of "5" starts at unit 2 but at byte 3.
            const qsizetype nAt = cursor.LineStart() + Utf8Length(QStringView(strLine).left(match.capturedStart()));
            const qsizetype nLength = Utf8Length(match.capturedView());
            CSearchHit hit = MakeHit(text, cursor, nAt, nLength);
            hit.m_replacement = Expand(match);
            pHits->append(hit);
        }
        if (pHits->size() >= nEnough)
            return;
        // A line is taken once, and nFrom grows with each round, so the loop comes to an end.
        nFrom = cursorWide.NextLineStart();
    }
}

QByteArray CTextMatcher::Expand(const QRegularExpressionMatch &match) const
{
    if (!m_options.m_bRegex)
        return m_replacement;
    const QString &strTemplate = m_options.m_strReplace;
    QString str;
    for (qsizetype i = 0; i < strTemplate.size(); ++i) {
        const QChar c = strTemplate[i];
        if (c != QLatin1Char('\\') || i + 1 == strTemplate.size()) {
            str += c;
            continue;
        }
        const QChar cNext = strTemplate[++i];
        // One digit only: "\12" is group 1 followed by "2", and "\0" is the whole match. A group
        // that took no part adds nothing.
        if (cNext.isDigit())
            str += match.captured(cNext.digitValue());
        else if (cNext == QLatin1Char('n'))
            str += QLatin1Char('\n');
        else if (cNext == QLatin1Char('t'))
            str += QLatin1Char('\t');
        else
            str += cNext;
    }
    return str.toUtf8();
}
