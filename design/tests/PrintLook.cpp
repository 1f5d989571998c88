/*
 * Takes one snapshot of what a print job changes on screen, for comparing before, during and after
 * the job: the frame's bars, the rulers, the design window's frame and the engine's printing flag.
 */
#include "PrintLook.h"

#include "CChildFrame.h"
#include "CTopToolbar.h"
#include "MYCDC.h"
#include "resource.h"

namespace
{
bool Shown(CWnd& wnd)
{
    return wnd.GetSafeHwnd() != nullptr && (wnd.GetStyle() & WS_VISIBLE) != 0;
}
}  // namespace

PrintLook PrintLook::Of(CMainFrame& frame, CTessaloomView& view)
{
    CChildFrame* pChild = dynamic_cast<CChildFrame*>(view.GetParentFrame());
    PrintLook look;
    look.bStandardBar = Shown(*frame.GetToolBar(IDR_BAR_STANDARD));
    look.bStatusBar = Shown(frame.GetStatusBar());
    look.bPropertyBar = Shown(frame.GetTopToolbar());
    look.bColorBar = Shown(frame.GetColorBar());
    look.bRulers = Shown(pChild->GetHorizontalRuler()) || Shown(pChild->GetVerticalRuler());
    BOOL bClientMaximised = FALSE;
    const HWND hActive = HWND(pChild->GetParent()->SendMessage(WM_MDIGETACTIVE, 0, LPARAM(&bClientMaximised)));
    // Counts as maximised only when the window is zoomed, is the MDI client's active child, and
    // the client reports its active child maximised through WM_MDIGETACTIVE.
    look.bChildMaximised = pChild->IsZoomed() && hActive == pChild->m_hWnd && bClientMaximised;
    pChild->GetWindowRect(&look.rcChild);
    pChild->GetParent()->ScreenToClient(&look.rcChild);
    look.bPrinting = view.EngineContext()->bPrinting;
    return look;
}
