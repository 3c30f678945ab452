/*
 * Builds a run of attributes in a fixed order, where the tick and not the value decides what is
 * written.
 */
#include "wizards/core/PositionalTag.h"

#include "wizards/core/TagText.h"

namespace {
void AppendTicked(QString &str, bool bTicked, const char *pszName, const QString &strValue)
{
    if (bTicked)
        str += QLatin1Char(' ') + QLatin1String(pszName) + QLatin1Char('=') + QuotedText(strValue);
}
} // namespace

QString BuildPositional(const CPositionalOptions &opt)
{
    QString str;
    AppendTicked(str, opt.m_bHorizontal, "ALIGN", opt.m_strHorizontal);
    AppendTicked(str, opt.m_bVertical, "VALIGN", opt.m_strVertical);
    AppendTicked(str, opt.m_bHeight, "HEIGHT", opt.m_strHeight);
    AppendTicked(str, opt.m_bWidth, "WIDTH", opt.m_strWidth);
    // With nothing ticked the result is this one blank, never an empty string.
    return str + QLatin1Char(' ');
}
