/*
 * Opens a popup window and sets the context's display switches, colours and palette to a fixed
 * look. Each WM_PAINT is painted through DrawObjs. Picture moves the view and saves the window as
 * a screenshot.
 */
#include "PaintedView.h"

#include "Screenshots.h"

PaintedView::PaintedView(MYCDC& context, int nSide) : m_context(context)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"FigoraPaintedView";
    ::RegisterClassW(&wc);
    // AdjustWindowRect grows the rectangle by the border, so the client area rather than the whole
    // window is nSide square.
    RECT rect = {0, 0, nSide, nSide};
    ::AdjustWindowRect(&rect, WS_POPUP | WS_BORDER, FALSE);
    // Messages sent during creation arrive before the view pointer is stored, so Proc finds none
    // and passes them to DefWindowProc.
    m_hWnd = ::CreateWindowW(wc.lpszClassName, L"", WS_POPUP | WS_BORDER, 0, 0, rect.right - rect.left,
                             rect.bottom - rect.top, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    for (int i = 0; i < 9; ++i)
        context.DisplaySwitch(i) = i == 1 || i == 2 || i == 3 || i == 4 ? 1 : 0;  // points, links, stitches, outlines
    context.crColor[0] = RGB(255, 255, 255);
    context.crColor[1] = RGB(160, 160, 160);
    m_palette.AddTail(COLOR_SELPAL{0, 20, 40, 160, 0.4, 0, 0});
    context.pSelPalList = &m_palette;
}

PaintedView::~PaintedView()
{
    // The context points at this object's palette, so the pointer is cleared before the palette
    // goes.
    m_context.pSelPalList = nullptr;
    ::DestroyWindow(m_hWnd);
}

void PaintedView::Picture(double left, double top, double dZoom, const std::wstring& strName)
{
    m_context.ptOrigin.x = left;
    m_context.ptOrigin.y = top;
    m_context.dZoom = dZoom;
    SaveScreenshot(m_hWnd, strName.c_str());
}

LRESULT CALLBACK PaintedView::Proc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    auto* pView = reinterpret_cast<PaintedView*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // Reporting the background as erased leaves all painting to DrawObjs.
    if (nMessage == WM_ERASEBKGND)
        return 1;
    if (nMessage != WM_PAINT || pView == nullptr)
        return ::DefWindowProcW(hWnd, nMessage, wParam, lParam);
    PAINTSTRUCT paint;
    CDC dc;
    dc.Attach(::BeginPaint(hWnd, &paint));
    pView->m_context.pDC = &dc;
    ::GetClientRect(hWnd, &pView->m_context.rcClient);
    DrawObjs(&pView->m_context);
    pView->m_context.pDC = nullptr;
    // Detaching before EndPaint keeps the CDC from owning the paint DC, which EndPaint releases.
    dc.Detach();
    ::EndPaint(hWnd, &paint);
    return 0;
}
