/*
 * Finds a file and line number in tool output, trying the colon pattern first and Perl's wording
 * only when that fails.
 */
#include "tools/core/ErrorLocation.h"

#include <QRegularExpression>

bool ErrorLocation::Parse(const QString &strLine, CErrorLocation *pLocation)
{
    // clang-format off
    static const QRegularExpression reColon(QStringLiteral("^([^:\\s][^:]*):(\\d{1,9}):"));
    static const QRegularExpression rePerl(QStringLiteral(" at (.+) line (\\d{1,9})[.,]"));
    // clang-format on
    QRegularExpressionMatch match = reColon.match(strLine);
    if (!match.hasMatch())
        match = rePerl.match(strLine);
    // Nine digits at most always fit an int. A line number of 0 is refused, and *pLocation then
    // stays untouched.
    if (!match.hasMatch() || match.captured(2).toInt() < 1)
        return false;
    pLocation->m_strFile = match.captured(1);
    pLocation->m_nLine = match.captured(2).toInt();
    return true;
}
