#pragma once
// Pictures of designs that are not open, fitted into a rectangle of the caller's device context (its own
// mapping kept) and centred there: the picture of a native file's header, or the objects of a pattern file.
#include "CDesignObject.h"

#include <windows.h>

class CPreviewPainter
{
public:
    CPreviewPainter(HDC hDC, const RECT& rcTarget) : m_hDC(hDC), m_rcTarget(rcTarget) {}

    // The header's picture (width, height, bottom-up rows of blue, green, red); false when it is damaged.
    bool Picture(const BYTE* pBytes, int nSize) const;
    // Stitches, or the outline of an object without stitches; pattern files carry no palette, so colour
    // indexes get colours of their own. False when there is nothing to draw.
    bool Objects(const ObjectList& objects) const;
    // A plain frame, for a file that cannot be shown.
    void Frame() const;

private:
    static COLORREF IndexColour(int nColorIndex);
    // Scale and offset that fit a width x height picture into the target, centred.
    bool Fit(double dWidth, double dHeight, double& dScale, double& dLeft, double& dTop) const;

    HDC m_hDC;
    RECT m_rcTarget;
};
