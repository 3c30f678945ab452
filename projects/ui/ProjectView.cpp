/*
 * Sets up the editor widget once, in its constructor: font first, then tab width, event mask, no
 * wrapping and margins.
 */
#include "projects/ui/ProjectView.h"

CProjectView::CProjectView(QWidget *pParent) : CEditorView(pParent)
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    SetEditorFont(font);
    UpdateTabWidth();
    SetEventMask();
    setWrapMode(QsciScintilla::WrapNone);
    SendScintilla(SCI_SETMARGINLEFT, 0, 18);
    SendScintilla(SCI_SETMARGINRIGHT, 0, 4);
}
