#pragma once
// The outline that the clicks of an insert tool describe. A curve point (a click of the other mouse button)
// bends the outline: with arc mode 1 the outline passes smoothly through the curve points, with arc mode 2 a
// curve point between two points gives the circular arc through the three. Curved stretches are cubic Bezier
// pieces with the usual kind bytes (1 starts a piece after a straight stretch, 2 joins two pieces, 3 control).
#include "CPolyline.h"
#include "su_dPOINT.h"

#include <vector>

class CCurveOutline
{
public:
    enum { CURVE_CLICK = 1 };  // the flag byte of a curve point while the input runs
    enum ArcMode
    {
        ARC_SMOOTH = 1,
        ARC_CIRCULAR = 2
    };

    // The outline's points; the closing stretch from the last point back to the first counts with bClosed.
    // The flag bytes of the result are 0.
    static std::vector<su_dPOINT> Build(const std::vector<su_dPOINT>& clicks, bool bClosed, int nArcMode);

private:
    // A stretch of the outline from a point: straight, or a cubic piece with its two control points.
    struct Piece
    {
        DPoint start;
        bool bCurve = false;
        DPoint c1, c2;
    };

    static std::vector<Piece> Smooth(const std::vector<su_dPOINT>& clicks, bool bClosed);
    static std::vector<Piece> Circular(std::vector<su_dPOINT> clicks, bool bClosed);
    // Pieces of at most 90 degrees along the circle through a, m and b, from a through m (a point of the
    // outline) to b; false when the three points make no circle.
    static bool AppendArc(const DPoint& a, const DPoint& m, const DPoint& b, std::vector<Piece>& pieces);
    static std::vector<su_dPOINT> Emit(const std::vector<Piece>& pieces, const su_dPOINT* pEnd, bool bClosed);
};
