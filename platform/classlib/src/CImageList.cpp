#include "CImageList.h"
#include "CDC.h"
#include "CGdiHandleMap.h"
#include "NullObjectCheck.h"

#include <vector>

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

namespace
{
// Pixels of the mask colour become black in the picture and set (background) in the monochrome mask.
BOOL CutOutMask(DWORD* pixels, int cx, int cy, COLORREF crMask, CBitmap& mask)
{
    const DWORD dwMask = crMask == CLR_DEFAULT
                             ? pixels[0] & 0xFFFFFF
                             : (GetRValue(crMask) << 16) | (GetGValue(crMask) << 8) | GetBValue(crMask);
    const int nStride = (cx + 15) / 16 * 2;  // a monochrome bitmap's rows are whole words
    std::vector<BYTE> bits(static_cast<size_t>(nStride) * cy, 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
        {
            DWORD& dwPixel = pixels[static_cast<size_t>(y) * cx + x];
            if ((dwPixel & 0xFFFFFF) != dwMask)
                continue;
            dwPixel = 0;
            bits[static_cast<size_t>(y) * nStride + x / 8] |= BYTE(0x80 >> (x % 8));
        }
    return mask.CreateBitmap(cx, cy, 1, 1, bits.data());
}
}  // namespace

// The mask is made here from the pixels, and the caller's bitmap is left as it is. ImageList_AddMasked makes it by
// blits through new device contexts (and blackens the caller's bitmap): the toolbars' strips took a twentieth of
// the program's start-up so under Wine.
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    const HBITMAP hImage = static_cast<HBITMAP>(pbmImage->GetSafeHandle());
    BITMAP info = {};
    if (hImage == nullptr || ::GetObjectW(hImage, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
        return -1;
    CBitmap picture, mask;
    DWORD* pixels = nullptr;
    if (!picture.CreateSection32(info.bmWidth, info.bmHeight, &pixels, hImage) ||
        !CutOutMask(pixels, info.bmWidth, info.bmHeight, crMask, mask))
        return -1;
    return Add(&picture, &mask);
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
