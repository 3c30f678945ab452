/*
 * Fetches a command's prompt from its row and splits it at the line break for an action's status
 * tip and tooltip.
 */
#include "frame/CommandPrompts.h"
#include "frame/CommandTable.h"

#include <QAction>

namespace CommandPrompts {

QString Prompt(int nID)
{
    const CCommandRow *pRow = CCommandTable::Program().Find(nID);
    return pRow && pRow->m_pszPrompt ? QString::fromLatin1(pRow->m_pszPrompt) : QString();
}

QString StatusText(const QString &strPrompt)
{
    return strPrompt.section(QLatin1Char('\n'), 0, 0);
}

QString ToolTip(const QString &strPrompt)
{
    // "Saves the file\nSave" gives "Save"; a prompt without a line break gives an empty tooltip.
    return strPrompt.section(QLatin1Char('\n'), 1, 1);
}

void Apply(QAction *pAction, int nID)
{
    const QString strPrompt = Prompt(nID);
    pAction->setStatusTip(StatusText(strPrompt));
    const QString strTip = ToolTip(strPrompt);
    if (!strTip.isEmpty())
        pAction->setToolTip(strTip);
}

} // namespace CommandPrompts
