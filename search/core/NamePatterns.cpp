/*
 * Turns a typed list of name patterns into three lists, from cheap to costly to test: endings,
 * whole names and regular expressions. A name matches if one pattern fits, without regard to case.
 */
#include "search/core/NamePatterns.h"

// Spaces separate as well, so "*.cpp; *.h" gives two patterns and a pattern cannot contain a
// space. Empty parts are dropped.
QStringList CNamePatterns::Split(const QString &strPatterns)
{
    static const QRegularExpression reSeparators(QStringLiteral("[;,\\s]+"));
    return strPatterns.split(reSeparators, Qt::SkipEmptyParts);
}

CNamePatterns::CNamePatterns(const QString &strPatterns)
{
    auto hasWildcard = [](QStringView str) {
        return str.contains(QLatin1Char('*')) || str.contains(QLatin1Char('?')) || str.contains(QLatin1Char('['));
    };
    for (const QString &strPattern : Split(strPatterns)) {
        // "*.cpp" becomes the plain ending ".cpp". A lone "*" or a pattern like "*.c*" goes to the
        // expressions below.
        if (strPattern.size() > 1 && strPattern.startsWith(QLatin1Char('*')) && !hasWildcard(strPattern.mid(1))) {
            m_listEnds.append(strPattern.mid(1));
        } else if (hasWildcard(strPattern)) {
            QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                      strPattern, QRegularExpression::UnanchoredWildcardConversion),
                                  QRegularExpression::CaseInsensitiveOption);
            // The whole name has to fit: without the anchors "main?.c" would also match inside
            // "xmain1.cpp".
            re.setPattern(QStringLiteral("\\A(?:%1)\\z").arg(re.pattern()));
            re.optimize();
            m_listPatterns.append(re);
        } else {
            m_listExact.append(strPattern);
        }
    }
}

bool CNamePatterns::Matches(const QString &strName) const
{
    // No patterns means no restriction. A caller using the set to exclude names must test IsEmpty
    // first.
    if (IsEmpty())
        return true;
    for (const QString &strEnd : m_listEnds)
        if (strName.endsWith(strEnd, Qt::CaseInsensitive))
            return true;
    for (const QString &strExact : m_listExact)
        if (strName.compare(strExact, Qt::CaseInsensitive) == 0)
            return true;
    for (const QRegularExpression &re : m_listPatterns)
        if (re.match(strName).hasMatch())
            return true;
    return false;
}
