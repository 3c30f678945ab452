#pragma once
// The mark-up styles of a text, tokenized from a text's first state at its start only as far as
// they are asked, in whole lines (a range of whole lines styles as it does in the whole text). The
// text must stay where it is while the styles are asked.
#include "editor/core/MarkupTokenizer.h"

#include <QByteArray>
#include <QByteArrayView>

class CStylesAsAsked
{
public:
    CStylesAsAsked(const CMarkupTokenizer *pMarkup, QByteArrayView text);
    // The style of the byte at nOffset; -1 outside the text.
    int At(qsizetype nOffset);
    // Bytes tokenized at least at a time.
    static constexpr qsizetype kStep = 4096;

private:
    // The line start after nPos (a CR, an LF or a CR LF ends a line), or the text's end.
    qsizetype LineStartAfter(qsizetype nPos) const;

    const CMarkupTokenizer *m_pMarkup;
    QByteArrayView m_text;
    QByteArray m_baStyles; // the styles of the bytes tokenized so far
    quint32 m_nState;      // the state after them
};
