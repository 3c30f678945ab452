/*
 * Picks the encoding of a file's bytes from three signs in falling order of weight: a byte order
 * mark, an encoding named in the text, and whether the bytes form valid UTF-8. The path's kind
 * decides which form of declaration is looked for, as pages and style sheets state it differently.
 * The search for a declaration is plain byte matching in a bounded prefix, while the UTF-8 test
 * may read all the data.
 */
#include "editor/core/EncodingDetector.h"
#include "base/FileKinds.h"
#include "editor/core/Utf8Step.h"

#include <cstring>

namespace {
// Pages declare their encoding in their first 4 KB.
constexpr qsizetype kDeclarationReach = 4096;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// Where the word (lower case) starts at or after nFrom, without case; -1 when it does not.
qsizetype FindWord(const char *p, qsizetype n, qsizetype nFrom, const char *pszWord)
{
    const qsizetype nWord = qsizetype(std::strlen(pszWord));
    // Only the text is folded to lower case, so a word with capitals in it would never match them.
    // The bound keeps every compared byte inside the n given, with no need for a terminator.
    for (qsizetype i = nFrom; i + nWord <= n; ++i) {
        qsizetype k = 0;
        while (k < nWord && Lower(p[i + k]) == pszWord[k])
            ++k;
        if (k == nWord)
            return i;
    }
    return -1;
}

// In the text of one <meta ...> tag, the value after "charset" (with "=", blanks and an optional
// quote between): the attribute charset="x" and the content "text/html; charset=x" alike.
bool FindCharsetValue(const char *p, qsizetype nFrom, qsizetype nTo, qsizetype *pnStart, qsizetype *pnLength)
{
    // A "charset" without "=" or with an empty value does not end the search; it resumes one byte
    // further on.
    for (qsizetype i = FindWord(p, nTo, nFrom, "charset"); i >= 0; i = FindWord(p, nTo, i + 1, "charset")) {
        qsizetype k = i + 7;
        while (k < nTo && IsBlank(p[k]))
            ++k;
        if (k >= nTo || p[k] != '=')
            continue;
        ++k;
        while (k < nTo && IsBlank(p[k]))
            ++k;
        if (k < nTo && (p[k] == '"' || p[k] == '\''))
            ++k;
        qsizetype e = k;
        // The stops cover both forms: the closing quote in charset="utf-8", and the ";" or quote
        // that follows the name inside a content attribute.
        while (e < nTo && !IsBlank(p[e]) && p[e] != '"' && p[e] != '\'' && p[e] != ';' && p[e] != '>' && p[e] != '/')
            ++e;
        if (e > k) {
            *pnStart = k;
            *pnLength = e - k;
            return true;
        }
    }
    return false;
}

bool FindMarkupDeclaration(const char *p, qsizetype n, qsizetype *pnStart, qsizetype *pnLength)
{
    for (qsizetype i = FindWord(p, n, 0, "<meta"); i >= 0; i = FindWord(p, n, i + 1, "<meta")) {
        const qsizetype nAttrs = i + 5;
        // The byte after "<meta" must end the tag's name, or "<metadata" would pass as well.
        if (nAttrs >= n || !(IsBlank(p[nAttrs]) || p[nAttrs] == '/'))
            continue;
        qsizetype nEnd = nAttrs;
        while (nEnd < n && p[nEnd] != '>')
            ++nEnd;
        if (FindCharsetValue(p, nAttrs, nEnd, pnStart, pnLength))
            return true;
    }
    return false;
}

bool FindStyleDeclaration(const char *p, qsizetype n, qsizetype *pnStart, qsizetype *pnLength)
{
    static const char kStart[] = "@charset \"";
    const qsizetype nStart = qsizetype(sizeof kStart - 1);
    // The rule must be the very first bytes, in this exact case and spacing; unlike the page
    // search, nothing is folded or skipped.
    if (n < nStart || std::memcmp(p, kStart, size_t(nStart)) != 0)
        return false;
    qsizetype e = nStart;
    while (e < n && p[e] != '"' && p[e] != '\n' && p[e] != '\r')
        ++e;
    // The name counts only if its closing quote comes on the same line and within the n bytes, and
    // if it is not empty.
    if (e >= n || p[e] != '"' || e == nStart)
        return false;
    *pnStart = nStart;
    *pnLength = e - nStart;
    return true;
}
} // namespace

