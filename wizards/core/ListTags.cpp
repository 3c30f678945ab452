#include "wizards/core/ListTags.h"

#include "base/DecimalPrefix.h"
#include "wizards/core/TagText.h"
#include "wizards/core/TextCap.h"

namespace {

// " NAME=" and the quoted value and a blank, when the value is filled in.
void AppendListAttribute(QString &str, const char *pszName, const QString &strValue)
{
    if (!strValue.isEmpty())
        str += QLatin1Char(' ');
    AppendAttribute(str, pszName, strValue);
}

// Appends one list to strText: strOpen with its attributes already in it, "> ", the items, the end tag.
bool AppendList(QString &strText, const QString &strOpen, const QString &strCount, const char *pszEnd)
{
    strText += strOpen + QLatin1String("> \n");
    if (!AppendRepeated(strText, QStringLiteral("\t<LI> Item here \n"), ParseDecimalPrefix(strCount)))
        return false;
    strText += QLatin1String(pszEnd);
    return true;
}

} // namespace

std::optional<QString> BuildListTags(const CListOptions &opt)
{
    QString strText;
    if (!opt.m_strOrderedCount.isEmpty()) {
        QString strOpen = QStringLiteral("<OL");
        AppendListAttribute(strOpen, "TYPE", opt.m_strOrderedType);
        AppendListAttribute(strOpen, "START", opt.m_strStart);
        if (!AppendList(strText, strOpen, opt.m_strOrderedCount, "</OL> \n"))
            return std::nullopt;
    }
    if (!opt.m_strUnorderedCount.isEmpty()) {
        QString strOpen = QStringLiteral("<UL");
        AppendListAttribute(strOpen, "TYPE", opt.m_strUnorderedType);
        if (!AppendList(strText, strOpen, opt.m_strUnorderedCount, "</UL> \n"))
            return std::nullopt;
    }
    return strText;
}
