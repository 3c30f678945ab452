#pragma once

#include "editor/core/MarkupState.h"
#include "editor/core/NameSet.h"

// The style sheet part of the mark-up colouring: comments, strings, at-rules,
// selectors, the properties of current CSS, and in values numbers with their
// units, colours, functions and custom properties. Scans a part of one line.
class CCssScanner
{
public:
    CCssScanner();

    // Styles the bytes [nFrom, nTo) of p (within one line, styles already plain) from the state, which
    // it carries on.
    void Scan(const uchar *p, qsizetype nFrom, qsizetype nTo, char *pStyles, CCssState &state) const;
    const CNameSet &Properties() const { return m_setProperties; }

private:
    static bool IsNestingAtRule(const uchar *pName, qsizetype nLength);
    CNameSet m_setProperties;
};
