#pragma once
// A view shows a document inside a child frame. Views are widgets that also implement CView.
#include "frame/CmdTarget.h"

class CDocument;
class QWidget;

class CView : public CCmdTarget
{
public:
    ~CView() override;
    CDocument *GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument *pDoc) { m_pDocument = pDoc; }
    virtual QWidget *GetWidget() = 0;
    // Called once after the document has been opened or created, before the frame shows.
    virtual void OnInitialUpdate() {}

private:
    CDocument *m_pDocument = nullptr;
};
