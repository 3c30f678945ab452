/*
 * Has a dying view removed from the document it shows, if any.
 */
#include "frame/View.h"
#include "frame/Document.h"

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}
