#include "editor/core/CompletionRule.h"
#include "editor/core/MarkupLists.h"
#include "editor/core/MarkupState.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>

namespace CompletionRule {
namespace {
QByteArray SortedNames(QList<QByteArray> list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list.join('\n');
}

QList<QByteArray> NamesOfList(QByteArrayView data)
{
    QList<QByteArray> list;
    for (const QByteArray &line : data.toByteArray().split('\n')) {
        const QByteArray name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith('#'))
            list.append(name);
    }
    return list;
}

// A table of the data files: "key: name name ..." lines.
using CTable = QHash<QByteArray, QList<QByteArray>>;
CTable TableOf(QByteArrayView data)
{
    CTable table;
    for (const QByteArray &line : data.toByteArray().split('\n')) {
        const qsizetype nColon = line.indexOf(':');
        if (line.startsWith('#') || nColon <= 0)
            continue;
        table[line.left(nColon).trimmed()] = line.mid(nColon + 1).simplified().split(' ');
    }
    return table;
}

const CTable &ElementAttributes()
{
    static const CTable table = TableOf(MarkupLists::ElementAttributes());
    return table;
}

bool IsNameByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == ':' ||
           ch == '_' || ch == '.';
}

// The name that ends at nEnd (before it), or empty.
QByteArray NameBefore(QByteArrayView text, qsizetype nEnd)
{
    qsizetype nStart = nEnd;
    while (nStart > 0 && IsNameByte(text[nStart - 1]))
        --nStart;
    return text.sliced(nStart, nEnd - nStart).toByteArray().toLower();
}

// The start tag open at the end of the text: the "<" of its "<name", and no quote left open in
// the first nBalanced bytes after it; -1 when the text does not end in one.
qsizetype OpenStartTag(QByteArrayView textBefore, qsizetype nBalanced)
{
    const qsizetype nOpen = textBefore.lastIndexOf('<');
    if (nOpen < 0 || textBefore.sliced(nOpen).contains('>') || nOpen + 1 >= textBefore.size())
        return -1;
    const char chName = textBefore[nOpen + 1];
    if (!((chName >= 'a' && chName <= 'z') || (chName >= 'A' && chName <= 'Z')))
        return -1;
    const QByteArrayView tag = textBefore.sliced(nOpen, qMin(nBalanced, textBefore.size() - nOpen));
    if ((tag.count('"') % 2) != 0 || (tag.count('\'') % 2) != 0)
        return -1;
    return nOpen;
}

QByteArray ElementOf(QByteArrayView textBefore, qsizetype nOpen)
{
    qsizetype nEnd = nOpen + 1;
    while (nEnd < textBefore.size() && IsNameByte(textBefore[nEnd]))
        ++nEnd;
    return textBefore.sliced(nOpen + 1, nEnd - nOpen - 1).toByteArray().toLower();
}

// In a style sheet, as the colouring's state at the caret says: property names after the "{" or
// ";" of a declaration block and a blank (and after the quote that opens a style="..." value), a
// property's keywords after its ":" (and a blank); nothing in a comment, a selector or an at-rule.
CPlace StyleSheetPlace(QByteArrayView textBefore, const CCssState &css)
{
    if (css.m_bComment || css.m_bInPrelude || css.m_nDepth <= css.m_nRuleLists)
        return {};
    const char ch = textBefore.back();
    const qsizetype nSize = textBefore.size();
    const char chBefore = nSize >= 2 ? textBefore[nSize - 2] : '\0';
    if (!css.m_bInValue) {
        const bool bQuote = ch == '"' || ch == '\'';
        if ((ch == ' ' && (chBefore == '{' || chBefore == ';')) || (bQuote && chBefore == '='))
            return {Properties, {}, {}};
        return {};
    }
    const qsizetype nColon = ch == ':' ? nSize - 1 : (ch == ' ' && chBefore == ':') ? nSize - 2 : -1;
    if (nColon < 0)
        return {};
    // The property: all there is between the declaration's start and the ":".
    const QByteArrayView declaration = textBefore.first(nColon);
    qsizetype nStart = -1;
    for (char chStart : {'{', ';', '"', '\''})
        nStart = qMax(nStart, declaration.lastIndexOf(chStart));
    if (nStart < 0)
        return {};
    const QByteArray property = declaration.sliced(nStart + 1).toByteArray().trimmed().toLower();
    if (property.isEmpty() || NameBefore(property, property.size()) != property)
        return {};
    return {Keywords, {}, property};
}

