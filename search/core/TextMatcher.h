#pragma once
// Finds the matches of a search in a text (UTF-8 bytes, as the editor holds it): a literal text,
// with or without regard to case, or a regular expression, optionally as a whole word. A match
// never reaches over a line end (LF, CR LF or CR). With a replacement, each match also gets the
// text it is replaced by; in a regular expression's replacement \0 to \9 stand for its groups, \n
// and \t for a line end and a tab, and \\ for a backslash.
#include "search/core/ByteFinder.h"
#include "search/core/SearchHit.h"
#include "search/core/SearchOptions.h"

#include <QRegularExpression>
#include <atomic>

class CTextMatcher
{
public:
    explicit CTextMatcher(const CSearchOptions &options);

    // False for an empty text or a regular expression that does not compile (ErrorText says why).
    bool IsValid() const { return m_strError.isEmpty(); }
    QString ErrorText() const { return m_strError; }

    // Appends every match in the text to *pHits, in order, up to nMax of them (-1: all); stops
    // early once *pbStop is set.
    void FindAll(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop = nullptr,
                 qsizetype nMax = -1) const;
    // False when a file of these bytes holds no match, whichever of the encodings that read ASCII as
    // ASCII it is in (UTF-8, Windows-1252, ISO-8859-1; not UTF-16): the look at the bytes that
    // spares reading most files in their encoding. True when it may hold one.
    bool MayMatch(const char *p, qsizetype n) const;

private:
    void FindLiteral(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop,
                     qsizetype nMax) const;
    void FindPattern(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop,
                     qsizetype nMax) const;
    // The text every match holds, for MayMatch; bFoldAscii: ASCII letters match either case;
    // bFoldUnicode: letters match any of their cases.
    void SetRequired(const QString &strRequired, bool bFoldAscii, bool bFoldUnicode);
    bool IsWordAt(const QByteArray &text, qsizetype nOffset, qsizetype nLength) const;
    QByteArray Expand(const QRegularExpressionMatch &match) const;

    CSearchOptions m_options;
    QString m_strError;
    bool m_bLiteral = false; // bytes compared directly (ASCII case folded when case does not matter)
    QByteArray m_needle;
    CByteFinder m_finder;      // the literal text
    CByteFinder m_required;    // ASCII bytes every match holds (none: MayMatch looks no further)
    bool m_bNeedsHigh = false; // without m_required: every match holds a byte from 80 up
    QByteArray m_replacement;  // the literal replacement, UTF-8
    QRegularExpression m_re;
};
