#pragma once

#include <QHash>
#include <QString>

// The positions of the words of a word-list text, so that the position of a
// word (the place of its first occurrence with one blank before and one after
// it, case-sensitive) is found without scanning the list. Gives the same
// answers as CWordSet::FindListWord on the same text (a "word" holding a blank, which no token is,
// is looked up in the text itself).
class CListWordIndex
{
public:
    void SetList(const QString &strList);
    qsizetype Find(const QString &strWord) const;

private:
    QString m_strList;
    QHash<QString, qsizetype> m_mapPositions;
};
