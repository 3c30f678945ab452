/*
 * Styles a text on demand: At extends the styles made so far to a later line start and keeps the
 * tokenizer's state for the next stretch.
 */
#include "editor/core/StylesAsAsked.h"

CStylesAsAsked::CStylesAsAsked(const CMarkupTokenizer *pMarkup, QByteArrayView text)
    : m_pMarkup(pMarkup), m_text(text), m_nState(pMarkup->InitialState())
{
}

int CStylesAsAsked::At(qsizetype nOffset)
{
    if (nOffset < 0 || nOffset >= m_text.size())
        return -1;
    if (nOffset >= m_baStyles.size()) {
        const qsizetype nFrom = m_baStyles.size();
        // With nothing styled yet, asking for offset 10 styles up to the line start after byte
        // 4096, or to the text's end.
        const qsizetype nTo = LineStartAfter(qMax(nOffset, nFrom + kStep));
        m_baStyles.resize(nTo);
        m_nState =
            m_pMarkup->StyleRange(m_text.data() + nFrom, nTo - nFrom, m_baStyles.data() + nFrom, m_nState).m_nState;
    }
    return uchar(m_baStyles[nOffset]);
}

qsizetype CStylesAsAsked::LineStartAfter(qsizetype nPos) const
{
    const char *p = m_text.data();
    const qsizetype n = m_text.size();
    qsizetype i = qMin(nPos, n);
    while (i < n && p[i] != '\n' && p[i] != '\r')
        ++i;
    // Steps onto the LF, so that no range ends inside a CR LF.
    if (i + 1 < n && p[i] == '\r' && p[i + 1] == '\n')
        ++i;
    return qMin(n, i + 1);
}
