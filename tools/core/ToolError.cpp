#include "tools/core/ToolError.h"
#include "tools/core/ConsoleOutput.h"

CToolErrorList CToolErrorList::FromOutput(const CConsoleOutput &output)
{
    CToolErrorList list;
    CErrorLocation location;
    QString strPath;
    for (qint64 nLine = 0; nLine < output.LineCount(); ++nLine)
        if (output.Location(nLine, &location, &strPath))
            list.Add({strPath, location.m_nLine, location.m_nColumn, output.ShownLine(nLine).trimmed()});
    return list;
}

int CToolErrorList::Next()
{
    if (m_listErrors.isEmpty())
        return m_nCurrent = -1;
    m_nCurrent = m_nCurrent + 1 >= Count() ? 0 : m_nCurrent + 1;
    return m_nCurrent;
}

int CToolErrorList::Previous()
{
    if (m_listErrors.isEmpty())
        return m_nCurrent = -1;
    m_nCurrent = m_nCurrent <= 0 ? Count() - 1 : m_nCurrent - 1;
    return m_nCurrent;
}

void CToolErrorList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return;
    m_listErrors.removeAt(nIndex);
    // The next error after the removed current one is the one that took its place.
    if (nIndex <= m_nCurrent)
        --m_nCurrent;
}

QList<int> CToolErrorList::InFile(const QString &strPath) const
{
    QList<int> list;
    for (int i = 0; i < Count(); ++i)
        if (m_listErrors.at(i).m_strPath == strPath)
            list.append(i);
    return list;
}
