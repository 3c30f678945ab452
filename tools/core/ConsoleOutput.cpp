#include "tools/core/ConsoleOutput.h"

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
    qsizetype n = pBytes->size();
    for (int i = 0; i < 3 && n > 0 && (uchar(pBytes->at(n - 1)) & 0xC0) == 0x80; ++i)
        --n;
    if (n > 0 && uchar(pBytes->at(n - 1)) >= 0xC0)
        --n;
    pBytes->truncate(n);
}
} // namespace

CConsoleOutput::CConsoleOutput(const QString &strWorkDir, qint64 nMemoryBound)
    : m_log(nMemoryBound), m_strWorkDir(strWorkDir)
{
}

void CConsoleOutput::Append(const QByteArray &data)
{
    m_log.Append(data);
    LookAt(m_log.CompleteLines());
}

void CConsoleOutput::Finish()
{
    LookAt(m_log.LineCount());
}

QString CConsoleOutput::Decoded(qint64 nLine, qint64 nMaxBytes, qint64 *pnLength) const
{
    QByteArray bytes = m_log.Line(nLine, nMaxBytes, pnLength);
    if (*pnLength > bytes.size())
        DropBrokenTail(&bytes);
    else if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromLocal8Bit(bytes);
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
    m_log.Line(nLine, 0, &nLength);
    return Decoded(nLine, nLength, &nLength);
}

QString CConsoleOutput::Text() const
{
    return QString::fromLocal8Bit(m_log.All());
}

void CConsoleOutput::LookAt(qint64 nEnd)
{
    CErrorLocation location;
    QString strPath;
    for (; m_nLooked < nEnd; ++m_nLooked) {
        qint64 nLength = 0;
        const QString strLine = Decoded(m_nLooked, kShownBytes, &nLength);
        m_nWidest = qMax(m_nWidest, nLength > kShownBytes ? kShownBytes + CutNote(nLength).size() : nLength);
        if (ErrorLocation::Find(strLine, m_strWorkDir, &location, &strPath))
            m_listLinks.append(m_nLooked);
    }
}

bool CConsoleOutput::IsLink(qint64 nLine) const
{
    return std::binary_search(m_listLinks.cbegin(), m_listLinks.cend(), nLine);
}

bool CConsoleOutput::Location(qint64 nLine, CErrorLocation *pLocation, QString *pstrPath) const
{
    if (!IsLink(nLine) || !ErrorLocation::Find(ShownLine(nLine), m_strWorkDir, pLocation, pstrPath))
        return false;
    if (pLocation->m_nColumn == 0 && nLine + 2 < LineCount())
        pLocation->m_nColumn = ErrorLocation::CaretColumn(ShownLine(nLine + 2));
    return true;
}
