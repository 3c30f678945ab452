/*
 * Translates between command names and ids by a linear search of one table, so both directions use
 * the same rows and the first match wins.
 */
#include "base/CommandIds.h"

#include <QLatin1String>

namespace Cmd {
namespace {
struct CCommandName
{
    const char *m_pszName;
    int m_nID;
};

#define TARNBECK_COMMAND_ROW(name, id) {#name, id},
const CCommandName kNames[] = {TARNBECK_COMMANDS(TARNBECK_COMMAND_ROW)};
#undef TARNBECK_COMMAND_ROW
} // namespace

int IdOfName(QStringView strName)
{
    for (const CCommandName &row : kNames)
        if (strName == QLatin1String(row.m_pszName))
            return row.m_nID;
    // Zero could not mark an unknown name, because NoHandlerEmptyItem is 0.
    return -1;
}

const char *NameOfId(int nID)
{
    for (const CCommandName &row : kNames)
        if (row.m_nID == nID)
            return row.m_pszName;
    return "";
}
} // namespace Cmd
