#pragma once
// A view larger than its window: scroll bars where the total size exceeds the client area, 32-bit
// positions, and OnPrepareDC moving the viewport origin to the scroll position.
#include "CView.h"

class CLASSLIB_API CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    virtual ~CScrollView();

    static const SIZE sizeDefault;

    // Page and line sizes default to a tenth and a hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CPoint GetScrollPosition() const;   // logical units
    CPoint GetDeviceScrollPosition() const;
    CSize GetTotalSize() const;
    void ScrollToPosition(POINT pt);    // logical units
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;

    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    // nScrollCode: LOBYTE horizontal, HIBYTE vertical SB_ code (0xFF: none); nPos the thumb position.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    int m_nMapMode;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;

protected:
    // Shows the bars the total needs and sets their ranges and pages.
    void UpdateBars();
    void ScrollToDevicePosition(POINT ptDev);
    // The new position for a scroll code on one bar.
    int NewPosition(int nBar, UINT nCode, UINT nPos, int nPage, int nLine);
    // The full thumb position of a scroll message.
    UINT ThumbPosition(int nBar, UINT nSBCode, UINT nPos) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInsideUpdate;
};
