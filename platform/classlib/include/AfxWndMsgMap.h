/*
 * Each thunk takes the handler as a template argument and assigns it to a member pointer of the
 * exact signature it expects, so a handler declared differently fails to compile. It then unpacks
 * wParam and lParam from the AFX_DISPATCH, calls the handler on the target cast to T, writes the
 * message's result to *d.pResult and returns TRUE to say the message was handled. AFX_WM_ENTRY
 * builds a map entry from a message and a thunk bound to ThisClass's member; each ON_WM_ macro
 * fixes both the message and the handler's name, so a class using ON_WM_SIZE must declare OnSize
 * with Size's signature.
 */
#pragma once
// Message-map entries for window messages, each calling its handler with the decoded arguments of
// the class library's handler signature. Included by CWnd.h.
class CScrollBar;

namespace AfxWndThunk
{
// Signed client or screen coordinates packed in lParam.
inline CPoint PointOf(LPARAM lParam)
{
    // The casts to short keep negative coordinates, which occur left of or above the primary
    // monitor: lParam 0xFFF6000A gives (10, -10), where HIWORD alone would give 65526.
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

// Scroll messages name the scroll bar control, which may be any control sending scroll codes
// (sliders, spins); handlers cast it back to the class they expect, as they always have.
inline CScrollBar* ScrollBarOf(LPARAM lParam)
{
    // The cast checks nothing: the pointer is whatever CWnd::FromHandle returns for lParam,
    // whatever class the control really is.
    return reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
}

// For messages without arguments (destroy, close, paint, colour change); the result is always 0.
template <class T, auto F>
BOOL Void(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)() = F;
    (static_cast<T*>(p)->*f)();
    *d.pResult = 0;
    return TRUE;
}
// Only -1 passes through, and it makes Windows abort the window's creation; any other return, 1
// say, becomes 0 and creation goes on.
template <class T, auto F>
BOOL Create(CCmdTarget* p, const AFX_DISPATCH& d)
{
    int (T::*f)(LPCREATESTRUCT) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(reinterpret_cast<LPCREATESTRUCT>(d.lParam)) == -1 ? -1 : 0;
    return TRUE;
}
// wParam is the SIZE_ type; the client width and height are unsigned, so no short cast here:
// lParam 0x01E00280 gives 640 by 480.
template <class T, auto F>
BOOL Size(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, int, int) = F;
    (static_cast<T*>(p)->*f)((UINT)d.wParam, LOWORD(d.lParam), HIWORD(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// The new client origin is signed, unlike Size's extent, so it is cast to short.
template <class T, auto F>
BOOL Move(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(int, int) = F;
    (static_cast<T*>(p)->*f)((short)LOWORD(d.lParam), (short)HIWORD(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// wParam is the id the timer was set with.
template <class T, auto F>
BOOL Timer(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT_PTR) = F;
    (static_cast<T*>(p)->*f)((UINT_PTR)d.wParam);
    *d.pResult = 0;
    return TRUE;
}
// A nonzero return tells Windows the background is already erased.
template <class T, auto F>
BOOL EraseBkgnd(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(CDC*) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(AfxDCFromHandle(reinterpret_cast<HDC>(d.wParam)));
    return TRUE;
}
// wParam is nonzero when the window is being enabled.
template <class T, auto F>
BOOL Enable(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(BOOL) = F;
    (static_cast<T*>(p)->*f)((BOOL)d.wParam);
    *d.pResult = 0;
    return TRUE;
}
// wParam is nonzero when showing; lParam is 0 for a ShowWindow call, else the SW_ status that
// caused it.
template <class T, auto F>
BOOL ShowWindow(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(BOOL, UINT) = F;
    (static_cast<T*>(p)->*f)((BOOL)d.wParam, (UINT)d.lParam);
    *d.pResult = 0;
    return TRUE;
}
// Serves both WINDOWPOSCHANGING and WINDOWPOSCHANGED; while changing, the handler may edit the
// structure to alter the move.
template <class T, auto F>
BOOL WindowPos(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(WINDOWPOS*) = F;
    (static_cast<T*>(p)->*f)(reinterpret_cast<WINDOWPOS*>(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// The handler edits the limits in place; Windows reads them back after the call.
template <class T, auto F>
BOOL GetMinMaxInfo(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(MINMAXINFO*) = F;
    (static_cast<T*>(p)->*f)(reinterpret_cast<MINMAXINFO*>(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// The low word of wParam is the WA_ state, the high word nonzero when the window is minimized;
// lParam is the other window of the switch and may be NULL.
template <class T, auto F>
BOOL Activate(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, CWnd*, BOOL) = F;
    (static_cast<T*>(p)->*f)(LOWORD(d.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)),
                             HIWORD(d.wParam) != 0);
    *d.pResult = 0;
    return TRUE;
}
// Entries use WM_CTLCOLOR; the WM_CTLCOLORxxx message gives the control kind (CTLCOLOR_xxx).
template <class T, auto F>
BOOL CtlColor(CCmdTarget* p, const AFX_DISPATCH& d)
{
    // The control kind is the message's distance from WM_CTLCOLORMSGBOX, since the WM_CTLCOLORxxx
    // messages follow the CTLCOLOR_ order: WM_CTLCOLOREDIT (0x0133) gives 1, CTLCOLOR_EDIT. The
    // returned brush becomes the result.
    HBRUSH (T::*f)(CDC*, CWnd*, UINT) = F;
    *d.pResult = reinterpret_cast<LRESULT>((static_cast<T*>(p)->*f)(
        AfxDCFromHandle(reinterpret_cast<HDC>(d.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)),
        d.nMessage - WM_CTLCOLORMSGBOX));
    return TRUE;
}
// The reflected form runs on the control itself, so the handler gets no control pointer; its
// member is named CtlColor, not OnCtlColor.
template <class T, auto F>
BOOL CtlColorReflect(CCmdTarget* p, const AFX_DISPATCH& d)
{
    HBRUSH (T::*f)(CDC*, UINT) = F;
    HBRUSH hBrush = (static_cast<T*>(p)->*f)(AfxDCFromHandle(reinterpret_cast<HDC>(d.wParam)),
                                             d.nMessage - WM_CTLCOLORMSGBOX);
    *d.pResult = reinterpret_cast<LRESULT>(hBrush);
    return hBrush != NULL;  // no brush: the parent decides the colours
}
// wParam is the top-level parent; lParam holds the hit-test code low and the mouse message high.
// The handler's MA_ code is the result.
template <class T, auto F>
BOOL MouseActivate(CCmdTarget* p, const AFX_DISPATCH& d)
{
    int (T::*f)(CWnd*, UINT, UINT) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)), LOWORD(d.lParam),
                                          HIWORD(d.lParam));
    return TRUE;
}
// Same arguments as MouseActivate; a TRUE result stops further cursor handling.
template <class T, auto F>
BOOL SetCursor(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(CWnd*, UINT, UINT) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)), LOWORD(d.lParam),
                                          HIWORD(d.lParam));
    return TRUE;
}
// One thunk for character and key messages: wParam is the character or virtual key, lParam's low
// word the repeat count and its high word the scan code and state flags.
template <class T, auto F>
BOOL Key(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, UINT, UINT) = F;
    (static_cast<T*>(p)->*f)((UINT)d.wParam, LOWORD(d.lParam), HIWORD(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// The handler's DLGC_ flags become the result.
template <class T, auto F>
BOOL GetDlgCode(CCmdTarget* p, const AFX_DISPATCH& d)
{
    UINT (T::*f)() = F;
    *d.pResult = (static_cast<T*>(p)->*f)();
    return TRUE;
}
// wParam holds the MK_ key flags and lParam client coordinates; for WM_NCMOUSEMOVE, Windows sends
// a hit-test code and screen coordinates in those places instead.
template <class T, auto F>
BOOL Mouse(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, CPoint) = F;
    (static_cast<T*>(p)->*f)((UINT)d.wParam, PointOf(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// The delta is signed, in multiples of WHEEL_DELTA: a high word of 0xFF88 gives -120, one notch
// toward the user. The point is in screen coordinates.
template <class T, auto F>
BOOL MouseWheel(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(UINT, short, CPoint) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(LOWORD(d.wParam), (short)HIWORD(d.wParam), PointOf(d.lParam));
    return TRUE;
}
// The low word of wParam is the SB_ code; the high word is the thumb position, meaningful only for
// SB_THUMBPOSITION and SB_THUMBTRACK and limited to 16 bits.
template <class T, auto F>
BOOL Scroll(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, UINT, CScrollBar*) = F;
    (static_cast<T*>(p)->*f)(LOWORD(d.wParam), HIWORD(d.wParam), ScrollBarOf(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// lParam's low word is the popup's index; its high word is nonzero for the window menu.
template <class T, auto F>
BOOL InitMenuPopup(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(CMenu*, UINT, BOOL) = F;
    (static_cast<T*>(p)->*f)(AfxMenuFromHandle(reinterpret_cast<HMENU>(d.wParam)), LOWORD(d.lParam),
                             HIWORD(d.lParam) != 0);
    *d.pResult = 0;
    return TRUE;
}
// A flags word of 0xFFFF with a NULL menu means the menu was closed.
template <class T, auto F>
BOOL MenuSelect(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, UINT, HMENU) = F;
    (static_cast<T*>(p)->*f)(LOWORD(d.wParam), HIWORD(d.wParam), reinterpret_cast<HMENU>(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// A menu asked for from the keyboard comes with lParam 0xFFFFFFFF, which PointOf turns into (-1,
// -1).
template <class T, auto F>
BOOL ContextMenu(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(CWnd*, CPoint) = F;
    (static_cast<T*>(p)->*f)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)), PointOf(d.lParam));
    *d.pResult = 0;
    return TRUE;
}
// wParam is the control id (0 for a menu); the result TRUE tells Windows the message was
// processed.
template <class T, auto F>
BOOL MeasureItem(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(int, LPMEASUREITEMSTRUCT) = F;
    (static_cast<T*>(p)->*f)((int)d.wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(d.lParam));
    *d.pResult = TRUE;
    return TRUE;
}
// Same result rule as MeasureItem.
template <class T, auto F>
BOOL DrawItem(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(int, LPDRAWITEMSTRUCT) = F;
    (static_cast<T*>(p)->*f)((int)d.wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(d.lParam));
    *d.pResult = TRUE;
    return TRUE;
}
// wParam is the window losing the focus (set) or taking it (kill), and may be NULL.
template <class T, auto F>
BOOL Focus(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(CWnd*) = F;
    (static_cast<T*>(p)->*f)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)));
    *d.pResult = 0;
    return TRUE;
}
// lParam: the window that takes the mouse, or none.
template <class T, auto F>
BOOL CaptureChanged(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(CWnd*) = F;
    (static_cast<T*>(p)->*f)(CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)));
    *d.pResult = 0;
    return TRUE;
}
// The thunk does not release the drop handle; that is left to the handler.
template <class T, auto F>
BOOL DropFiles(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(HDROP) = F;
    (static_cast<T*>(p)->*f)(reinterpret_cast<HDROP>(d.wParam));
    *d.pResult = 0;
    return TRUE;
}
}  // namespace AfxWndThunk

// member must be a member of ThisClass, so the macro only works where ThisClass names the class
// whose map is being built.
#define AFX_WM_ENTRY(msg, thunk, member) AFX_MAP_ENTRY(msg, 0, 0, 0, (&AfxWndThunk::thunk<ThisClass, &ThisClass::member>))

#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, Void, OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, Void, OnNcDestroy)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, Void, OnClose)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, Size, OnSize)
#define ON_WM_MOVE() AFX_WM_ENTRY(WM_MOVE, Move, OnMove)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, Timer, OnTimer)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, Void, OnPaint)
#define ON_WM_NCPAINT() AFX_WM_ENTRY(WM_NCPAINT, Void, OnNcPaint)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_SYSCOLORCHANGE() AFX_WM_ENTRY(WM_SYSCOLORCHANGE, Void, OnSysColorChange)
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, Enable, OnEnable)
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY(WM_SHOWWINDOW, ShowWindow, OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() AFX_WM_ENTRY(WM_WINDOWPOSCHANGING, WindowPos, OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() AFX_WM_ENTRY(WM_GETMINMAXINFO, GetMinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_CTLCOLOR() AFX_WM_ENTRY(WM_CTLCOLOR, CtlColor, OnCtlColor)
// Registered under the reflected message, so the control answers its own colour request before the
// parent does.
#define ON_WM_CTLCOLOR_REFLECT() AFX_WM_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
#define ON_WM_MOUSEACTIVATE() AFX_WM_ENTRY(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, Key, OnChar)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_WM_ENTRY(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM_ENTRY(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, GetDlgCode, OnGetDlgCode)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_ENTRY(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_NCMOUSEMOVE() AFX_WM_ENTRY(WM_NCMOUSEMOVE, Mouse, OnNcMouseMove)
#define ON_WM_MOUSEWHEEL() AFX_WM_ENTRY(WM_MOUSEWHEEL, MouseWheel, OnMouseWheel)
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_WM_ENTRY(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_INITMENUPOPUP() AFX_WM_ENTRY(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_WM_ENTRY(WM_MENUSELECT, MenuSelect, OnMenuSelect)
#define ON_WM_CONTEXTMENU() AFX_WM_ENTRY(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_MEASUREITEM() AFX_WM_ENTRY(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_DRAWITEM() AFX_WM_ENTRY(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_DROPFILES() AFX_WM_ENTRY(WM_DROPFILES, DropFiles, OnDropFiles)
#define ON_WM_CAPTURECHANGED() AFX_WM_ENTRY(WM_CAPTURECHANGED, CaptureChanged, OnCaptureChanged)
