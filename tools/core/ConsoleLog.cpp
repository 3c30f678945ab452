/*
 * Stores the bytes of a run and an index of where its lines start. Append() indexes the new line
 * feeds first, then puts the bytes in memory or in the temporary file, and raises m_nSize last, so
 * until then m_nSize is the offset at which the new data begins. Reads go through Bytes(), which
 * hides where the bytes are; Line() finds its range through LineBounds(), which uses the kept
 * starts for the last block and BlockStarts() for earlier ones.
 */
#include "tools/core/ConsoleLog.h"

#include <QDir>
#include <QTemporaryFile>

#include <cstring>

namespace {
// Written through to the file, so that a full disk shows here and not at a later read.
bool Write(QFile &file, const QByteArray &data)
{
    return file.write(data) == data.size() && file.flush();
}
} // namespace

CConsoleLog::CConsoleLog(qint64 nMemoryBound) : m_nMemoryBound(nMemoryBound), m_listBlockStarts{0}, m_listLastStarts{0}
{
}

// Defined here because the header only forward-declares QTemporaryFile, and unique_ptr needs the
// whole type to delete it.
CConsoleLog::~CConsoleLog() = default;

void CConsoleLog::Append(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    NoteLineFeeds(data.constData(), data.size(), m_nSize);
    if (m_pFile) {
        // Bytes() moves the file position, so each write must seek to the end first.
        if (!m_pFile->seek(m_nSize) || !Write(*m_pFile, data))
            KeepInMemory(data, m_pFile->errorString());
    } else if (m_nSize + data.size() > m_nMemoryBound && m_strSpillError.isEmpty()) {
        Spill(data);
    } else {
        m_memory += data;
    }
    m_nSize += data.size();
}

void CConsoleLog::Spill(const QByteArray &data)
{
    auto pFile = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tarnbeck-output-XXXXXX"));
    if (!pFile->open() || !Write(*pFile, m_memory) || !Write(*pFile, data)) {
        // A reason set here also keeps Append() from trying to spill again.
        m_strSpillError = pFile->errorString();
        m_memory += data;
        return;
    }
    m_pFile = std::move(pFile);
    m_memory = QByteArray();
}

void CConsoleLog::KeepInMemory(const QByteArray &data, const QString &strReason)
{
    m_strSpillError = strReason;
    QByteArray kept;
    if (m_pFile->seek(0))
        kept = m_pFile->read(m_nSize);
    // What the file lost cannot be read back; the gap keeps the line index true.
    kept.resize(m_nSize, '\0');
    m_memory = kept + data;
    m_pFile.reset();
    // Cached starts may come from reads of the file that failed, so they are found anew from
    // memory.
    m_cache[0] = m_cache[1] = CBlock();
}

void CConsoleLog::NoteLineFeeds(const char *p, qint64 nCount, qint64 nOffset)
{
    const char *pEnd = p + nCount;
    for (const char *pAt = p; (pAt = static_cast<const char *>(std::memchr(pAt, '\n', size_t(pEnd - pAt)))); ++pAt) {
        const qint64 nStart = nOffset + (pAt - p) + 1;
        if (++m_nLines % kBlockLines == 0) {
            m_listBlockStarts.append(nStart);
            m_listLastStarts = {nStart};
        } else {
            m_listLastStarts.append(nStart);
        }
    }
}

qint64 CConsoleLog::LineCount() const
{
    // "ab\ncd" has its last start at 3 and size 5, so 2 lines; "ab\n" has 3 and 3, so 1.
    return m_nLines + (m_nSize > m_listLastStarts.last() ? 1 : 0);
}

QByteArray CConsoleLog::Bytes(qint64 nFrom, qint64 nCount) const
{
    nFrom = qBound<qint64>(0, nFrom, m_nSize);
    nCount = qBound<qint64>(0, nCount, m_nSize - nFrom);
    if (!m_pFile)
        return m_memory.mid(nFrom, nCount);
    if (nCount == 0 || !m_pFile->seek(nFrom))
        return QByteArray();
    return m_pFile->read(nCount);
}

const QList<qint64> &CConsoleLog::BlockStarts(qint64 nBlock) const
{
    for (const CBlock &block : m_cache)
        if (block.m_nBlock == nBlock)
            return block.m_listStarts;
    // The two slots are refilled in turn, so the returned reference holds until its slot is used
    // for another block.
    CBlock &block = m_cache[m_nNextCache];
    m_nNextCache = (m_nNextCache + 1) % 2;
    block.m_nBlock = nBlock;
    block.m_listStarts = {m_listBlockStarts.at(nBlock)};
    const qint64 nEnd = m_listBlockStarts.at(nBlock + 1);
    for (qint64 nAt = block.m_listStarts.first(); nAt < nEnd && block.m_listStarts.size() < kBlockLines;) {
        const QByteArray chunk = Bytes(nAt, qMin<qint64>(nEnd - nAt, qint64(1) << 20));
        if (chunk.isEmpty())
            break;
        for (qsizetype i = chunk.indexOf('\n'); i >= 0 && block.m_listStarts.size() < kBlockLines;
             i = chunk.indexOf('\n', i + 1))
            block.m_listStarts.append(nAt + i + 1);
        nAt += chunk.size();
    }
    // A block read short (a failed read) still ends where the next block starts.
    while (block.m_listStarts.size() < kBlockLines)
        block.m_listStarts.append(nEnd);
    block.m_listStarts.append(nEnd);
    return block.m_listStarts;
}

void CConsoleLog::LineBounds(qint64 nLine, qint64 *pnStart, qint64 *pnEnd) const
{
    const qint64 nBlock = nLine / kBlockLines;
    const qsizetype nIndex = qsizetype(nLine % kBlockLines);
    if (nBlock + 1 < m_listBlockStarts.size()) {
        const QList<qint64> &listStarts = BlockStarts(nBlock);
        *pnStart = listStarts.at(nIndex);
        *pnEnd = listStarts.at(nIndex + 1) - 1;
        return;
    }
    *pnStart = m_listLastStarts.at(nIndex);
    *pnEnd = nLine < m_nLines ? m_listLastStarts.at(nIndex + 1) - 1 : m_nSize;
}

QByteArray CConsoleLog::Line(qint64 nLine, qint64 nMaxBytes, qint64 *pnLength) const
{
    if (nLine < 0 || nLine >= LineCount()) {
        if (pnLength)
            *pnLength = 0;
        return QByteArray();
    }
    qint64 nStart = 0;
    qint64 nEnd = 0;
    LineBounds(nLine, &nStart, &nEnd);
    if (pnLength)
        *pnLength = nEnd - nStart;
    return Bytes(nStart, qMin(nEnd - nStart, nMaxBytes));
}
