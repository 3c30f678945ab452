#include "editor/core/ListWordIndex.h"

void CListWordIndex::SetList(const QString &strList)
{
    m_strList = strList;
    m_mapPositions.clear();
    // Every blank that is followed by a word and another blank starts an
    // occurrence; the first occurrence of each word is the one that counts.
    qsizetype nBlank = strList.indexOf(QLatin1Char(' '));
    while (nBlank >= 0) {
        const qsizetype nNext = strList.indexOf(QLatin1Char(' '), nBlank + 1);
        if (nNext < 0)
            break;
        const QString strWord = strList.mid(nBlank + 1, nNext - nBlank - 1);
        if (!m_mapPositions.contains(strWord))
            m_mapPositions.insert(strWord, nBlank);
        nBlank = nNext;
    }
}

qsizetype CListWordIndex::Find(const QString &strWord) const
{
    if (strWord.contains(QLatin1Char(' ')))
        return m_strList.indexOf(QLatin1Char(' ') + strWord + QLatin1Char(' '));
    return m_mapPositions.value(strWord, -1);
}
