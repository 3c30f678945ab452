#pragma once
// The plain-text view: the edit control without colouring.
#include "editor/ui/EditorView.h"

class CPlainTextView : public CEditorView
{
    Q_OBJECT
public:
    explicit CPlainTextView(QWidget *pParent = nullptr);
    void OnInitialUpdate() override;
    QFont GetEditorFont();
    QMenu *CreateContextMenu() override;

private:
    bool m_bFontSet = false;
};
