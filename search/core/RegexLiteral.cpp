/*
 * Reads a regular expression from left to right, atom by atom, and keeps the longest run of plain
 * characters that a match has to hold. Required steps over a class, group or repetition as a
 * whole, and ClassEnd, GroupEnd and ReadCount tell where it ends. An atom that is not one plain
 * character, or that may be repeated or left out, ends the run. Whatever the reader cannot follow
 * gives an empty result, which means that nothing is known.
 */
#include "search/core/RegexLiteral.h"

namespace {
// The escapes that stand for a class of characters or an assertion, two characters long.
const QString kSimpleEscapes = QStringLiteral("dDwWsSbBhHvVRAzZGKXnrtfea");

// The end of the character class that starts at nAt ("["), or -1.
qsizetype ClassEnd(const QString &str, qsizetype nAt)
{
    qsizetype j = nAt + 1;
    if (j < str.size() && str[j] == QLatin1Char('^'))
        ++j;
    // A "]" straight after "[" or "[^" is a member of the class, not its end: "[]a]" ends at 4.
    if (j < str.size() && str[j] == QLatin1Char(']'))
        ++j;
    while (j < str.size() && str[j] != QLatin1Char(']')) {
        if (str[j] == QLatin1Char('\\')) {
            if (j + 1 < str.size() && str[j + 1] == QLatin1Char('Q'))
                return -1;
            // The escaped character is skipped unread, so "\]" does not close the class; a step
            // past the end of the pattern gives -1 below.
            j += 2;
        } else if (str[j] == QLatin1Char('[') && j + 1 < str.size() && str[j + 1] == QLatin1Char(':')) {
            const qsizetype nEnd = str.indexOf(QStringLiteral(":]"), j + 2);
            if (nEnd < 0)
                return -1;
            j = nEnd + 2;
        } else {
            ++j;
        }
    }
    return j < str.size() ? j + 1 : -1;
}

bool IsOptionStart(const QString &str, qsizetype nAt)
{
    // "(?" followed by a letter, "^", "-" or "#": options, a comment or a construct not read here.
    if (nAt + 2 >= str.size() || str[nAt + 1] != QLatin1Char('?'))
        return false;
    // "(?:" and the lookarounds are left to GroupEnd, while an option such as "(?i)" could change
    // how the text after it matches.
    const QChar c = str[nAt + 2];
    return c.isLetter() || c == QLatin1Char('^') || c == QLatin1Char('-') || c == QLatin1Char('#');
}

// The end of the group that starts at nAt ("("), or -1.
qsizetype GroupEnd(const QString &str, qsizetype nAt)
{
    int nDepth = 0;
    qsizetype j = nAt;
    while (j < str.size()) {
        const QChar c = str[j];
        if (c == QLatin1Char('\\')) {
            if (j + 1 < str.size() && str[j + 1] == QLatin1Char('Q'))
                return -1;
            j += 2;
            continue;
        }
        if (c == QLatin1Char('[')) {
            // Parentheses inside a class are plain characters and must not change the depth.
            j = ClassEnd(str, j);
            if (j < 0)
                return -1;
            continue;
        }
        if (c == QLatin1Char('(')) {
            if (j + 2 < str.size() && str[j + 1] == QLatin1Char('?') && str[j + 2] == QLatin1Char('#'))
                return -1;
            ++nDepth;
        } else if (c == QLatin1Char(')') && --nDepth == 0) {
            return j + 1;
        }
        ++j;
    }
    return -1;
}

// A counted repetition at nAt ("{2}", "{1,3}", "{0,}"): its end and least count; false when the
// braces are no repetition.
bool ReadCount(const QString &str, qsizetype nAt, qsizetype *pnEnd, int *pnMin)
{
    const qsizetype nClose = str.indexOf(QLatin1Char('}'), nAt);
    if (nClose < 0)
        return false;
    const QStringView inside = QStringView(str).sliced(nAt + 1, nClose - nAt - 1);
    bool bDigit = false;
    for (QChar c : inside) {
        if (c.isDigit() && c.unicode() < 0x80)
            bDigit = true;
        else if (c != QLatin1Char(',') && c != QLatin1Char(' '))
            return false;
    }
    if (!bDigit)
        return false;
    // Without a comma the whole inside is the least count: "{2}" gives 2, "{1,3}" gives 1 and
    // "{,3}" gives 0.
    const QStringView least = inside.left(inside.indexOf(QLatin1Char(','))).trimmed();
    *pnMin = least.isEmpty() ? 0 : least.toInt();
    *pnEnd = nClose + 1;
    return true;
}
} // namespace

