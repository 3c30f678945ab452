#pragma once
// Everything a tool run wrote, kept whole however much it is: in memory up to a bound, and past it
// all of it in a temporary file (readable by its owner only) that goes with the log. When that file
// cannot be made or written, the bytes stay in memory and SpillError() says why; no byte is dropped.
//
// A line feed ends a line; the bytes after the last line feed make one more, unfinished line. The
// start of every 64th line is kept, and the starts of the lines between are found again when they
// are asked for, so a flood of short lines costs little memory besides its bytes.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QTemporaryFile;

class CConsoleLog
{
public:
    static constexpr qint64 kDefaultMemoryBound = qint64(8) << 20;

    explicit CConsoleLog(qint64 nMemoryBound = kDefaultMemoryBound);
    ~CConsoleLog();
    CConsoleLog(const CConsoleLog &) = delete;
    CConsoleLog &operator=(const CConsoleLog &) = delete;

    void Append(const QByteArray &data);

    qint64 Size() const { return m_nSize; }
    // The lines, the unfinished last one included (when it holds a byte).
    qint64 LineCount() const;
    // The lines ended by a line feed.
    qint64 CompleteLines() const { return m_nLines; }
    // At most the first nMaxBytes bytes of the line, without its line feed; its whole length (line
    // feed not counted) in *pnLength.
    QByteArray Line(qint64 nLine, qint64 nMaxBytes, qint64 *pnLength = nullptr) const;
    // The bytes from nFrom on, at most nCount of them.
    QByteArray Bytes(qint64 nFrom, qint64 nCount) const;
    QByteArray All() const { return Bytes(0, m_nSize); }

    bool IsSpilled() const { return m_pFile != nullptr; }
    QString SpillError() const { return m_strSpillError; }

private:
    enum : int { kBlockLines = 64 };
    struct CBlock
    {
        qint64 m_nBlock = -1;
        QList<qint64> m_listStarts; // the block's line starts, then the start of the line after it
    };

    void Spill(const QByteArray &data);
    void KeepInMemory(const QByteArray &data, const QString &strReason);
    void NoteLineFeeds(const char *p, qint64 nCount, qint64 nOffset);
    // The starts of the lines of a block that is complete.
    const QList<qint64> &BlockStarts(qint64 nBlock) const;
    // Where the line starts and ends (before its line feed).
    void LineBounds(qint64 nLine, qint64 *pnStart, qint64 *pnEnd) const;

    qint64 m_nMemoryBound;
    QByteArray m_memory;
    std::unique_ptr<QTemporaryFile> m_pFile;
    QString m_strSpillError;
    qint64 m_nSize = 0;
    qint64 m_nLines = 0;
    // The start of line 0, 64, 128 ... and the starts of the lines of the last block.
    QList<qint64> m_listBlockStarts;
    QList<qint64> m_listLastStarts;
    mutable CBlock m_cache[2];
    mutable int m_nNextCache = 0;
};
