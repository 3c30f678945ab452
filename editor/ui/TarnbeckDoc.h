#pragma once
// The HTML editor's document: a page or source file held as bytes. It decides whether the file it
// opens is coloured and hands that verdict to each of its views.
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

protected:
    void OnViewAdded(CView *pView) override;

private:
    // Decides the colouring verdict for a path and gives it to every view.
    void SetColoringLimitFor(const QString &strPath);

    int m_nColoringLimit = -1;
};
