#include "editor/ui/PlainTextView.h"
#include "base/ProfileStore.h"
#include "frame/MenuResources.h"
#include "editor/ui/EditorFont.h"

CPlainTextView::CPlainTextView(QWidget *pParent) : CEditorView(pParent)
{
    SetupEditor();
}

void CPlainTextView::SetupEditor()
{
    // Tab stops, default format, event mask, then word wrap off.
    UpdateTabWidth();
    SetEditorFont(EditorFont::MakeFont(GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace")),
                                       EditorFont::StoredSizeCapped(200)));
    SetEventMask();
    setWrapMode(QsciScintilla::WrapNone);
}

void CPlainTextView::OnInitialUpdate()
{
    // The base step has nothing to do; the print margins are set with the view; then the display font.
    GetEditorFont();
}

QFont CPlainTextView::GetEditorFont()
{
    if (!m_bFontSet) {
        SetEditorFont(EditorFont::MakeFont(GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace")),
                                           GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 180)));
        m_bFontSet = true;
    }
    return m_fontEditor;
}

QMenu *CPlainTextView::CreateContextMenu()
{
    return MenuResources::BuildPopup(MenuResources::PlainTextContextMenu);
}
