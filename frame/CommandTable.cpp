/*
 * Holds the index of command rows, by id and by name, and the lookups built on it. Add checks both
 * keys before it stores anything, so the two maps hold the same rows.
 */
#include "frame/CommandTable.h"

#include <QtGlobal>
#include <algorithm>

namespace {
QString Describe(const CCommandRow &row)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(row.m_pszName)).arg(row.m_nID);
}
} // namespace

CCommandTable &CCommandTable::Program()
{
    // Made on first use: the rows of every subsystem enter it while the library loads.
    static CCommandTable table;
    return table;
}

bool CCommandTable::Add(const CCommandRow &row, QString *pstrConflict)
{
    const QString strName = QLatin1String(row.m_pszName);
    // The name's row is the fallback when the id is free. With 5 "Open" entered, 5 "Close" is
    // refused by its id and 6 "Open" by its name.
    const CCommandRow *pOther = m_mapByID.value(row.m_nID, m_mapByName.value(strName));
    if (pOther) {
        if (pstrConflict)
            *pstrConflict = QStringLiteral("command %1 conflicts with %2").arg(Describe(row), Describe(*pOther));
        return false;
    }
    m_mapByID.insert(row.m_nID, &row);
    m_mapByName.insert(strName, &row);
    return true;
}

const CCommandRow *CCommandTable::Find(int nID) const
{
    return m_mapByID.value(nID);
}

const CCommandRow *CCommandTable::Find(QStringView strName) const
{
    return m_mapByName.value(strName.toString());
}

QList<const CCommandRow *> CCommandTable::Rows() const
{
    // QHash gives its values in no fixed order; the sort makes the list the same at every run.
    QList<const CCommandRow *> rows = m_mapByID.values();
    std::sort(rows.begin(), rows.end(),
              [](const CCommandRow *pA, const CCommandRow *pB) { return pA->m_nID < pB->m_nID; });
    return rows;
}

namespace Cmd {
int IdOfName(QStringView strName)
{
    const CCommandRow *pRow = CCommandTable::Program().Find(strName);
    return pRow ? pRow->m_nID : -1;
}

const char *NameOfId(int nID)
{
    const CCommandRow *pRow = CCommandTable::Program().Find(nID);
    // The pointer is the row's own text, so the caller must not free it.
    return pRow ? pRow->m_pszName : "";
}
} // namespace Cmd
