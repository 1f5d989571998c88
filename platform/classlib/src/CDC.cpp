/*
 * Wraps a GDI device-context handle in a CDC, with a shared map tying each HDC to one object.
 * Attach makes an object the permanent owner of a handle and Detach removes that link. DeleteDC
 * detaches and then deletes the handle, and the destructor calls it. FromHandle returns the
 * permanent object or a temporary one made by NewTemporary, which DeleteTempMap frees. Create
 * methods refuse when a handle is already held. The other methods pass through to GDI, returning
 * earlier values, and the size conversions scale by the window and viewport extents.
 */
#include "CDC.h"
#include "CGdiHandleMap.h"
#include "NullObjectCheck.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {
CGdiHandleMap<CDC, HDC>& Map()
{
    // Never destroyed: the idle clean-up may still run while the process shuts down.
    static auto* map = new CGdiHandleMap<CDC, HDC>(&CDC::DeleteTempMap);
    // Passing DeleteTempMap lets the map free its temporary objects.
    return *map;
}

// The extent ratio of one axis, as lengths: signs of the extents do not flip a size.
int ScaleLength(int value, int numerator, int denominator)
{
    // Example: value 10, numerator -2, denominator 4 gives 5; a zero denominator returns the value
    // unchanged.
    return denominator == 0 ? value : ::MulDiv(value, abs(numerator), abs(denominator));
}
}

CDC::CDC() : m_hDC(nullptr), m_bPrinting(FALSE) {}

CDC::~CDC()
{
    DeleteDC();
}

HDC CDC::GetSafeHdc() const
{
    // A pointer that IsNullObject rejects yields nullptr without reading m_hDC.
    return IsNullObject(this) ? nullptr : m_hDC;
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    return Map().FromHandle(hDC);
}

void PASCAL CDC::DeleteTempMap()
{
    Map().DeleteTemp();
}

CDC* CDC::NewTemporary(HDC hDC)
{
    CDC* dc = new CDC;
    dc->m_hDC = hDC;
    return dc;
}

BOOL CDC::Attach(HDC hDC)
{
    // A null handle is refused, and an object that already holds a handle is never rebound.
    if (hDC == nullptr || m_hDC != nullptr)
        return FALSE;
    m_hDC = hDC;
    Map().SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != nullptr)
        Map().RemovePermanent(hDC, this);
    m_hDC = nullptr;
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC != nullptr)
        return FALSE;
    // A source without a handle gives a memory DC compatible with the screen.
    HDC hDC = ::CreateCompatibleDC(pDC->GetSafeHdc());
    return hDC != nullptr && Attach(hDC);
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    if (m_hDC != nullptr)
        return FALSE;
    HDC hDC = ::CreateDCW(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODEW*>(lpInitData));
    return hDC != nullptr && Attach(hDC);
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    // Detach comes first, so the map stops pointing at this object before the handle is deleted.
    return ::DeleteDC(Detach());
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (pObject == nullptr || m_hDC == nullptr)
        return nullptr;
    // Returns the wrapper of the object that was selected before, which may be a temporary one.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hStock = ::GetStockObject(nIndex);
    if (hStock == nullptr || m_hDC == nullptr)
        return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, hStock));
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old = {};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    POINT point = {};
    ::GetViewportOrgEx(m_hDC, &point);
    return point;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return old;
}

CPoint CDC::GetWindowOrg() const
{
    POINT point = {};
    ::GetWindowOrgEx(m_hDC, &point);
    return point;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return old;
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {};
    ::GetViewportExtEx(m_hDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return old;
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {};
    ::GetWindowExtEx(m_hDC, &size);
    return size;
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    CSize window = GetWindowExt();
    CSize viewport = GetViewportExt();
    // Device to logical scales by window over viewport: with window 1000 and viewport 100, 5
    // device units become 50 logical units.
    lpSize->cx = ScaleLength(lpSize->cx, window.cx, viewport.cx);
    lpSize->cy = ScaleLength(lpSize->cy, window.cy, viewport.cy);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    CSize window = GetWindowExt();
    CSize viewport = GetViewportExt();
    lpSize->cx = ScaleLength(lpSize->cx, viewport.cx, window.cx);
    lpSize->cy = ScaleLength(lpSize->cy, viewport.cy, window.cy);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {};
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // ETO_OPAQUE with no text fills the rectangle with the background colour, and the old colour
    // is then restored.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The top and left lines are one pixel short, so the right column and bottom row take the
    // top-right and bottom-left corners; with cx 4 the top line covers 3 pixels and the right
    // column 4.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(static_cast<LPCTSTR>(str), str.GetLength(), lpRect, nFormat);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, static_cast<LPCTSTR>(str), str.GetLength());
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(static_cast<LPCTSTR>(str), str.GetLength());
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth, nSrcHeight,
                        dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    if (pSrcDC == nullptr)
        return FALSE;
    // The null check above allows m_hDC to be read directly.
    return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->m_hDC, xSrc, ySrc, nSrcWidth,
                            nSrcHeight, clrTransparent);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFOW info = {};
    // GDI requires cbSize; the other fields stay zero.
    info.cbSize = sizeof(info);
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}
