#pragma once
// Finds a byte string in bytes, exactly or with ASCII letters compared without regard to case, in
// place (the bytes are not copied or folded first).
#include <QByteArray>

class CByteFinder
{
public:
    CByteFinder() = default;
    CByteFinder(const QByteArray &needle, bool bFoldAscii);

    bool IsEmpty() const { return m_needle.isEmpty(); }
    qsizetype Size() const { return m_needle.size(); }
    // The first place at or after nFrom where the needle starts, or -1.
    qsizetype Find(const char *p, qsizetype n, qsizetype nFrom = 0) const;

private:
    QByteArray m_needle; // lower case when folded
    bool m_bFold = false;
    qsizetype m_skip[256] = {}; // how far the window moves on seeing a byte at its last place
};
