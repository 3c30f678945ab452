#pragma once
// The styles of an editor view, one letter per byte (StyleLetters.h), without the control's
// indicator bits.
#include "tests/support/StyleLetters.h"
#include "editor/ui/EditorView.h"

inline QByteArray ViewStyles(CEditorView *pView)
{
    const long nLength = pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray styled(2 * nLength + 2, '\0');
    pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0L, nLength, styled.data());
    QByteArray styles;
    for (long i = 0; i < nLength; ++i)
        styles += char(styled.at(2 * i + 1) & ~0x18);
    return StyleLetters(styles);
}
