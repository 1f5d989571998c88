#pragma once
// The design window.
#include "ClassLib.h"

class CTessaloomDoc;

class CTessaloomView : public CView
{
    DECLARE_DYNCREATE(CTessaloomView)
public:
    CTessaloomView();
    virtual ~CTessaloomView();

    CTessaloomDoc* GetDocument() const;
    virtual void OnDraw(CDC* pDC);
};