QString RegexLiteral::Required(const QString &strPattern)
{
    QString strBest, strRun;
    auto endRun = [&] {
        // Only a longer run replaces the best one, so among equal runs the first stays.
        if (strRun.size() > strBest.size())
            strBest = strRun;
        strRun.clear();
    };
    const qsizetype n = strPattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = strPattern[i];
        QString strChar; // the plain character the atom stands for, if it is one
        qsizetype nNext = i + 1;
        switch (c.unicode()) {
        case '\\': {
            if (i + 1 >= n)
                return {};
            const QChar e = strPattern[i + 1];
            if (e.isLetterOrNumber() && !kSimpleEscapes.contains(e))
                return {};
            // An escaped sign is the sign itself: "a\.b" gives the run "a.b".
            if (!e.isLetterOrNumber())
                strChar = e;
            nNext = i + 2;
            break;
        }
        case '[': nNext = ClassEnd(strPattern, i); break;
        // The inside of a group is not used, since it may hold alternatives or be left out by a
        // repetition: "ab(c|d)ef" gives "ab".
        case '(': nNext = IsOptionStart(strPattern, i) ? -1 : GroupEnd(strPattern, i); break;
        case '^':
        case '$':
        case '.': break;
        // With "|" a match may hold either side, so nothing read so far is certain.
        case ')':
        case '|':
        case '?':
        case '*':
        case '+': return {};
        case '{': {
            qsizetype nEnd = 0;
            int nMin = 0;
            if (ReadCount(strPattern, i, &nEnd, &nMin))
                return {};
            strChar = c;
            break;
        }
        default:
            strChar = c;
            // Both halves of a surrogate pair form one atom, so that a repetition after them
            // applies to the whole character.
            if (c.isHighSurrogate() && i + 1 < n && strPattern[i + 1].isLowSurrogate()) {
                strChar += strPattern[i + 1];
                nNext = i + 2;
            }
        }
        if (nNext < 0)
            return {};
        // A repetition after the atom.
        bool bRepeated = false;
        int nMin = 1;
        if (nNext < n) {
            const QChar q = strPattern[nNext];
            qsizetype nEnd = 0;
            if (q == QLatin1Char('?') || q == QLatin1Char('*') || q == QLatin1Char('+')) {
                bRepeated = true;
                nMin = q == QLatin1Char('+') ? 1 : 0;
                ++nNext;
            } else if (q == QLatin1Char('{') && ReadCount(strPattern, nNext, &nEnd, &nMin)) {
                bRepeated = true;
                nNext = nEnd;
            }
            // A lazy or possessive repetition.
            if (bRepeated && nNext < n &&
                (strPattern[nNext] == QLatin1Char('?') || strPattern[nNext] == QLatin1Char('+')))
                ++nNext;
        }
        if (strChar.isEmpty()) {
            endRun();
        } else if (bRepeated) {
            // One copy is certain, but more may stand before the next atom, so the run takes one
            // and ends: "abc+d" gives "abc", "abc*d" gives "ab".
            if (nMin > 0)
                strRun += strChar;
            endRun();
        } else {
            strRun += strChar;
        }
        i = nNext;
    }
    endRun();
    return strBest;
}
