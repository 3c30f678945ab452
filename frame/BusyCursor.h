#pragma once
// The busy cursor over the program's windows while the object lives, for work that keeps the window
// from answering for a noticeable time. It shows at once: the window system hears of it before the
// work starts (no events are handled to show it). Inside work that already shows it (a search in a
// Replace All, say) it does nothing, so loops do not talk to the window system at every turn.
class CBusyCursor
{
public:
    explicit CBusyCursor(bool bShow = true);
    ~CBusyCursor();
    CBusyCursor(const CBusyCursor &) = delete;
    CBusyCursor &operator=(const CBusyCursor &) = delete;

private:
    static bool IsShown();
    bool m_bShown;
};
