#pragma once
// The kinds of design object. The engine keeps one with each object (CDesignObject takes these names) and
// reports the selection's; each insert tool names the kind it builds; design and pattern files store the number.

struct ObjectKind
{
    enum Type : int {
        TYPE_NONE = -1,            // the view's working kind while nothing is selected and no tool runs
        TYPE_MANUAL = 0,           // stitches as given
        TYPE_RUN_LINE = 1,         // contour 0: the line
        TYPE_CENTRE_SATIN = 2,     // contour 0: the centre line
        TYPE_SATIN_RAILS = 3,      // contours 0 and 1: rails A and B
        TYPE_SATIN_ALTERNATE = 4,  // contours 0 and 1: rails A and B
        TYPE_FILL = 5,             // contour 0: outline, the others holes
        TYPE_FILL_INNER = 6,       // contour 0: outer, contour 1: inner outline
        TYPE_STAR = 7,
        TYPE_BRANCH = 8,      // each contour a branch
        TYPE_OTHER_TEXT = 9,  // never made here; the pages treat it as text
        TYPE_TEXT = 10,
        TYPE_OTHER_STITCHES = 11,  // never made here; the object sheet gives it the link page alone
        TYPE_POLYLINE = 12,
        TYPE_RECTANGLE = 13,
        TYPE_ELLIPSE = 14,
        TYPE_OTHER_OUTLINE = 15,  // never made here; the object sheet gives it no page, as the outlines
        TYPE_APPLIQUE = 16
    };
};
