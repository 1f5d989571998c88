#pragma once
// The small tool window a floating control bar lives in: captioned with the bar's title, kept on a
// screen, closing hides the bar, a double-click on the caption docks the bar again.
#include "CWnd.h"

class CControlBar;
class CFrameWnd;

class CLASSLIB_API CMiniDockFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();
    virtual ~CMiniDockFrameWnd();

    // A hidden window owned by pDockSite's top-level window, deleted with its window.
    BOOL Create(CFrameWnd* pDockSite, CControlBar* pBar);
    // Sizes the window around the bar and puts its client's corner at ptScreen, moved as far as
    // needed to lie within the work area of the nearest monitor.
    void PlaceBar(CPoint ptScreen);
    CControlBar* GetBar() const { return m_pBar; }
    // The bar has left for a dock bar: hides this window and destroys it at the next message.
    void DetachBar();

protected:
    virtual void PostNcDestroy();
    afx_msg void OnClose();
    afx_msg LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CFrameWnd* m_pDockSite;
    CControlBar* m_pBar;
};
