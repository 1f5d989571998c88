#pragma once
// An off-screen surface: a memory context that owns a filled bitmap until the caller takes it away.
#include "CBitmap.h"
#include "CDC.h"

class CLASSLIB_API CBitmapDC : public CDC
{
public:
    // A null reference paints in the screen's format.
    CBitmapDC(int cx, int cy, CDC* pRefDC, COLORREF crFill);
    ~CBitmapDC() override;
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;

    // The caller owns the returned bitmap; null once it has been taken.
    CBitmap* DetachBitmap();

private:
    CBitmap* m_pBitmap = nullptr;
    CBitmap* m_pOldBitmap = nullptr;
};
