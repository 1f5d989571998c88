#pragma once
// The input tools the view sets in the design context and the engine routes the clicks, keys and moves to: the
// insert type (MYCDC::nInsertType) names the tool that takes the input, the tool mode (MYCDC::nToolMode) the one
// that acts while no insert type is set. Insert types above 0 draw a new object; the conversions to another input
// type name their targets by these numbers too.

struct InputTool
{
    // The object kind (ObjectKind) an insert type draws, TYPE_NONE for one that draws no object; and the insert
    // type that draws a kind, INSERT_NONE for a kind no tool draws.
    static int KindOf(int nInsertType);
    static int InsertOf(int nKind);

    enum Insert : int {
        INSERT_GUIDE_LINE = -8,     // a guide dragged from a ruler
        INSERT_START = -7,          // the start point placed by the user
        INSERT_START_AND_END = -6,  // start and end points placed by the user
        INSERT_ANGLE_LINE = -5,     // the dragged direction becomes the fill angle
        INSERT_MEASURE = -4,
        INSERT_POLYGON_SELECT = -2,
        INSERT_NONE = -1,
        INSERT_POLYLINE = 1,
        INSERT_ELLIPSE = 2,
        INSERT_RECTANGLE = 3,
        INSERT_TEXT = 6,
        INSERT_MANUAL_STITCH = 7,
        INSERT_RUN_LINE = 8,
        INSERT_BRANCH = 9,
        INSERT_SATIN_ALTERNATE = 10,  // satin by alternating clicks on the two sides
        INSERT_SATIN_RAILS = 11,
        INSERT_CENTRE_SATIN = 12,
        INSERT_FILL = 13,
        INSERT_STAR = 14,
        INSERT_FILL_INNER = 15,  // the ring: an outer and an inner outline
        INSERT_APPLIQUE = 17
    };

    enum Mode : int {
        MODE_SELECT = 0,
        MODE_BOX_ZOOM = 1,
        MODE_SELECT_ALT = 2,  // 2 and 19 select as 0 does
        MODE_RESHAPE = 3,
        MODE_MATRIX_OFFSET = 4,  // 4-9: the copy tools placed with the mouse
        MODE_MATRIX_MIRROR = 5,
        MODE_ARC_ROTATE = 6,
        MODE_ARC_MIRROR = 7,
        MODE_ARC_OFFSET = 8,
        MODE_STRETCH_COPY = 9,
        MODE_EDIT_STITCHES = 10,
        MODE_SPLIT = 11,
        MODE_ANGLE_LINE = 13,    // set with INSERT_ANGLE_LINE while that tool runs
        MODE_ENVELOPE_ARC = 15,  // 15-17: the envelope handles
        MODE_ENVELOPE_WAVE = 16,
        MODE_ENVELOPE_CORNERS = 17,
        MODE_SELECT_GUIDES = 19,
        MODE_EDIT_SEQUINS = 20
    };
};
