/*
 * Answers accessibility calls by asking the editor view each time; no text or position is cached
 * here. Callers count in character offsets while the control counts in bytes, so arguments pass
 * through OffsetToPosition and results through PositionToOffset. The queries for a unit of text
 * find its byte bounds with Bounds and fetch it with Range, and the editing calls all end in
 * replaceText. The factory creates these objects once InstallEditorAccessibility has registered
 * it.
 */
#include "editor/ui/EditorAccessible.h"
#include "editor/ui/EditorView.h"

namespace {
QAccessibleInterface *EditorAccessibleFactory(const QString &strClassName, QObject *pObject)
{
    // The class name is what justifies the cast below. A null result lets Qt go on to other
    // factories.
    if (strClassName == QLatin1String("CEditorView") && pObject && pObject->isWidgetType())
        return new CEditorAccessible(static_cast<CEditorView *>(pObject));
    return nullptr;
}
} // namespace

void InstallEditorAccessibility()
{
    static bool s_bInstalled = false;
    if (!s_bInstalled) {
        QAccessible::installFactory(EditorAccessibleFactory);
        s_bInstalled = true;
    }
}

CEditorAccessible::CEditorAccessible(CEditorView *pView) : QAccessibleWidget(pView, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a CEditorView.
CEditorView *CEditorAccessible::View() const
{
    return static_cast<CEditorView *>(widget());
}

// Each text interface is a separate base class at its own address. The caller gets a bare void
// pointer, so the cast to the right base has to happen here.
void *CEditorAccessible::interface_cast(QAccessible::InterfaceType nType)
{
    if (nType == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (nType == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(nType);
}

QAccessible::State CEditorAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    st.multiLine = true;
    if (View()->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

void CEditorAccessible::selection(int nSelectionIndex, int *pnStart, int *pnEnd) const
{
    *pnStart = *pnEnd = 0;
    const CEditorView *pView = View();
    const long nStart = pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long nEnd = pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    // The control replies with an ordered pair, whichever end the caret is on. Equal ends mean no
    // selection, and then both results stay 0, in line with selectionCount.
    if (nSelectionIndex == 0 && nStart != nEnd) {
        *pnStart = pView->PositionToOffset(nStart);
        *pnEnd = pView->PositionToOffset(nEnd);
    }
}

int CEditorAccessible::selectionCount() const
{
    return View()->hasSelectedText() ? 1 : 0;
}

// Only selection 0 exists, so adding one replaces the current selection.
void CEditorAccessible::addSelection(int nStart, int nEnd)
{
    setSelection(0, nStart, nEnd);
}

void CEditorAccessible::removeSelection(int nSelectionIndex)
{
    if (nSelectionIndex == 0) {
        const long nCaret = View()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        // Anchor and caret both go to the caret's position, which drops the selection and leaves
        // the caret in place.
        View()->SendScintilla(QsciScintillaBase::SCI_SETSEL, (unsigned long)nCaret, nCaret);
    }
}

void CEditorAccessible::setSelection(int nSelectionIndex, int nStart, int nEnd)
{
    // The first argument is the anchor and the second the caret, so the caret ends up at nEnd.
    if (nSelectionIndex == 0)
        View()->SendScintilla(QsciScintillaBase::SCI_SETSEL, View()->OffsetToPosition(nStart),
                              View()->OffsetToPosition(nEnd));
}

int CEditorAccessible::cursorPosition() const
{
    return View()->PositionToOffset(View()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void CEditorAccessible::setCursorPosition(int nPosition)
{
    // Going to a position also drops the selection and scrolls the caret into view.
    View()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, View()->OffsetToPosition(nPosition));
}

QString CEditorAccessible::text(int nStart, int nEnd) const
{
    return Range(View()->OffsetToPosition(nStart), View()->OffsetToPosition(nEnd), nullptr, nullptr);
}

// Takes byte positions and reports offsets. The offsets are written before the empty-range test,
// so they are set for an empty range too; either pointer may be null, as text() passes them.
QString CEditorAccessible::Range(long nStart, long nEnd, int *pnStart, int *pnEnd) const
{
    const CEditorView *pView = View();
    if (pnStart)
        *pnStart = pView->PositionToOffset(nStart);
    if (pnEnd)
        *pnEnd = pView->PositionToOffset(nEnd);
    if (nEnd <= nStart)
        return QString();
    // The pointer leads into the control's own buffer and holds only until the text changes, so
    // the bytes are copied into a QString at once.
    const char *p = reinterpret_cast<const char *>(
        pView->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nStart, nEnd - nStart));
    return QString::fromUtf8(p, nEnd - nStart);
}

// The bounds are half-open. Callers must use them only when the result is true, since some failing
// cases have already written to them.
bool CEditorAccessible::Bounds(long nPos, QAccessible::TextBoundaryType nType, long *pnStart, long *pnEnd) const
{
    const CEditorView *pView = View();
    const long nLength = pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    switch (nType) {
    case QAccessible::CharBoundary:
        if (nPos >= nLength)
            return false;
        *pnStart = nPos;
        *pnEnd = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, nPos);
        return true;
    // The last argument restricts the search to word characters. A position that touches no word
    // gives equal bounds, hence false.
    case QAccessible::WordBoundary:
        *pnStart = pView->SendScintilla(QsciScintillaBase::SCI_WORDSTARTPOSITION, nPos, 1L);
        *pnEnd = pView->SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION, nPos, 1L);
        return *pnStart < *pnEnd;
    case QAccessible::LineBoundary: {
        const long nLine = pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, nPos);
        *pnStart = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, nLine);
        // A line runs to the start of the next one, so its line end characters are included: in
        // "ab\ncd" position 1 gives 0 to 3. The last line runs to the end of the text.
        const long nNext = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, nLine + 1);
        *pnEnd = nNext < 0 ? nLength : nNext;
        return *pnStart < *pnEnd;
    }
    case QAccessible::NoBoundary:
        *pnStart = 0;
        *pnEnd = nLength;
        return true;
    default: // sentences and paragraphs mean little in source text
        return false;
    }
}

