#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>
#include <unordered_set>

// A set of lower-case names (of any bytes, "-" and ":" included) read from a
// list text with one name a line; blank lines and lines beginning with "#" are
// not names. A name is looked up in any case without allocating.
class CNameSet
{
public:
    static constexpr qsizetype kMaxName = 64;

    explicit CNameSet(QByteArrayView list = {});

    // True when the set holds the name, compared without regard to ASCII case.
    bool Contains(const char *pName, qsizetype nLength) const;
    qsizetype Count() const { return qsizetype(m_setNames.size()); }
    // The names of a list text in their order.
    static QList<QByteArray> NamesOf(QByteArrayView list);

private:
    QByteArray m_baPool;
    std::unordered_set<std::string_view> m_setNames;
};
