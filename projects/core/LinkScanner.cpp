#include "projects/core/LinkScanner.h"
#include "projects/core/LinkBytes.h"

#include <cstring>

namespace {
using LinkBytes::IsAsciiLetter;
using LinkBytes::IsBlank;
using LinkBytes::IsDigit;

// What ends a bare attribute value, or makes it read as something else.
const char kBareAttributeStops[] = " \t\n\r\f>\"'=<`";
// What ends a bare url(...) value, or makes it read as something else.
const char kBareUrlStops[] = " \t\n\r\f()\"'\\";
// A quoted CSS value cannot run over a line end.
const char kCssStringStops[] = "\n\r\f";

// Whether the byte is one of the text's (a zero byte never is).
bool IsOneOf(const char *pszBytes, char ch)
{
    return ch && std::strchr(pszBytes, ch);
}

// A byte that can be part of a CSS name, so that "myurl(" is no url(.
bool IsCssNameByte(char ch)
{
    return IsAsciiLetter(ch) || IsDigit(ch) || ch == '-' || ch == '_' || (ch & 0x80);
}

// Whether the lower-case ASCII text stands at nPos, in any case.
bool StandsAt(const QByteArray &data, qsizetype nPos, const char *pszLower)
{
    for (qsizetype i = 0; pszLower[i]; ++i) {
        const qsizetype k = nPos + i;
        if (k >= data.size())
            return false;
        char ch = data[k];
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
        if (ch != pszLower[i])
            return false;
    }
    return true;
}

// The first place of the lower-case ASCII text at or after nFrom, in any case; -1 when there is none.
qsizetype FindAnyCase(const QByteArray &data, const char *pszLower, qsizetype nFrom)
{
    for (qsizetype i = nFrom; i < data.size(); ++i)
        if (StandsAt(data, i, pszLower))
            return i;
    return -1;
}

qsizetype SkipBlanks(const QByteArray &data, qsizetype i, qsizetype nTo)
{
    while (i < nTo && IsBlank(data[i]))
        ++i;
    return i;
}

// Reads the value after "url(" at i; adds it to the list when it is not empty. Returns where to go on.
qsizetype ReadUrl(const QByteArray &data, qsizetype i, qsizetype nTo, const QByteArray &baOuterStops,
                  QList<CLinkSpan> *pList)
{
    i = SkipBlanks(data, i, nTo);
    if (i >= nTo)
        return nTo;
    const char chQuote = data[i];
    if (chQuote == '"' || chQuote == '\'') {
        qsizetype k = i + 1;
        while (k < nTo && data[k] != chQuote && !IsOneOf(kCssStringStops, data[k]))
            ++k;
        if (k >= nTo || data[k] != chQuote)
            return k;
        if (k > i + 1)
            pList->append({i + 1, k - i - 1, QByteArray(1, chQuote) + kCssStringStops + baOuterStops});
        return k + 1;
    }
    qsizetype k = i;
    while (k < nTo && !IsOneOf(kBareUrlStops, data[k]))
        ++k;
    if (k > i && k < nTo && (data[k] == ')' || IsBlank(data[k])))
        pList->append({i, k - i, kBareUrlStops + baOuterStops});
    return k;
}

// Reads one start tag whose name begins at i, adds its links, and returns where the text goes on:
// after the tag, or after the style sheet or script it opens.
qsizetype ReadTag(const QByteArray &data, qsizetype i, QList<CLinkSpan> *pList, bool *pbHasBase)
{
    const qsizetype n = data.size();
    const qsizetype nName = i;
    while (i < n && !IsBlank(data[i]) && data[i] != '>' && data[i] != '/')
        ++i;
    const QByteArray name = data.mid(nName, i - nName).toLower();
    while (i < n && data[i] != '>') {
        if (IsBlank(data[i]) || data[i] == '/' || data[i] == '=') {
            ++i;
            continue;
        }
        const qsizetype nAttribute = i;
        while (i < n && !IsBlank(data[i]) && data[i] != '>' && data[i] != '/' && data[i] != '=')
            ++i;
        const QByteArray attribute = data.mid(nAttribute, i - nAttribute).toLower();
        qsizetype j = SkipBlanks(data, i, n);
        if (j >= n || data[j] != '=') {
            i = j;
            continue;
        }
        j = SkipBlanks(data, j + 1, n);
        CLinkSpan value;
        if (j < n && (data[j] == '"' || data[j] == '\'')) {
            const qsizetype nEnd = data.indexOf(data[j], j + 1);
            if (nEnd < 0)
                return n; // an open quote to the end: no tag to read
            value = {j + 1, nEnd - j - 1, QByteArray(1, data[j])};
            i = nEnd + 1;
        } else {
            i = j;
            while (i < n && !IsBlank(data[i]) && data[i] != '>')
                ++i;
            value = {j, i - j, kBareAttributeStops};
        }
        if (attribute == "href" || attribute == "src" || attribute == "background") {
            if (name == "base" && attribute == "href")
                *pbHasBase = true;
            else if (value.m_nLength > 0)
                pList->append(value);
        } else if (attribute == "style") {
            *pList +=
                CLinkScanner::FindInStyleSheet(data, value.m_nStart, value.m_nStart + value.m_nLength, value.m_baStops);
        }
    }
    i = qMin(i + 1, n);
    if (name == "style" || name == "script") {
        const qsizetype nEnd = FindAnyCase(data, name == "style" ? "</style" : "</script", i);
        const qsizetype nStop = nEnd < 0 ? n : nEnd;
        if (name == "style")
            *pList += CLinkScanner::FindInStyleSheet(data, i, nStop);
        i = nStop;
    }
    return i;
}
} // namespace

QList<CLinkSpan> CLinkScanner::FindInPage(const QByteArray &data, bool *pbHasBase)
{
    QList<CLinkSpan> list;
    bool bHasBase = false;
    qsizetype i = 0;
    while ((i = data.indexOf('<', i)) >= 0) {
        if (StandsAt(data, i, "<!--")) {
            const qsizetype nEnd = data.indexOf("-->", i + 4);
            if (nEnd < 0)
                break;
            i = nEnd + 3;
        } else if (i + 1 < data.size() && IsAsciiLetter(data[i + 1])) {
            i = ReadTag(data, i + 1, &list, &bHasBase);
        } else {
            ++i; // an end tag, a declaration or a lone "<"
        }
    }
    if (pbHasBase)
        *pbHasBase = bHasBase;
    return list;
}

QList<CLinkSpan> CLinkScanner::FindInStyleSheet(const QByteArray &data, qsizetype nFrom, qsizetype nTo,
                                                const QByteArray &baOuterStops)
{
    QList<CLinkSpan> list;
    qsizetype i = nFrom;
    while (i < nTo) {
        const char ch = data[i];
        if (ch == '/' && i + 1 < nTo && data[i + 1] == '*') {
            const qsizetype nEnd = data.indexOf("*/", i + 2);
            i = (nEnd < 0 || nEnd + 2 > nTo) ? nTo : nEnd + 2;
        } else if (ch == '"' || ch == '\'') {
            // A string is no url(...); its escapes are stepped over with it.
            qsizetype k = i + 1;
            while (k < nTo && data[k] != ch && !IsOneOf(kCssStringStops, data[k]))
                k += data[k] == '\\' ? 2 : 1;
            i = k + 1;
        } else if (StandsAt(data, i, "url(") && i + 4 <= nTo && (i == nFrom || !IsCssNameByte(data[i - 1]))) {
            i = ReadUrl(data, i + 4, nTo, baOuterStops, &list);
        } else {
            ++i;
        }
    }
    return list;
}
