#pragma once
// Drag feedback drawn with R2_XORPEN into the context's device context: showing a new shape first draws the
// old one again, which takes it away, so the design underneath is never repainted during a drag. A repaint of
// the design covers what is shown; the painting calls draw it again (Restore) so that the screen and m_shown
// keep agreeing and the next Show or Hide takes away what is really there.
#include "CPolyline.h"
#include "MYCDC.h"

#include <windows.h>

#include <vector>

class CXorFeedback
{
public:
    // The pens of the document's set (MYCDC::pPen) used here.
    enum Pen
    {
        PEN_MOVE = 2,      // move and resize outline
        PEN_INPUT = 2,     // the input placed so far, as the new object's selected outline will show
        PEN_RUBBER = 3,    // rubber band and rubber line
        PEN_GUIDE = 10     // guide lines and the cross-hair
    };
    // What the shapes keep their place on when the view zooms or scrolls (both repaint the whole window).
    enum Anchor
    {
        ON_DESIGN,  // drag feedback and input: the logical shapes are drawn where the design now shows them
        ON_WINDOW   // the cross-hair and guide lines: the same client pixels
    };

    explicit CXorFeedback(Anchor anchor = ON_DESIGN) : m_anchor(anchor) {}

    // Replaces what is shown by the logical polylines, drawn with the pen.
    void Show(MYCDC& context, int nPen, const std::vector<std::vector<DPoint>>& shapes);
    void Hide(MYCDC& context);
    bool IsShown() const { return !m_shown.empty(); }
    // What is shown, drawn again over a repaint of the design (in the repaint's device context and clip).
    void Restore(MYCDC& context) const;

    // The four sides of a logical rectangle as one closed polyline.
    static std::vector<DPoint> Frame(double dLeft, double dTop, double dRight, double dBottom);

private:
    void Draw(MYCDC& context) const;
    void Map(const MYCDC& context) const;

    Anchor m_anchor;
    std::vector<std::vector<DPoint>> m_shapes;       // logical
    mutable std::vector<std::vector<POINT>> m_shown;  // client pixels as last drawn
    int m_nPen = PEN_RUBBER;
};
