/*
 * Connects actions to command targets in both directions. A triggered action goes through Execute,
 * which checks the command with Query and lets the first target with a handler run it; afterwards
 * UpdateAll carries the new state back to the bound actions. The chain of targets is fetched
 * afresh for each query and each run, so it can follow the active window.
 */
#include "frame/CommandRouter.h"
#include "base/EditingAids.h"

#include <QAction>
#include <algorithm>
#include <QMenu>

CCommandRouter &CCommandRouter::Instance()
{
    static CCommandRouter router;
    return router;
}

QList<CCmdTarget *> CCommandRouter::Chain() const
{
    // Until SetChain has been called the chain is empty, which leaves every command disabled.
    return m_fnChain ? m_fnChain() : QList<CCmdTarget *>();
}

CCmdUI CCommandRouter::Query(int nID) const
{
    CCmdUI ui;
    ui.m_nID = nID;
    const QList<CCmdTarget *> chain = Chain();
    // A command nobody handles is disabled, whatever a rule says.
    const bool bHandled = std::any_of(chain.begin(), chain.end(),
                                      [nID](const CCmdTarget *pTarget) { return pTarget && pTarget->HasCommand(nID); });
    if (!bHandled) {
        ui.m_bEnabled = false;
        return ui;
    }
    for (CCmdTarget *pTarget : chain)
        if (pTarget && pTarget->RunUpdate(ui))
            return ui;
    return ui;
}

bool CCommandRouter::Execute(int nID)
{
    // Asked again here, since the state shown by the action may date from before the last change.
    if (!Query(nID).m_bEnabled)
        return false;
    const QList<CCmdTarget *> chain = Chain();
    for (CCmdTarget *pTarget : chain)
        if (pTarget && pTarget->RunCommand(nID)) {
            // The handler may have closed targets in this chain, so the list is not touched again;
            // UpdateAll fetches a new one.
            UpdateAll();
            return true;
        }
    return false;
}

void CCommandRouter::Bind(QAction *pAction, int nID)
{
    pAction->setProperty("tarnbeckCommand", nID);
    m_mapActions[nID].append(pAction);
    connect(pAction, &QAction::triggered, this, [this, nID]() { Execute(nID); });
}

QList<QAction *> CCommandRouter::Actions(int nID) const
{
    QList<QAction *> list;
    for (const QPointer<QAction> &p : m_mapActions.value(nID))
        if (p)
            list.append(p);
    return list;
}

void CCommandRouter::Apply(QAction *pAction, const CCmdUI &ui)
{
    const QVariant aid = pAction->property("editingAid");
    if (aid.isValid())
        pAction->setVisible(
            EditingAids::IsShown(EditingAids::EAid(aid.toInt()), pAction->property("editingAidRule").toInt()));
    pAction->setEnabled(ui.m_bEnabled);
    if (ui.m_bCheckable) {
        pAction->setCheckable(true);
        // setChecked emits toggled, not triggered, so showing the state does not run the command
        // bound in Bind.
        pAction->setChecked(ui.m_bChecked);
    } else if (pAction->isCheckable()) {
        pAction->setChecked(false);
    }
    if (!ui.m_strText.isEmpty())
        pAction->setText(ui.m_strText);
}

void CCommandRouter::UpdateAll()
{
    for (auto it = m_mapActions.begin(); it != m_mapActions.end(); ++it) {
        // A destroyed action leaves a null QPointer behind; dropping these first lets the loop
        // below pass each entry to Apply untested.
        it.value().removeAll(QPointer<QAction>());
        if (it.value().isEmpty())
            continue;
        const CCmdUI ui = Query(it.key());
        for (const QPointer<QAction> &p : it.value())
            Apply(p, ui);
    }
}

void CCommandRouter::UpdateMenu(QMenu *pMenu)
{
    for (QAction *pAction : pMenu->actions()) {
        const QVariant id = pAction->property("tarnbeckCommand");
        if (id.isValid())
            Apply(pAction, Query(id.toInt()));
    }
}

void CCommandRouter::WatchMenu(QMenu *pMenu)
{
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu]() { UpdateMenu(pMenu); });
}
