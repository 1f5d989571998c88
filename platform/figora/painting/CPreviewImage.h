#pragma once
// The small picture of a design kept in the native file's header: its stitches in thread colours on white,
// fitted into a square of at most MAX_SIDE pixels.
#include "CDesign.h"

class CPreviewImage
{
public:
    enum { HEADER_BYTES = 8, MAX_SIDE = 200 };

    CPreviewImage(MYCDC& context, const CDesign& design);

    double DesignWidth() const { return m_dRight - m_dLeft; }
    double DesignHeight() const { return m_dBottom - m_dTop; }
    // Width and height as 32-bit integers, then bottom-up rows of blue, green, red; empty for an empty design.
    std::vector<BYTE> Bytes() const;
    // Checks a stored picture's size (and, given its bytes, its dimensions against that size).
    static bool IsValid(const BYTE* pBytes, int nSize);

private:
    void Measure(const CDesign& design);
    void Line(int x0, int y0, int x1, int y1, COLORREF crColor);
    void Plot(int x, int y, COLORREF crColor);

    double m_dLeft = 0.0, m_dTop = 0.0, m_dRight = 0.0, m_dBottom = 0.0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<BYTE> m_pixels;  // top-down rows
};
