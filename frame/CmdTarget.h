#pragma once
// Command targets: each keeps handlers and enable rules by numeric command id. The router walks the
// active view, its document, the child frame, the main frame and the application; the first target
// with a rule decides whether a handled command is enabled, the first with a handler runs it; a
// command that no target handles is disabled.
#include <QHash>
#include <functional>

struct CCmdUI
{
    int m_nID = 0;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    bool m_bCheckable = false;
    QString m_strText; // set by a rule that changes the item's text; empty keeps it
    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(bool bOn = true)
    {
        m_bChecked = bOn;
        m_bCheckable = true;
    }
};

class CCmdTarget
{
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI &)>;

    virtual ~CCmdTarget() = default;

    void OnCommand(int nID, Handler handler) { m_mapCommands.insert(nID, std::move(handler)); }
    void OnUpdate(int nID, UpdateHandler handler) { m_mapUpdates.insert(nID, std::move(handler)); }
    bool HasCommand(int nID) const { return m_mapCommands.contains(nID); }
    bool RunCommand(int nID) const;
    bool RunUpdate(CCmdUI &ui) const;

private:
    QHash<int, Handler> m_mapCommands;
    QHash<int, UpdateHandler> m_mapUpdates;
};
