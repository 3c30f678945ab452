// The view's whole text replaced by a file's bytes read again.
#include "editor/ui/EditorView.h"

// Any line end other than CR LF or a lone CR selects Unix mode. The text itself is not converted.
void CEditorView::AdoptLineEnd()
{
    const QByteArray eol = LineEnd();
    setEolMode(eol == "\r\n" ? EolWindows : eol == "\r" ? EolMac : EolUnix);
}

void CEditorView::ReplaceAllBytes(const QByteArray &data)
{
    const long nCaretLine = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long nFirstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    RunEdit({EditRequestReplaceSel}, [this, &data]() {
        SendScintilla(SCI_SETSEL, 0L, SendScintilla(SCI_GETLENGTH));
        ReplaceSelBytes(data);
    });
    AdoptLineEnd();
    const long nLine = qMin(nCaretLine, SendScintilla(SCI_GETLINECOUNT) - 1);
    SendScintilla(SCI_GOTOLINE, nLine);
    // Comes after SCI_GOTOLINE, which may scroll the view itself.
    SendScintilla(SCI_SETFIRSTVISIBLELINE, nFirstLine);
}
