#include "projects/core/LinkText.h"
#include "projects/core/LinkBytes.h"

#include <array>

namespace {
using LinkBytes::IsAsciiLetter;
using LinkBytes::IsBlank;
using LinkBytes::IsDigit;

int HexValue(char ch)
{
    if (IsDigit(ch))
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Whether the text starts with a URL scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
bool HasScheme(const QByteArray &text)
{
    if (text.isEmpty() || !IsAsciiLetter(text[0]))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ':')
            return true;
        if (!IsAsciiLetter(ch) && !IsDigit(ch) && ch != '+' && ch != '-' && ch != '.')
            return false;
    }
    return false;
}

// The bytes a link must escape wherever it stands: they would change what the path means.
bool MustEscape(unsigned char ch)
{
    return ch == '%' || ch == '?' || ch == '#' || ch == '\\' || ch < 0x20 || ch == 0x7F;
}

// Bytes that a link which escapes anything at all escapes too.
bool EscapedWithOthers(unsigned char ch)
{
    return ch == ' ' || ch >= 0x80 || ch == '"' || ch == '<' || ch == '>' || ch == '`' || ch == '{' || ch == '}' ||
           ch == '|' || ch == '^';
}
} // namespace

CLinkText::CLinkText(const QByteArray &text)
{
    qsizetype nBegin = 0, nEnd = text.size();
    while (nBegin < nEnd && IsBlank(text[nBegin]))
        ++nBegin;
    m_baLead = text.left(nBegin);
    qsizetype nPathEnd = nBegin;
    while (nPathEnd < nEnd && text[nPathEnd] != '?' && text[nPathEnd] != '#')
        ++nPathEnd;
    // Blanks after a bare path belong to the end of the value, not to the path.
    qsizetype nTrim = nPathEnd;
    if (nPathEnd == nEnd)
        while (nTrim > nBegin && IsBlank(text[nTrim - 1]))
            --nTrim;
    m_baPath = text.mid(nBegin, nTrim - nBegin);
    m_baSuffix = text.mid(nTrim);
}

bool CLinkText::IsRelative() const
{
    if (m_baPath.isEmpty())
        return false;
    const char ch = m_baPath[0];
    return ch != '/' && ch != '\\' && !HasScheme(m_baPath);
}

QString CLinkText::Path() const
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(m_baPath));
}

QByteArray CLinkText::WithPath(const QString &strPath, const QByteArray &baStops, bool bEscapeBeyondAscii) const
{
    // The old path's manner: which bytes it escaped, which it wrote plainly.
    std::array<bool, 256> abEscaped{}, abPlain{};
    bool bEscapes = false;
    for (qsizetype i = 0; i < m_baPath.size(); ++i) {
        const bool bRoom = m_baPath[i] == '%' && i + 2 < m_baPath.size();
        const int nHigh = bRoom ? HexValue(m_baPath[i + 1]) : -1;
        const int nLow = bRoom ? HexValue(m_baPath[i + 2]) : -1;
        if (nHigh >= 0 && nLow >= 0) {
            abEscaped[nHigh * 16 + nLow] = true;
            bEscapes = true;
            i += 2;
        } else {
            abPlain[static_cast<unsigned char>(m_baPath[i])] = true;
        }
    }
    QByteArray result = m_baLead;
    for (const char chByte : strPath.toUtf8()) {
        const auto ch = static_cast<unsigned char>(chByte);
        bool bEscape = false;
        if (ch != '/') {
            if (MustEscape(ch) || baStops.contains(chByte) || abEscaped[ch] || (bEscapeBeyondAscii && ch >= 0x80))
                bEscape = true;
            else if (!abPlain[ch])
                bEscape = bEscapes && EscapedWithOthers(ch);
        }
        if (bEscape)
            result += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            result += chByte;
    }
    return result + m_baSuffix;
}
