/*
 * Turns the colouring state into one number and back, so that a line start can be kept and
 * compared as an integer. Both functions must use the same bit places; a field that outgrows its
 * mask would lose its upper bits.
 */
#include "editor/core/MarkupState.h"

// Bits: 0-3 main, 4-5 tag kind, 6 style attribute; 8 CSS comment, 9-11 depth, 12-14 rule lists,
// 15 value, 16 prelude, 17 nesting; 20-22 script part, 23 regular expression allowed.
quint32 CMarkupState::Pack() const
{
    return quint32(m_nMain & 0xF) | quint32(m_nTagKind & 0x3) << 4 | quint32(m_bStyleAttribute) << 6 |
           quint32(m_css.m_bComment) << 8 | quint32(m_css.m_nDepth & 0x7) << 9 |
           quint32(m_css.m_nRuleLists & 0x7) << 12 | quint32(m_css.m_bInValue) << 15 |
           quint32(m_css.m_bInPrelude) << 16 | quint32(m_css.m_bNesting) << 17 | quint32(m_js.m_nSub & 0x7) << 20 |
           quint32(m_js.m_bRegexOk) << 23;
}

CMarkupState CMarkupState::Unpack(quint32 nPacked)
{
    CMarkupState state;
    state.m_nMain = quint8(nPacked & 0xF);
    // The four bits can hold 12 to 15, which name no state.
    if (state.m_nMain > StyleSheet)
        state.m_nMain = Text;
    state.m_nTagKind = quint8(nPacked >> 4 & 0x3);
    state.m_bStyleAttribute = (nPacked >> 6 & 1) != 0;
    state.m_css.m_bComment = (nPacked >> 8 & 1) != 0;
    state.m_css.m_nDepth = quint8(nPacked >> 9 & 0x7);
    // Restores the rule that no more braces hold rules than are open: 5 with a depth of 2 becomes
    // 2.
    state.m_css.m_nRuleLists = qMin(quint8(nPacked >> 12 & 0x7), state.m_css.m_nDepth);
    state.m_css.m_bInValue = (nPacked >> 15 & 1) != 0;
    state.m_css.m_bInPrelude = (nPacked >> 16 & 1) != 0;
    state.m_css.m_bNesting = (nPacked >> 17 & 1) != 0;
    // Values 5 to 7 become 4, the last part known.
    state.m_js.m_nSub = qMin(quint8(nPacked >> 20 & 0x7), quint8(CJsState::StringSq));
    state.m_js.m_bRegexOk = (nPacked >> 23 & 1) != 0;
    return state;
}