namespace EncodingDetector {

EDeclarationKind KindOfPath(const QString &strPath)
{
    // The page test comes first because whatever passes the second one is taken for a style sheet.
    if (FileKinds::IsWebPage(strPath))
        return EDeclarationKind::Markup;
    if (FileKinds::IsWebPageOrStyle(strPath))
        return EDeclarationKind::StyleSheet;
    return EDeclarationKind::None;
}

bool FindDeclaration(const QByteArray &data, EDeclarationKind nKind, qsizetype *pnStart, qsizetype *pnLength)
{
    const char *p = data.constData();
    // A declaration cut off by this reach may be missed or read short. Positions found count from
    // the start of data, and the outputs are written only on success.
    const qsizetype n = qMin(data.size(), kDeclarationReach);
    switch (nKind) {
    case EDeclarationKind::Markup: return FindMarkupDeclaration(p, n, pnStart, pnLength);
    case EDeclarationKind::StyleSheet: return FindStyleDeclaration(p, n, pnStart, pnLength);
    case EDeclarationKind::None: break;
    }
    return false;
}

bool IsValidUtf8(const char *pText, qsizetype n)
{
    const auto *p = reinterpret_cast<const uchar *>(pText);
    qsizetype i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time.
        if (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            // The mask picks the top bit of each byte, so the byte order of the machine does not
            // matter. A word with a bit set is stepped through by character until eight plain
            // bytes come up again.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        char32_t c;
        const int nStep = Utf8Step::Next(p + i, n - i, &c);
        if (nStep == 0)
            return false;
        i += nStep;
    }
    return true;
}

int BomLength(const QByteArray &data, ETextEncoding nEncoding)
{
    switch (nEncoding) {
    case ETextEncoding::Utf8: return data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    case ETextEncoding::Utf16LE: return data.startsWith("\xFF\xFE") ? 2 : 0;
    case ETextEncoding::Utf16BE: return data.startsWith("\xFE\xFF") ? 2 : 0;
    case ETextEncoding::Windows1252:
    case ETextEncoding::Latin1: break;
    }
    return 0;
}

ETextEncoding Detect(const QByteArray &data, EDeclarationKind nKind)
{
    // The marks begin with EF, FF and FE, so no two can match the same data and the order of
    // trying them is free.
    for (ETextEncoding nBom : {ETextEncoding::Utf8, ETextEncoding::Utf16LE, ETextEncoding::Utf16BE})
        if (BomLength(data, nBom) > 0)
            return nBom;
    qsizetype nStart = 0;
    qsizetype nLength = 0;
    // A declaration that is accepted wins without a look at the bytes: a page naming Windows-1252
    // is read as such even if it is valid UTF-8.
    ETextEncoding nDeclared = ETextEncoding::Utf8;
    // A declaration readable as ASCII is no UTF-16 text: such a name is passed over, as browsers do.
    if (FindDeclaration(data, nKind, &nStart, &nLength) &&
        TextEncoding::FromLabel(data.mid(nStart, nLength), &nDeclared) &&
        (nDeclared == ETextEncoding::Utf8 || !TextEncoding::HoldsEveryCharacter(nDeclared)))
        return nDeclared;
    // Empty and pure ASCII data are valid and give UTF-8; a single E9 byte followed by a blank is
    // enough to give Windows-1252.
    return IsValidUtf8(data.constData(), data.size()) ? ETextEncoding::Utf8 : ETextEncoding::Windows1252;
}

} // namespace EncodingDetector