// Both offsets stay -1 unless a unit is found.
QString CEditorAccessible::textAtOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart,
                                        int *pnEnd) const
{
    *pnStart = *pnEnd = -1;
    long nStart = 0, nEnd = 0;
    if (!Bounds(View()->OffsetToPosition(nOffset), nType, &nStart, &nEnd))
        return QString();
    return Range(nStart, nEnd, pnStart, pnEnd);
}

QString CEditorAccessible::textBeforeOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart,
                                            int *pnEnd) const
{
    *pnStart = *pnEnd = -1;
    long nStart = 0, nEnd = 0;
    if (!Bounds(View()->OffsetToPosition(nOffset), nType, &nStart, &nEnd) || nStart == 0)
        return QString();
    const long nBefore = View()->SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, nStart);
    if (!Bounds(nBefore, nType, &nStart, &nEnd))
        return QString();
    return Range(nStart, nEnd, pnStart, pnEnd);
}

QString CEditorAccessible::textAfterOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart,
                                           int *pnEnd) const
{
    *pnStart = *pnEnd = -1;
    long nStart = 0, nEnd = 0;
    if (!Bounds(View()->OffsetToPosition(nOffset), nType, &nStart, &nEnd))
        return QString();
    if (nEnd >= View()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) || !Bounds(nEnd, nType, &nStart, &nEnd))
        return QString();
    return Range(nStart, nEnd, pnStart, pnEnd);
}

int CEditorAccessible::characterCount() const
{
    return View()->CharacterCount();
}

QRect CEditorAccessible::characterRect(int nOffset) const
{
    const CEditorView *pView = View();
    const long nPos = pView->OffsetToPosition(nOffset);
    const int x = int(pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nPos));
    const int y = int(pView->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, nPos));
    // The width is the distance to the next character. After a line end that one is on another
    // line, where the difference can be negative, so the width is held to at least 1.
    const long nNext = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, nPos);
    const int xNext = int(pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nNext));
    const long nLine = pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, nPos);
    const int nHeight = int(pView->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, nLine));
    QRect rc(x, y, qMax(1, xNext - x), nHeight);
    // The control's points are relative to the viewport, while accessibility clients expect screen
    // coordinates.
    rc.moveTo(pView->viewport()->mapToGlobal(rc.topLeft()));
    return rc;
}

int CEditorAccessible::offsetAtPoint(const QPoint &pt) const
{
    const CEditorView *pView = View();
    const QPoint ptView = pView->viewport()->mapFromGlobal(pt);
    // The "close" form of the message replies -1 when no character is near the point, and that is
    // passed on as -1.
    const long nPos = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, (unsigned long)ptView.x(),
                                           long(ptView.y()));
    return nPos < 0 ? -1 : pView->PositionToOffset(nPos);
}

void CEditorAccessible::scrollToSubstring(int nStart, int nEnd)
{
    // The second argument is the end that takes priority when the range does not fit the window,
    // so the start is passed there.
    View()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, View()->OffsetToPosition(nEnd),
                          View()->OffsetToPosition(nStart));
}

// No text attributes are reported; the range covers just the one character asked about.
QString CEditorAccessible::attributes(int nOffset, int *pnStart, int *pnEnd) const
{
    *pnStart = nOffset;
    *pnEnd = nOffset + 1;
    return QString();
}

void CEditorAccessible::deleteText(int nStart, int nEnd)
{
    replaceText(nStart, nEnd, QString());
}

void CEditorAccessible::insertText(int nOffset, const QString &strText)
{
    // An empty range turns the replacement into a plain insertion.
    replaceText(nOffset, nOffset, strText);
}

void CEditorAccessible::replaceText(int nStart, int nEnd, const QString &strText)
{
    CEditorView *pView = View();
    // Replacing works on the selection, so the range is selected first and the user's previous
    // selection is lost. The text goes in as UTF-8, the encoding in which Range reads it back.
    pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, pView->OffsetToPosition(nStart), pView->OffsetToPosition(nEnd));
    pView->ReplaceSel(strText.toUtf8());
}
