#pragma once
// The view's memory bitmap, kept from one paint to the next while the view keeps its size: a paint writes over
// the last one's pixels, where a new bitmap would be allocated and its memory touched afresh each time (on some
// machines that alone costs more than the painting). The stitches' device points of a paint are kept likewise.
#include "CPixelCanvas.h"

#include <memory>
#include <vector>

class CViewSurface
{
public:
    // A bitmap of the size for the target: the kept one, or a new one when the size changed; null when none can
    // be made.
    CPixelCanvas* For(HDC hTarget, int nWidth, int nHeight);
    std::vector<POINT>& DevicePoints() { return m_devicePoints; }

private:
    std::unique_ptr<CPixelCanvas> m_canvas;
    std::vector<POINT> m_devicePoints;
};
