#pragma once
// When the live preview shows the editor's text again: once the typing has paused for a moment,
// no more often than twice a second, and while the user keeps typing at least every now and then.
// Times are milliseconds on any steady clock.
#include <QtGlobal>

class CPreviewPacer
{
public:
    static constexpr qint64 kQuietMs = 300;    // pause after the last change
    static constexpr qint64 kMinGapMs = 500;   // between the starts of two showings
    static constexpr qint64 kMaxWaitMs = 1500; // longest a change waits while changes keep coming

    // The text changed at nNow.
    void OnChange(qint64 nNow);
    // A showing of the text started at nNow: every change so far is in it.
    void OnRefresh(qint64 nNow);
    // Nothing waits any more (the changes will not be shown).
    void Forget() { m_bPending = false; }
    bool HasPending() const { return m_bPending; }
    // Milliseconds from nNow until the text is due to be shown (0: now); -1 when nothing waits.
    qint64 DelayUntilRefresh(qint64 nNow) const;

private:
    bool m_bPending = false;
    bool m_bRefreshed = false;
    qint64 m_nFirstChange = 0; // the oldest change not yet shown
    qint64 m_nLastChange = 0;
    qint64 m_nLastRefresh = 0;
};
