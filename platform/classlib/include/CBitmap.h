#pragma once
#include "CGdiObject.h"

class CDC;

class CLASSLIB_API CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap();

    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap)
    {
        return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
    }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    // From the program's resources first, then the layer's.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // A 32-bit section, top row first: image lists take one over at a third of the cost of a screen bitmap.
    // ppPixels (optional) gets its pixels; hSource (optional) gives them, and must be as large.
    BOOL CreateSection32(int nWidth, int nHeight, DWORD** ppPixels = nullptr, HBITMAP hSource = nullptr);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
};
