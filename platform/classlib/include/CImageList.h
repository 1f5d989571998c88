#pragma once
// Owner of one image list: the destructor destroys the list it holds unless it was detached.
#include "ClassLibCore.h"
#include <commctrl.h>

template <class T, class H>
class CGdiHandleMap;
class CBitmap;
class CDC;

class CLASSLIB_API CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    HIMAGELIST m_hImageList;

    CImageList();
    virtual ~CImageList();

    operator HIMAGELIST() const { return m_hImageList; }
    // NULL also when called through a null pointer.
    HIMAGELIST GetSafeHandle() const;

    // The object attached to the list, else a temporary one released by DeleteTempMap (CWinApp::OnIdle).
    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    static void PASCAL DeleteTempMap();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Images of width cx cut from a bitmap resource (the program's first, then the layer's).
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    // Takes ownership; FALSE for a null handle or when this object already holds a list.
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();

    // Each returns the index of the first new image, or -1.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
    {
        return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
    }

private:
    friend class CGdiHandleMap<CImageList, HIMAGELIST>;
    static CImageList* NewTemporary(HIMAGELIST hImageList);
    void ReleaseTemporary() { m_hImageList = nullptr; }
};
