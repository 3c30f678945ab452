#pragma once
// The plain-text view: the edit control without colouring. Its font defaults differ from the HTML
// view's (the desktop's default face), it keeps the focus in the font bar on Enter, and its context
// menu is menu 125.
#include "editor/ui/EditorView.h"

class CPlainTextView : public CEditorView
{
    Q_OBJECT
public:
    explicit CPlainTextView(QWidget *pParent = nullptr);
    void OnInitialUpdate() override;
    QFont GetEditorFont();

protected:
    QMenu *CreateContextMenu() override;

private:
    void SetupEditor();

    bool m_bFontSet = false;
};
