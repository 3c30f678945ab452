#pragma once
// A list of name patterns as the user types it ("*.html; *.css", separated by ";", "," or blanks),
// matched against file or folder names without regard to case. An empty list matches every name.
#include <QList>
#include <QRegularExpression>
#include <QString>

class CNamePatterns
{
public:
    explicit CNamePatterns(const QString &strPatterns = QString());
    bool IsEmpty() const { return m_listPatterns.isEmpty() && m_listExact.isEmpty() && m_listEnds.isEmpty(); }
    bool Matches(const QString &strName) const;
    // The patterns as typed, one each.
    static QStringList Split(const QString &strPatterns);

private:
    QList<QRegularExpression> m_listPatterns;
    QList<QString> m_listExact; // patterns without wildcards, compared as names
    QList<QString> m_listEnds;  // "*" and an ending without wildcards ("*.html"): the endings
};
