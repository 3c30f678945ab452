/*
 * Finds line bounds by scanning outward from a position, and rewrites line ends in one pass, with
 * no line index kept.
 */
#include "editor/core/TextLines.h"

#include "editor/core/ByteClass.h"

namespace {

bool IsInsideCrLf(QByteArrayView text, qsizetype nPos)
{
    return nPos > 0 && nPos < text.size() && text[nPos] == '\n' && text[nPos - 1] == '\r';
}

} // namespace

qsizetype LineStartOf(QByteArrayView text, qsizetype nPos)
{
    nPos = qBound<qsizetype>(0, nPos, text.size());
    // In "a\r\nb" position 2 steps back to 1 and the scan reaches 0; otherwise the CR before it
    // would look like the end of an earlier line.
    if (IsInsideCrLf(text, nPos))
        --nPos;
    while (nPos > 0 && !CByteClass::IsLineEnd(uchar(text[nPos - 1])))
        --nPos;
    return nPos;
}

qsizetype LineEndOf(QByteArrayView text, qsizetype nPos)
{
    nPos = qBound<qsizetype>(0, nPos, text.size());
    if (IsInsideCrLf(text, nPos))
        return nPos - 1;
    while (nPos < text.size() && !CByteClass::IsLineEnd(uchar(text[nPos])))
        ++nPos;
    return nPos;
}

QByteArray WithLineEnds(QByteArrayView text, QByteArrayView eol)
{
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            result.append(eol);
            // Skipping the LF makes a pair yield one eol, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result.append(c);
        }
    }
    return result;
}
