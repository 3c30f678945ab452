// Character offsets of the editor view and the text events for screen readers.
#include "editor/ui/EditorView.h"

#include <QAccessible>

// Scintilla counts the allocations of this index, so the test keeps repeated calls from adding
// more. Every use of the index here must come after this call.
void CEditorView::EnsureCharacterIndex() const
{
    // The index costs one pass over the text; it is made the first time an offset is asked for.
    if (!(SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF32))
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, (unsigned long)SC_LINECHARACTERINDEX_UTF32);
}

int CEditorView::PositionToOffset(long nPos) const
{
    EnsureCharacterIndex();
    nPos = qBound(0L, nPos, long(SendScintilla(SCI_GETLENGTH)));
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos);
    const long nLineStart = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine);
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, (unsigned long)nLine, long(SC_LINECHARACTERINDEX_UTF32)) +
               SendScintilla(SCI_COUNTCHARACTERS, (unsigned long)nLineStart, nPos));
}

long CEditorView::OffsetToPosition(int nOffset) const
{
    EnsureCharacterIndex();
    // The count itself is allowed: it is the place behind the last character. The bound also
    // matters below, as SCI_POSITIONRELATIVE answers 0 when it leaves the text.
    nOffset = qBound(0, nOffset, CharacterCount());
    const long nLine =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, (unsigned long)nOffset, long(SC_LINECHARACTERINDEX_UTF32));
    const long nLineStart = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine);
    const long nInLine =
        nOffset - SendScintilla(SCI_INDEXPOSITIONFROMLINE, (unsigned long)nLine, long(SC_LINECHARACTERINDEX_UTF32));
    return nInLine <= 0 ? nLineStart : SendScintilla(SCI_POSITIONRELATIVE, (unsigned long)nLineStart, nInLine);
}

int CEditorView::CharacterCount() const
{
    EnsureCharacterIndex();
    const long nLastLine = SendScintilla(SCI_GETLINECOUNT) - 1;
    const long nLineStart = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLastLine);
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, (unsigned long)nLastLine, long(SC_LINECHARACTERINDEX_UTF32)) +
               SendScintilla(SCI_COUNTCHARACTERS, (unsigned long)nLineStart, long(SendScintilla(SCI_GETLENGTH))));
}

// Looking at the last event is enough, because RecordTextEvent calls this before it appends
// another.
void CEditorView::CompleteInsertText()
{
    // An insertion's text can be read once it has happened: at the next report or when the edit ends.
    if (m_listTextEvents.isEmpty())
        return;
    CTextEvent &ev = m_listTextEvents.last();
    // A null text marks an insertion still to be read; a removal has its text from the start.
    if (ev.m_bInsert && ev.m_strText.isNull()) {
        const char *p =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)ev.m_nPos, ev.m_nLength));
        ev.m_strText = QString::fromUtf8(p, ev.m_nLength);
    }
}

void CEditorView::RecordTextEvent(bool bInsert, long nPos, long nLength)
{
    // Has to come first: the change now being reported may move or remove the text of the
    // insertion before it.
    CompleteInsertText();
    CTextEvent ev;
    ev.m_bInsert = bInsert;
    ev.m_nPos = nPos;
    ev.m_nLength = nLength;
    // Worked out now, since later changes in the same edit would shift it.
    ev.m_nOffset = PositionToOffset(nPos);
    if (!bInsert) {
        const char *p =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nPos, nLength));
        ev.m_strText = QString::fromUtf8(p, nLength);
    }
    m_listTextEvents.append(ev);
}

void CEditorView::SendTextEvents()
{
    CompleteInsertText();
    // The list is emptied even when no screen reader listens, so it cannot grow from edit to edit.
    const QList<CTextEvent> listEvents = std::exchange(m_listTextEvents, {});
    if (!QAccessible::isActive())
        return;
    for (const CTextEvent &ev : listEvents) {
        if (ev.m_bInsert) {
            QAccessibleTextInsertEvent event(this, ev.m_nOffset, ev.m_strText);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(this, ev.m_nOffset, ev.m_strText);
            QAccessible::updateAccessibility(&event);
        }
    }
    // The cursor comes last, so that its offset fits the text the listeners have been told of.
    SendCursorEvent();
}

void CEditorView::SendCursorEvent()
{
    // Leaving here also spares building the character index when nobody listens.
    if (!QAccessible::isActive())
        return;
    const int nOffset = PositionToOffset(SendScintilla(SCI_GETCURRENTPOS));
    if (nOffset != m_nCursorOffset) {
        m_nCursorOffset = nOffset;
        QAccessibleTextCursorEvent event(this, nOffset);
        QAccessible::updateAccessibility(&event);
    }
}
