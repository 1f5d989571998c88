#pragma once
// A popup dialog or sheet that its own initialisation left where it was opens centred over its owner, as the
// standard framework does; children, and popups that their code placed, stay where they are.
#include "ClassLibWin.h"

class CPopupCentring
{
public:
    // Taken just before the window's initialisation.
    explicit CPopupCentring(CWnd& wnd) : m_wnd(wnd), m_dwStyle(wnd.GetStyle()) { wnd.GetWindowRect(&m_rcBefore); }
    CPopupCentring(const CPopupCentring&) = delete;
    CPopupCentring& operator=(const CPopupCentring&) = delete;

    // Just after it.
    void Apply() const
    {
        if (((m_dwStyle | m_wnd.GetStyle()) & (WS_CHILD | WS_VISIBLE)) != 0)
            return;
        CRect rcAfter;
        m_wnd.GetWindowRect(&rcAfter);
        if (rcAfter.left == m_rcBefore.left && rcAfter.top == m_rcBefore.top)
            m_wnd.CenterWindow();
    }

private:
    CWnd& m_wnd;
    DWORD m_dwStyle;
    CRect m_rcBefore;
};
