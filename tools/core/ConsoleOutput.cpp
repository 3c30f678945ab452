/*
 * Turns the logged bytes into lines of text and remembers which of them are links. Append() and
 * Finish() pass new lines to LookAt(), which visits each line once, in order, and updates the
 * widest line and the link list. Text for display is decoded anew from the log at each call, by
 * way of Decoded() and LineText().
 */
#include "tools/core/ConsoleOutput.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"

#include <algorithm>

namespace {
// The note after a line cut for display.
QString CutNote(qint64 nLength)
{
    return QStringLiteral(" \u2026 [%1 bytes in all, cut for display]").arg(nLength);
}

// Bytes cut off before a character that begins in them and ends after them.
void DropBrokenTail(QByteArray *pBytes)
{
    // With "a" E2 80, the start of a three-byte character, 80 is passed as a continuation byte and
    // E2 as a lead byte, which leaves "a".
    qsizetype n = pBytes->size();
    for (int i = 0; i < 3 && n > 0 && (uchar(pBytes->at(n - 1)) & 0xC0) == 0x80; ++i)
        --n;
    if (n > 0 && uchar(pBytes->at(n - 1)) >= 0xC0)
        --n;
    pBytes->truncate(n);
}
} // namespace

CConsoleOutput::CConsoleOutput(const QString &strWorkDir, qint64 nMemoryBound, bool bWindows1252)
    : m_log(nMemoryBound), m_strWorkDir(strWorkDir), m_bWindows1252(bWindows1252)
{
}

void CConsoleOutput::Append(const QByteArray &data)
{
    m_log.Append(data);
    LookAt(m_log.CompleteLines());
}

void CConsoleOutput::Finish()
{
    // Call this after the last Append(): m_nLooked moves past the unfinished line, so bytes added
    // to it later would not be looked at.
    LookAt(m_log.LineCount());
}

QString CConsoleOutput::Decoded(qint64 nLine, qint64 nMaxBytes, qint64 *pnLength) const
{
    QByteArray bytes = m_log.Line(nLine, nMaxBytes, pnLength);
    // pnLength must not be null here. A carriage return is dropped only when the line is whole,
    // since at a cut it may be in the middle of the line.
    const bool bBroken = *pnLength > bytes.size();
    if (!bBroken && bytes.endsWith('\r'))
        bytes.chop(1);
    return LineText(bytes, bBroken);
}

QString CConsoleOutput::LineText(QByteArray bytes, bool bBroken) const
{
    // Validity is tested without the broken tail, or a cut inside a character would make a UTF-8
    // line pass for Windows-1252.
    const QByteArray whole = bytes;
    if (bBroken)
        DropBrokenTail(&bytes);
    if (!m_bWindows1252 || EncodingDetector::IsValidUtf8(bytes.constData(), bytes.size()))
        return QString::fromLocal8Bit(bytes);
    // One byte a character: nothing is broken at the cut.
    QByteArray text;
    TextCodec::Decode(whole, ETextEncoding::Windows1252, &text);
    return QString::fromUtf8(text);
}

QString CConsoleOutput::ShownLine(qint64 nLine) const
{
    qint64 nLength = 0;
    const QString strLine = Decoded(nLine, kShownBytes, &nLength);
    return nLength > kShownBytes ? strLine + CutNote(nLength) : strLine;
}

QString CConsoleOutput::FullLine(qint64 nLine) const
{
    qint64 nLength = 0;
    // Asking for 0 bytes gives just the length, which then serves as the limit, so nothing is cut.
    m_log.Line(nLine, 0, &nLength);
    return Decoded(nLine, nLength, &nLength);
}

QString CConsoleOutput::Text() const
{
    const QByteArray all = m_log.All();
    if (!m_bWindows1252)
        return QString::fromLocal8Bit(all);
    QString strText;
    // Each line chooses its own encoding, so the text is decoded line by line; the pieces keep
    // their line feeds.
    for (qsizetype nStart = 0; nStart < all.size();) {
        const qsizetype nEnd = all.indexOf('\n', nStart);
        const qsizetype nNext = nEnd < 0 ? all.size() : nEnd + 1;
        strText += LineText(all.mid(nStart, nNext - nStart), false);
        nStart = nNext;
    }
    return strText;
}

void CConsoleOutput::LookAt(qint64 nEnd)
{
    CErrorLocation location;
    QString strPath;
    for (; m_nLooked < nEnd; ++m_nLooked) {
        qint64 nLength = 0;
        const QString strLine = Decoded(m_nLooked, kShownBytes, &nLength);
        // An uncut line counts its bytes, which may be more than its characters.
        m_nWidest = qMax(m_nWidest, nLength > kShownBytes ? kShownBytes + CutNote(nLength).size() : nLength);
        if (ErrorLocation::Find(strLine, m_strWorkDir, &location, &strPath))
            m_listLinks.append(m_nLooked);
    }
}

bool CConsoleOutput::IsLink(qint64 nLine) const
{
    // LookAt() appends in ascending order, which the binary search needs.
    return std::binary_search(m_listLinks.cbegin(), m_listLinks.cend(), nLine);
}

bool CConsoleOutput::Location(qint64 nLine, CErrorLocation *pLocation, QString *pstrPath) const
{
    // The file is looked for again, as it may have gone since the line arrived.
    if (!IsLink(nLine) || !ErrorLocation::Find(ShownLine(nLine), m_strWorkDir, pLocation, pstrPath))
        return false;
    if (pLocation->m_nColumn == 0 && nLine + 2 < LineCount())
        pLocation->m_nColumn = ErrorLocation::CaretColumn(ShownLine(nLine + 2));
    return true;
}
