#pragma once
// The plain-text document: text files held as bytes, without colouring.
#include "editor/ui/EditorDoc.h"

class CPlainTextDoc : public CEditorDoc
{
    Q_OBJECT
public:
    bool OnOpenDocument(const QString &strPath) override;
};
