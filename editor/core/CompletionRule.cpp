#include "editor/core/CompletionRule.h"
#include "editor/core/MarkupLists.h"

#include <QList>
#include <algorithm>

namespace CompletionRule {
namespace {
QByteArray SortedNames(QByteArrayView data)
{
    QList<QByteArray> list;
    for (const QByteArray &line : data.toByteArray().split('\n')) {
        const QByteArray name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith('#'))
            list.append(name);
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list.join('\n');
}
} // namespace

EList ListFor(QByteArrayView textBefore, bool bStyleSheet)
{
    if (textBefore.isEmpty())
        return None;
    const char ch = textBefore.back();
    if (bStyleSheet) {
        if (ch != ' ' || textBefore.size() < 2)
            return None;
        const char chBefore = textBefore[textBefore.size() - 2];
        return (chBefore == '{' || chBefore == ';') ? Properties : None;
    }
    if (ch == '<')
        return Elements;
    if (ch != ' ')
        return None;
    // Inside a start tag: its "<name" comes after the last ">", and no quote is left open.
    const qsizetype nOpen = textBefore.lastIndexOf('<');
    if (nOpen < 0 || textBefore.sliced(nOpen).contains('>') || nOpen + 1 >= textBefore.size())
        return None;
    const char chName = textBefore[nOpen + 1];
    if (!((chName >= 'a' && chName <= 'z') || (chName >= 'A' && chName <= 'Z')))
        return None;
    const QByteArrayView tag = textBefore.sliced(nOpen);
    if ((tag.count('"') % 2) != 0 || (tag.count('\'') % 2) != 0)
        return None;
    return Attributes;
}

const QByteArray &Names(EList nList)
{
    static const QByteArray elements = SortedNames(MarkupLists::HtmlElements());
    static const QByteArray attributes = SortedNames(MarkupLists::HtmlAttributes());
    static const QByteArray properties = SortedNames(MarkupLists::CssProperties());
    static const QByteArray none;
    switch (nList) {
    case Elements: return elements;
    case Attributes: return attributes;
    case Properties: return properties;
    default: return none;
    }
}
} // namespace CompletionRule
