/*
 * Turns a list text into a set of lower-case names and looks names up in it. The constructor joins
 * the names from NamesOf into one pool and stores views of it, so a lookup only needs a small
 * buffer on the stack.
 */
#include "editor/core/NameSet.h"

#include <QList>

QList<QByteArray> CNameSet::NamesOf(QByteArrayView list)
{
    QList<QByteArray> listNames;
    for (QByteArrayView line : QByteArray::fromRawData(list.data(), list.size()).split('\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && line.front() != '#')
            listNames.append(line.toByteArray());
    }
    return listNames;
}

CNameSet::CNameSet(QByteArrayView list)
{
    // The pool is filled before any view of it is taken, so the views stay valid.
    const QList<QByteArray> listNames = NamesOf(list);
    for (const QByteArray &name : listNames)
        m_baPool += name.toLower();
    qsizetype nOffset = 0;
    for (const QByteArray &name : listNames) {
        if (name.size() <= kMaxName)
            m_setNames.insert(std::string_view(m_baPool.constData() + nOffset, size_t(name.size())));
        // A name longer than kMaxName gets no entry but still fills its place in the pool, so the
        // offset moves past it too.
        nOffset += name.size();
    }
}

bool CNameSet::Contains(const char *pName, qsizetype nLength) const
{
    // Keeps the copy below within its kMaxName bytes.
    if (nLength <= 0 || nLength > kMaxName)
        return false;
    char achLower[kMaxName];
    for (qsizetype i = 0; i < nLength; ++i) {
        const char c = pName[i];
        achLower[i] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
    }
    return m_setNames.count(std::string_view(achLower, size_t(nLength))) != 0;
}