bool IsStyleSheetState(const CMarkupState &state)
{
    switch (state.m_nMain) {
    case CMarkupState::StyleSheet:
    case CMarkupState::Style: return true;
    case CMarkupState::ValueDq:
    case CMarkupState::ValueSq: return state.m_bStyleAttribute;
    default: return false;
    }
}
} // namespace

CPlace PlaceFor(QByteArrayView textBefore, quint32 nState)
{
    if (textBefore.isEmpty())
        return {};
    const CMarkupState state = CMarkupState::Unpack(nState);
    if (IsStyleSheetState(state))
        return StyleSheetPlace(textBefore, state.m_css);
    const char ch = textBefore.back();
    if (ch == '<')
        return {Elements, {}, {}};
    if (ch == ' ') {
        const qsizetype nOpen = OpenStartTag(textBefore, textBefore.size());
        return nOpen < 0 ? CPlace() : CPlace{Attributes, ElementOf(textBefore, nOpen), {}};
    }
    if ((ch == '"' || ch == '\'') && textBefore.size() >= 2 && textBefore[textBefore.size() - 2] == '=') {
        // The quote just typed opens the value: the tag is balanced without it.
        const qsizetype nOpen = OpenStartTag(textBefore.first(textBefore.size() - 1), textBefore.size());
        const QByteArray attribute = NameBefore(textBefore, textBefore.size() - 2);
        if (nOpen < 0 || attribute.isEmpty())
            return {};
        return {Values, ElementOf(textBefore, nOpen), attribute};
    }
    return {};
}

QByteArray Names(const CPlace &place)
{
    static const QByteArray elements = SortedNames(NamesOfList(MarkupLists::HtmlElements()));
    static const QList<QByteArray> listAttributes = NamesOfList(MarkupLists::HtmlAttributes());
    static const QByteArray attributes = SortedNames(listAttributes);
    static const QByteArray properties = SortedNames(NamesOfList(MarkupLists::CssProperties()));
    switch (place.m_nList) {
    case Elements: return elements;
    case Properties: return properties;
    case Attributes: {
        // A custom element may take any of them; a listed one the global attributes, the event
        // handlers and its own.
        static const QSet<QByteArray> setElements = [] {
            const QList<QByteArray> list = NamesOfList(MarkupLists::HtmlElements());
            return QSet<QByteArray>(list.begin(), list.end());
        }();
        if (!setElements.contains(place.m_element))
            return attributes;
        QList<QByteArray> list = ElementAttributes().value("*") + ElementAttributes().value(place.m_element);
        for (const QByteArray &name : listAttributes)
            if (name.startsWith("on"))
                list.append(name);
        return SortedNames(list);
    }
    case Values: {
        static const CTable table = TableOf(MarkupLists::AttributeValues());
        const QByteArray own = place.m_element + '/' + place.m_name;
        return SortedNames(table.contains(own) ? table.value(own) : table.value(place.m_name));
    }
    case Keywords: {
        static const CTable table = TableOf(MarkupLists::CssKeywords());
        if (!table.contains(place.m_name))
            return QByteArray();
        return SortedNames(table.value(place.m_name) + table.value("*"));
    }
    default: return QByteArray();
    }
}

bool IsWordByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           (uchar(ch) >= 0x80);
}

QByteArray DocumentWords(const QList<QByteArrayView> &listPieces, QByteArrayView prefix)
{
    QSet<QByteArrayView> setWords;
    if (prefix.isEmpty())
        return QByteArray();
    for (const QByteArrayView piece : listPieces) {
        const char *pBegin = piece.data();
        const char *pEnd = pBegin + piece.size();
        const char *p = pBegin;
        // memmem finds the prefix far faster than a byte-by-byte walk over megabytes.
        while (p < pEnd &&
               (p = static_cast<const char *>(memmem(p, size_t(pEnd - p), prefix.data(), size_t(prefix.size()))))) {
            const char *pWordEnd = p + prefix.size();
            if (p == pBegin || !IsWordByte(p[-1])) {
                while (pWordEnd < pEnd && IsWordByte(*pWordEnd))
                    ++pWordEnd;
                if (pWordEnd - p > prefix.size())
                    setWords.insert(QByteArrayView(p, pWordEnd - p));
            }
            p = pWordEnd;
        }
    }
    QList<QByteArray> list;
    list.reserve(setWords.size());
    for (const QByteArrayView word : std::as_const(setWords))
        list.append(word.toByteArray());
    return SortedNames(list);
}
} // namespace CompletionRule
