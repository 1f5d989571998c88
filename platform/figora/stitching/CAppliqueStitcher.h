#pragma once
// Applique: a positioning run on the outline moved out by the positioning offset, the frame-out after it (a
// stop, a colour change or nothing), the tack-down stitch (a run on the outline moved by its offset, an E-stitch
// whose spikes reach from its width x outer outside to its width x inner inside, or a zigzag between the same
// lines sewn count times back and forth), its own frame-out, and the cover stitch by the object's code: satin
// between the outline moved in by the cover width x inward and out by the width x outward, or an E-stitch of that
// width. Each stop or colour change moves the frame out by (X, Y): a jump there and back. The method says how
// the fabric is cut: pre-cut (0) pieces are placed on the positioning run; trimmed in place (1) the fabric is
// cut on the machine after it is tacked down, so the stage before the cover (the tack-down, or the positioning
// run without one) always ends in a stop, whatever its frame-out (a colour change there stays). The moves
// between the stages follow the object's inside link.
#include "CPolyline.h"
#include "LINK_LINE_PARA.h"
#include "STITCH_PT.h"

class CAppliqueStitcher
{
public:
    enum FrameOut { FRAME_STOP = 0, FRAME_COLOUR = 1, FRAME_NONE = 2 };
    enum TackDown { TACK_NONE = 0, TACK_RUN = 1, TACK_ECHAR = 2, TACK_ZIGZAG = 3 };
    enum Method { METHOD_PRE_CUT = 0, METHOD_TRIM_IN_PLACE = 1 };

    // Lengths in logical units, ratios as fractions.
    struct Setup
    {
        int nMethod = METHOD_PRE_CUT;
        double dPlaceLength = 25.0;
        double dPlaceOffset = 0.0;
        int nPlaceFrameOut = FRAME_STOP;
        int nTackDown = TACK_NONE;
        double dRunLength = 15.0;
        double dRunOffset = 0.0;
        double dESpacing = 30.0;
        int nECount = 1;
        double dEWidth = 30.0;
        double dEInner = 0.7;
        double dEOuter = 0.3;
        double dZSpacing = 30.0;
        int nZCount = 1;
        double dZWidth = 30.0;
        double dZInner = 0.7;
        double dZOuter = 0.3;
        int nTackFrameOut = FRAME_STOP;
        bool bCoverSatin = true;  // else an E-stitch
        double dCoverWidth = 40.0;
        double dCoverInward = 0.7;
        double dCoverOutward = 0.3;
        double dCoverSpacing = 4.0;   // the satin spacing, or the E-stitch's
        int nCoverECount = 1;
        double dFrameX = 0.0;
        double dFrameY = 3.0;
        int nColor = 0;  // the object's own colour, for a colour change
    };

    static std::vector<STITCH_PT> Stitch(const CPolyline& outline, const Setup& setup, const LINK_LINE_PARA& inside);

private:
    class CBuilder;
    // The outline moved out by dDistance, running so that its left side is inside.
    static CPolyline Moved(const CPolyline& outline, double dDistance);
    // A zigzag between two lines across the outline: needle points alternately on each, every spacing.
    static std::vector<DPoint> Zigzag(const CPolyline& outline, double dWidth, double dInner, double dOuter,
                                      double dSpacing);
    static std::vector<DPoint> Spikes(const CPolyline& outline, double dWidth, double dOuter, double dSpacing,
                                      int nCount);
};
