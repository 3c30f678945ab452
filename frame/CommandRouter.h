#pragma once
// Routes commands through the chain of targets that the main window gives (view, document, child
// frame, main frame, application) and keeps every QAction of a command in step with its enable rule.
#include "frame/CmdTarget.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;

class CCommandRouter : public QObject
{
    Q_OBJECT
public:
    static CCommandRouter &Instance();

    using ChainFn = std::function<QList<CCmdTarget *>()>;
    void SetChain(ChainFn fn) { m_fnChain = std::move(fn); }
    QList<CCmdTarget *> Chain() const;

    // Asks the chain whether a command is enabled (and checked). A command no target handles is
    // disabled; otherwise the first target with a rule decides, and without a rule it is enabled.
    CCmdUI Query(int nID) const;
    // Runs the command when it is enabled; false when it is disabled or nobody handles it.
    bool Execute(int nID);

    // Binds a QAction to a command: triggering runs it, updates set its enabled and checked state.
    void Bind(QAction *pAction, int nID);
    QList<QAction *> Actions(int nID) const;
    // Recomputes every bound action (on idle) or those of one menu (before it shows).
    void UpdateAll();
    void UpdateMenu(QMenu *pMenu);
    void WatchMenu(QMenu *pMenu);

private:
    void Apply(QAction *pAction, const CCmdUI &ui);

    ChainFn m_fnChain;
    QHash<int, QList<QPointer<QAction>>> m_mapActions;
};
