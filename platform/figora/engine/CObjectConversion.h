#pragma once
// Turns a design object into objects of another input type, named by the insert type of the tool that draws
// the target: 1 polyline, 2 ellipse, 3 rectangle, 7 manual stitches, 8 run line, 9 branches, 10 and 11 satin
// columns, 12 centre-line satin, 13 fill, 14 star, 15 fill with inner outline, 16 satin rebuilt from manual
// stitches and 17 applique.
#include "CDesignObject.h"
#include "CPolyline.h"
#include "InputTool.h"

#include <memory>
#include <vector>

class CObjectConversion
{
public:
    enum Target {
        TO_POLYLINE = InputTool::INSERT_POLYLINE,
        TO_ELLIPSE = InputTool::INSERT_ELLIPSE,
        TO_RECTANGLE = InputTool::INSERT_RECTANGLE,
        TO_MANUAL = InputTool::INSERT_MANUAL_STITCH,
        TO_RUN = InputTool::INSERT_RUN_LINE,
        TO_BRANCH = InputTool::INSERT_BRANCH,
        TO_SATIN_ALTERNATE = InputTool::INSERT_SATIN_ALTERNATE,
        TO_SATIN_RAILS = InputTool::INSERT_SATIN_RAILS,
        TO_CENTRE = InputTool::INSERT_CENTRE_SATIN,
        TO_FILL = InputTool::INSERT_FILL,
        TO_STAR = InputTool::INSERT_STAR,
        TO_FILL_INNER = InputTool::INSERT_FILL_INNER,
        TO_SATIN_FROM_STITCHES = 16,  // no tool draws it
        TO_APPLIQUE = InputTool::INSERT_APPLIQUE
    };
    typedef std::vector<su_dPOINT> Contour;

    // Whether the object converts to the target; locked and hidden objects never do.
    static bool Converts(const CDesignObject& object, int nTarget);
    // The objects that replace it, selected, with its records and colour and the stitch code of the target's
    // tool (not yet stitched); empty when it does not convert.
    static std::vector<std::unique_ptr<CDesignObject>> Convert(const CDesignObject& object, int nTarget);
    // The contour run the other way, its curve pieces kept.
    static Contour Reversed(const Contour& contour);
    // The indices of the two points farthest apart (the earliest pair on a tie).
    static void FarthestPair(const std::vector<DPoint>& points, size_t& nFirst, size_t& nSecond);
};
