#pragma once

#include "editor/core/MarkupState.h"
#include "editor/core/WordSet.h"

// The script part of the mark-up colouring: JavaScript keywords, strings
// (template literals included, over many lines), numbers, comments and
// regular-expression literals where a "/" can be told from a division (after
// an operator, an opening bracket or a keyword such as return). Scans a part
// of one line.
class CJsScanner
{
public:
    CJsScanner();

    // Styles the bytes [nFrom, nTo) of p (within one line, styles already plain) from the state, which
    // it carries on.
    void Scan(const uchar *p, qsizetype nFrom, qsizetype nTo, char *pStyles, CJsState &state) const;

private:
    enum EKind : quint8 { KindOperand = 1, KindOperator = 2 }; // a "/" after the second begins a regex

    // A string or template literal from i (inside it, after its opening quote); the state says
    // whether it goes on past nTo.
    static qsizetype StringEnd(const uchar *p, qsizetype i, qsizetype nTo, uchar chQuote, CJsState &state);
    static qsizetype RegexEnd(const uchar *p, qsizetype i, qsizetype nTo);
    static qsizetype NumberEnd(const uchar *p, qsizetype i, qsizetype nTo);

    CWordSet m_setKeywords;
};
