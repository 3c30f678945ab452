#pragma once
// The project file's text, shown and editable as bytes in a fixed-pitch face (Courier New, 10
// points) with a left margin of 18 pixels and a right one of 4.
#include "editor/ui/EditorView.h"

class CProjectView : public CEditorView
{
    Q_OBJECT
public:
    explicit CProjectView(QWidget *pParent = nullptr);
};
