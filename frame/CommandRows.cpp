/*
 * Enters an array of rows into the shared command table in order, ending the program at the first
 * refusal.
 */
#include "frame/CommandRows.h"
#include "frame/CommandTable.h"

#include <QtGlobal>

void CCommandRows::Enter(const CCommandRow *pRows, std::size_t nCount)
{
    for (std::size_t i = 0; i < nCount; ++i) {
        QString strConflict;
        if (!CCommandTable::Program().Add(pRows[i], &strConflict))
            qFatal("%s", qPrintable(strConflict));
    }
}
