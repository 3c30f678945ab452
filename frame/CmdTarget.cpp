#include "frame/CmdTarget.h"

bool CCmdTarget::RunCommand(int nID) const
{
    auto it = m_mapCommands.constFind(nID);
    if (it == m_mapCommands.constEnd())
        return false;
    Handler handler = it.value(); // the handler may close the target that holds it
    handler();
    return true;
}

bool CCmdTarget::RunUpdate(CCmdUI &ui) const
{
    auto it = m_mapUpdates.constFind(ui.m_nID);
    if (it == m_mapUpdates.constEnd())
        return false;
    it.value()(ui);
    return true;
}
