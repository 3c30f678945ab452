#pragma once
// The errors of a tool run that point at lines of existing files, in the order of the output, and
// the one gone to last (next and previous go round).
#include "tools/core/ErrorLocation.h"

#include <QList>
#include <QString>

class CConsoleOutput;

struct CToolError
{
    QString m_strPath; // absolute
    int m_nLine = 0;   // counted from 1
    int m_nColumn = 0; // counted from 1; 0 when unknown
    QString m_strMessage;
};

class CToolErrorList
{
public:
    // The link lines of the output (each line's text as its message).
    static CToolErrorList FromOutput(const CConsoleOutput &output);

    void Add(const CToolError &error) { m_listErrors.append(error); }
    int Count() const { return int(m_listErrors.size()); }
    bool IsEmpty() const { return m_listErrors.isEmpty(); }
    const CToolError &At(int nIndex) const { return m_listErrors.at(nIndex); }
    // Goes to the next (or previous) error, round from the last to the first; the index, or -1
    // when there is none.
    int Next();
    int Previous();
    int Current() const { return m_nCurrent; }
    // The error is gone (its line was edited); the current one stays where it was in the order.
    void Remove(int nIndex);
    // The indexes of the errors in the file.
    QList<int> InFile(const QString &strPath) const;

private:
    QList<CToolError> m_listErrors;
    int m_nCurrent = -1;
};
