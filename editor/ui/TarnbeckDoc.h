#pragma once
// The HTML editor document: a page or source file held as bytes.
#include "editor/ui/EditorDoc.h"

class CTarnbeckView;

class CTarnbeckDoc : public CEditorDoc
{
    Q_OBJECT
public:
    CTarnbeckDoc();
    CTarnbeckView *GetView() const;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString &strPath) override;
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;
};

// The document of the main window's active child when it is an HTML editor document.
CTarnbeckDoc *GetActiveHtmlDocument();
