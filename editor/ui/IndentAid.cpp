/*
 * Answers the newline command with the line end plus the leading blanks of the line where the
 * selection starts, and leaves the key to the caller when the setting is off, the view is
 * read-only or there are several selections.
 */
#include "editor/ui/IndentAid.h"
#include "base/EditingAids.h"
#include "editor/core/IndentRule.h"
#include "editor/ui/EditorView.h"

#include <QKeyEvent>

CIndentAid::CIndentAid(CEditorView *pView) : QObject(pView), m_pView(pView) {}

bool CIndentAid::HandleKey(QKeyEvent *, int nCommand)
{
    if (nCommand != QsciScintillaBase::SCI_NEWLINE || m_pView->isReadOnly() ||
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1 ||
        !EditingAids::IsOn(EditingAids::AutoIndent))
        return false;
    const long nStart = m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long nLineStart = m_pView->SendScintilla(
        QsciScintillaBase::SCI_POSITIONFROMLINE,
        (unsigned long)m_pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, (unsigned long)nStart));
    // Only the blanks at the line's start count; they end at the first other byte or the caret.
    long nBlanks = 0;
    // Stopping at nStart keeps the indentation right inside the blanks: with four blanks and the
    // caret after two, two are copied and the other two move down behind them.
    while (nLineStart + nBlanks < nStart) {
        const int ch =
            int(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, (unsigned long)(nLineStart + nBlanks)));
        if (ch != ' ' && ch != '\t')
            break;
        ++nBlanks;
    }
    // The pointer leads into the control's own buffer, so the new text is built before InsertTyped
    // changes the document.
    const char *p = reinterpret_cast<const char *>(
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nLineStart, nBlanks));
    const QByteArray text = IndentRule::NewLineText(QByteArrayView(p, nBlanks), m_pView->LineEnd());
    m_pView->InsertTyped(text);
    return true;
}
