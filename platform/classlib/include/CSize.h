/*
 * A width and height pair. CSize derives from the SIZE struct, so it passes straight to any API
 * that takes a SIZE, and each operator works on cx and cy separately.
 */
#pragma once
#include "ClassLibApi.h"

// An extent (cx, cy) usable wherever a SIZE is.
class CSize : public tagSIZE
{
public:
    CSize() { cx = cy = 0; }
    CSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    CSize(SIZE initSize) { cx = initSize.cx; cy = initSize.cy; }
    // The point's x becomes cx and its y becomes cy, so a POINT of (3, 4) gives a CSize of (3, 4).
    CSize(POINT initPt) { cx = initPt.x; cy = initPt.y; }

    BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    BOOL operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
    void SetSize(int CX, int CY) { cx = CX; cy = CY; }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};
