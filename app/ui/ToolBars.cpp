/*
 * Builds toolbars from fixed lists of command ids. Fill walks the list of a resource in display
 * order, and AddButton turns each id into an action bound through the command router.
 */
#include "app/ui/ToolBars.h"
#include "app/frame/CommandRouter.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/CommandPrompts.h"

#include <QAction>
#include <QToolBar>

namespace ToolBars {

// A 0 stands for a separator: 128 gives 14 buttons in groups of 3, 4, 2 and 5. An unknown resource
// gives an empty list, so Fill adds nothing.
QList<int> Buttons(int nResource)
{
    switch (nResource) {
    case 128:
        return {32787, 57600, 57601, 0, 57635, 57634, 57637, 57607, 0, 57643, 57636, 0, 32771, 1216, 57669, 57664,
                32949};
    case 132:
        return {57603, 32946, 32830, 32778, 32779, 32775, 0, 32781, 32780, 0, 32853, 57652, 32854, 32855, 32856,
                32857};
    case 234:
        return {32772, 32869, 32868, 32864, 32881, 32905, 32915, 32921};
    case 236:
        return {32931, 32928};
    default:
        return {};
    }
}

void AddButton(QToolBar *pBar, int nID)
{
    // The bar is made the parent because addAction does not take ownership of the action.
    auto *pAction = new QAction(CommandIcons::Icon(nID), QString(), pBar);
    pAction->setObjectName(QString::number(nID));
    CommandPrompts::Apply(pAction, nID);
    CCommandRouter::Instance().Bind(pAction, nID);
    pBar->addAction(pAction);
}

void Fill(QToolBar *pBar, int nResource)
{
    for (int nID : Buttons(nResource)) {
        if (nID == 0)
            pBar->addSeparator();
        else
            AddButton(pBar, nID);
    }
}

} // namespace ToolBars
