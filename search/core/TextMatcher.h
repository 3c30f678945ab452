#pragma once
// Finds the matches of a search in a text (UTF-8 bytes, as the editor holds it): a literal text,
// with or without regard to case, or a regular expression, optionally as a whole word. A match
// never reaches over a line end (LF, CR LF or CR). With a replacement, each match also gets the
// text it is replaced by; in a regular expression's replacement \0 to \9 stand for its groups, \n
// and \t for a line end and a tab, and \\ for a backslash.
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

    // Appends every match in the text to *pHits, in order; stops early once *pbStop is set.
    void FindAll(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop = nullptr) const;

private:
    void FindLiteral(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop) const;
    void FindPattern(const QByteArray &text, QList<CSearchHit> *pHits, const std::atomic_bool *pbStop) const;
    bool IsWordAt(const QByteArray &text, qsizetype nOffset, qsizetype nLength) const;
    QByteArray Expand(const QRegularExpressionMatch &match) const;

    CSearchOptions m_options;
    QString m_strError;
    bool m_bLiteral = false; // bytes compared directly (ASCII case folded when case does not matter)
    QByteArray m_needle;
    QByteArray m_replacement; // the literal replacement, UTF-8
    QRegularExpression m_re;
};
