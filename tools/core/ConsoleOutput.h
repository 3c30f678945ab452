#pragma once
// The output of one tool run as the console window shows it: every byte kept (CConsoleLog), lines
// decoded as the system's text (or, with bWindows1252, each line as UTF-8 when it is valid UTF-8 and
// else as Windows-1252, as programs writing Latin-1 give it), a line longer than the window can use cut for display only (the
// rest stays in the log and in Save Output), and the lines that point at a line of an existing file
// (ErrorLocation) marked as links as they arrive.
#include "tools/core/ConsoleLog.h"
#include "tools/core/ErrorLocation.h"

class CConsoleOutput
{
public:
    // Bytes of a line shown at most.
    static constexpr qint64 kShownBytes = 4000;

    explicit CConsoleOutput(const QString &strWorkDir, qint64 nMemoryBound = CConsoleLog::kDefaultMemoryBound,
                            bool bWindows1252 = false);

    // Adds output; the lines it completes are looked at for links.
    void Append(const QByteArray &data);
    // The program has ended: its unfinished last line is looked at too.
    void Finish();

    const CConsoleLog &Log() const { return m_log; }
    QString WorkDir() const { return m_strWorkDir; }
    qint64 LineCount() const { return m_log.LineCount(); }
    // The line as shown: without its line end, cut with a note of its length when it is too long.
    QString ShownLine(qint64 nLine) const;
    // The whole line.
    QString FullLine(qint64 nLine) const;
    // The whole output.
    QString Text() const;
    // The longest line as shown, in characters (at most a cut line's).
    qint64 WidestLine() const { return m_nWidest; }

    bool IsLink(qint64 nLine) const;
    // Where a link line points: the file's absolute path, its line and its column (for the Java
    // compiler, from the caret line two lines below). False for a line that is no link.
    bool Location(qint64 nLine, CErrorLocation *pLocation, QString *pstrPath) const;

private:
    void LookAt(qint64 nEnd);
    QString Decoded(qint64 nLine, qint64 nMaxBytes, qint64 *pnLength) const;
    // The text of a line's bytes; broken, the bytes that may begin a character cut off at its end.
    QString LineText(QByteArray bytes, bool bBroken) const;

    CConsoleLog m_log;
    QString m_strWorkDir;
    QList<qint64> m_listLinks; // in order
    qint64 m_nLooked = 0;
    qint64 m_nWidest = 0;
    bool m_bWindows1252 = false;
};
