#include "editor/ui/PlainTextView.h"
#include "app/core/ProfileStore.h"
#include "editor/ui/EditorFont.h"

CPlainTextView::CPlainTextView(QWidget *pParent) : CEditorView(pParent)
{
    SetEditorFont(EditorFont::MakeFont(GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace")),
                                       EditorFont::StoredSizeCapped(200)));
    setWrapMode(QsciScintilla::WrapNone);
}

void CPlainTextView::OnInitialUpdate()
{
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
    return nullptr;
}
