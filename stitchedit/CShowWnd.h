#pragma once
// The progress strip of the slow-show bar: the design's colour blocks as segments side by side, and a
// marker at the stitch the sewing simulation has reached.
#include "ClassLib.h"
#include "SLOW_COLOR.h"
#include "VIEW_DATA.h"

class CShowWnd : public CWnd
{
    DECLARE_DYNAMIC(CShowWnd)
public:
    CShowWnd();
    virtual ~CShowWnd();

    // Segments as wide as each block's share of the strip, at least one pixel, from x = 3 on.
    void SetColorList(const CList<SLOW_COLOR>& colors);
    // Clamped to the strip (left + 2 .. right - 8): the marker's caps are erased at the old place and the strip
    // is drawn again with the marker at the new one.
    void SetMarkerPos(int x);
    int GetMarkerPos() const { return m_nMarker; }
    // -1 at or left of the strip's left end, 1 at or right of its right end, else 0.
    int GetMarkerEnd() const;
    const CList<VIEW_DATA>& GetSegments() const { return m_segments; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static CRect FrameRect(const CRect& rectClient);
    // The frame, and the empty strip or the segments and the marker.
    void PaintStrip(CDC& dc, const CRect& rectClient);
    void DrawMarker(CDC& dc, const CRect& rectClient) const;
    // The marker's two caps, which lie outside the frame.
    void DrawCaps(CDC& dc, const CRect& rectClient, COLORREF crColor) const;

    int m_nMarker;   // left edge of the marker, client pixels
    int m_nWidth;    // inner width of the strip
    CList<VIEW_DATA> m_segments;
};
