#pragma once

#include "editor/core/SyntaxStyle.h"

#include <QtGlobal>

// One token found by the syntax tokenizer: [m_nStart, m_nEnd) in bytes of the
// range that was tokenized. Bytes between tokens are plain.
struct CTokenSpan
{
    qsizetype m_nStart = 0;
    qsizetype m_nEnd = 0;
    ESyntaxStyle m_nStyle = StylePlain;

    friend bool operator==(const CTokenSpan &a, const CTokenSpan &b)
    {
        return a.m_nStart == b.m_nStart && a.m_nEnd == b.m_nEnd && a.m_nStyle == b.m_nStyle;
    }
};
