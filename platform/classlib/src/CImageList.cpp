#include "CImageList.h"
#include "CDC.h"
#include "CGdiHandleMap.h"
#include "NullObjectCheck.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {
CGdiHandleMap<CImageList, HIMAGELIST>& Map()
{
    // Never destroyed: the idle clean-up may still run while the process shuts down.
    static auto* map = new CGdiHandleMap<CImageList, HIMAGELIST>(&CImageList::DeleteTempMap);
    return *map;
}
}

CImageList::CImageList() : m_hImageList(nullptr) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    return IsNullObject(this) ? nullptr : m_hImageList;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return Map().FromHandle(hImageList);
}

void PASCAL CImageList::DeleteTempMap()
{
    Map().DeleteTemp();
}

CImageList* CImageList::NewTemporary(HIMAGELIST hImageList)
{
    CImageList* list = new CImageList;
    list->m_hImageList = hImageList;
    return list;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (m_hImageList != nullptr)
        return FALSE;
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    if (m_hImageList != nullptr)
        return FALSE;
    LPCTSTR name = MAKEINTRESOURCE(nBitmapID);
    HINSTANCE hInst = AfxFindResourceHandle(name, RT_BITMAP);
    if (hInst == nullptr)
        return FALSE;
    return Attach(ImageList_LoadImageW(hInst, name, cx, nGrow, crMask, IMAGE_BITMAP, 0));
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr || m_hImageList != nullptr)
        return FALSE;
    m_hImageList = hImageList;
    Map().SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != nullptr)
        Map().RemovePermanent(hImageList, this);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    return ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                         static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                             static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    if (pDC == nullptr)
        return FALSE;
    return ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}
