/*
 * Wraps a standalone scroll bar control. Every position and range call passes SB_CTL to the
 * window's scroll functions, which addresses the control itself rather than a window's standard
 * bars.
 */
#include "ClassLibWin.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

CScrollBar::CScrollBar()
{
}

CScrollBar::~CScrollBar()
{
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"SCROLLBAR", NULL, dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::GetScrollPos() const
{
    return CWnd::GetScrollPos(SB_CTL);
}

int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw)
{
    return CWnd::SetScrollPos(SB_CTL, nPos, bRedraw);
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    CWnd::GetScrollRange(SB_CTL, lpMinPos, lpMaxPos);
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw)
{
    CWnd::SetScrollRange(SB_CTL, nMinPos, nMaxPos, bRedraw);
}
