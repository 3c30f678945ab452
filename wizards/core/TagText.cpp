/*
 * Writes attributes by appending to one growing string; each ends in a blank, so the next can
 * follow with no separator logic.
 */
#include "wizards/core/TagText.h"

QString QuotedText(const QString &strValue)
{
    return QLatin1Char('"') + strValue + QLatin1Char('"');
}

void AppendAttribute(QString &strTag, const char *pszName, const QString &strValue)
{
    // An empty field must leave no trace, not even its blank; without this test it would be
    // written as NAME="".
    if (strValue.isEmpty())
        return;
    strTag += QLatin1String(pszName) + QLatin1Char('=') + QuotedText(strValue) + QLatin1Char(' ');
}

void AppendAttributes(QString &strTag, std::initializer_list<CAttribute> listAttributes)
{
    for (const CAttribute &attribute : listAttributes)
        AppendAttribute(strTag, attribute.m_pszName, attribute.m_strValue);
}

QString StartTag(const QString &strOpen, std::initializer_list<CAttribute> listAttributes)
{
    QString str = strOpen;
    AppendAttributes(str, listAttributes);
    return str + QLatin1String(">\n");
}
