#pragma once
// Matching tags ("Settings"/"MatchTags") in the HTML editor: with the caret in a tag of a page
// coloured by its mark-up, the tag and its partner are highlighted; next to a bracket or a quote
// (in style sheets and scripts, and wherever the colouring does not say comment), that bracket or
// quote and its partner. "Go to Matching Tag" moves the caret to the partner, "Select Element"
// selects from the start tag to the end tag. The highlight follows the caret from the event loop,
// looking no further than kLook bytes either side (on a page not coloured, whose tags the
// tokenizer reads, back to the view's look start and kUncolouredAhead bytes ahead); the commands
// look through the whole text.
#include <QObject>
#include <QTimer>

class CTarnbeckView;

class CMatchTagAid : public QObject
{
    Q_OBJECT
public:
    explicit CMatchTagAid(CTarnbeckView *pView);
    static bool IsOn();
    void GotoMatch();
    void SelectElement();
    // The indicator of the highlight.
    static constexpr int kIndicator = 8;
    static constexpr long kLook = 512 * 1024;
    static constexpr long kUncolouredAhead = 64 * 1024;

private:
    // A pair of ranges, [a, b) and [c, d), the one at the caret first; false when there is none.
    struct CPair
    {
        long m_nStart = -1, m_nEnd = -1, m_nPartnerStart = -1, m_nPartnerEnd = -1;
    };
    bool FindPair(long nLook, CPair *pPair) const;
    bool FindTagPair(long nCaret, long nLook, CPair *pPair) const;
    bool FindBracketPair(long nCaret, CPair *pPair) const;
    bool FindQuotePair(long nCaret, CPair *pPair) const;
    void Refresh();
    void Highlight(long nStart, long nEnd);

    CTarnbeckView *m_pView;
    QTimer m_timer;
    QList<long> m_listShown; // the ranges highlighted, two positions each
};
