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

    // Files from this size on open under the busy cursor; a line from this length on takes its
    // layout long enough that the open shows its progress before laying it out.
    static constexpr qint64 kBusyFileSize = 2 * 1024 * 1024;
    static constexpr long kLongLayoutLine = 4 * 1024 * 1024;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString &strPath) override;
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;
    // Decides the colouring verdict for a path and gives it to every view, present and future.
    void SetColoringLimitFor(const QString &strPath);

protected:
    void OnViewAdded(CView *pView) override;

private:
    int m_nColoringLimit = -1;
};
