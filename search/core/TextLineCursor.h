#pragma once
// Walks forward through the lines of a text (bytes or UTF-16; a line ends at LF, CR LF or CR),
// counting them, so that the line of each match in order costs only the text between them.
#include <QByteArray>
#include <QString>

class CTextLineCursor
{
public:
    explicit CTextLineCursor(const QByteArray &text) : m_pBytes(text.constData()), m_nSize(text.size()) {}
    explicit CTextLineCursor(const QString &text)
        : m_pUnits(reinterpret_cast<const char16_t *>(text.utf16())), m_nSize(text.size())
    {
    }

    // Moves to the line holding the position (at or after the current line).
    void MoveTo(qsizetype nPos);
    // Moves to the line (from 1; at or after the current line).
    void MoveToLine(int nLine);

    int Line() const { return m_nLine; }
    qsizetype LineStart() const { return m_nStart; }
    // The end of the line's text, before its line end.
    qsizetype LineEnd() const { return m_nEnd; }
    // Where the next line starts (the text's size after the last line).
    qsizetype NextLineStart() const;

private:
    char16_t At(qsizetype n) const { return m_pBytes ? char16_t(uchar(m_pBytes[n])) : m_pUnits[n]; }
    qsizetype FindEnd(qsizetype nFrom) const;
    void Advance();

    const char *m_pBytes = nullptr;
    const char16_t *m_pUnits = nullptr;
    qsizetype m_nSize = 0;
    int m_nLine = 1;
    qsizetype m_nStart = 0;
    qsizetype m_nEnd = -1; // found on first use
};
