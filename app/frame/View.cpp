/*
 * Detaches a view from its document, if set, on destruction.
 */
#include "app/frame/View.h"
#include "app/frame/Document.h"

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}
