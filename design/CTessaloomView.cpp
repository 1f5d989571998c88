#include "CTessaloomView.h"

#include "CTessaloomDoc.h"

IMPLEMENT_DYNCREATE(CTessaloomView, CView)

CTessaloomView::CTessaloomView() = default;

CTessaloomView::~CTessaloomView() = default;

CTessaloomDoc* CTessaloomView::GetDocument() const
{
    return static_cast<CTessaloomDoc*>(m_pDocument);
}

void CTessaloomView::OnDraw(CDC*)
{
}
