/*
 * Finds a file and line in tool output by two patterns, the colon form first and Perl's after it,
 * then checks that the file exists.
 */
#include "tools/core/ErrorLocation.h"
#include "tools/core/ToolCommand.h"

#include <QFileInfo>
#include <QRegularExpression>

bool ErrorLocation::Parse(const QString &strLine, CErrorLocation *pLocation)
{
    // clang-format off
    static const QRegularExpression reColon(QStringLiteral("^([^:\\s][^:]*):(\\d{1,9}):(?:(\\d{1,9}):)?"));
    static const QRegularExpression rePerl(QStringLiteral(" at (.+) line (\\d{1,9})[.,]"));
    // clang-format on
    QRegularExpressionMatch match = reColon.match(strLine);
    if (!match.hasMatch())
        match = rePerl.match(strLine);
    if (!match.hasMatch() || match.captured(2).toInt() < 1)
        return false;
    pLocation->m_strFile = match.captured(1);
    pLocation->m_nLine = match.captured(2).toInt();
    pLocation->m_nColumn = match.lastCapturedIndex() >= 3 ? match.captured(3).toInt() : 0;
    return true;
}

int ErrorLocation::CaretColumn(const QString &strLine)
{
    // Four blanks and "^" give column 5.
    static const QRegularExpression reCaret(QStringLiteral("^[ \\t]*\\^ *$"));
    return reCaret.match(strLine).hasMatch() ? int(strLine.indexOf(QLatin1Char('^'))) + 1 : 0;
}

bool ErrorLocation::Find(const QString &strLine, const QString &strFolder, CErrorLocation *pLocation, QString *pstrPath)
{
    // The outputs may be overwritten even when the result is false.
    if (!Parse(strLine, pLocation))
        return false;
    *pstrPath = ToolCommand::AbsoluteIn(strFolder, pLocation->m_strFile);
    return QFileInfo(*pstrPath).isFile();
}
