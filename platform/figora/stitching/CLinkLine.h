#pragma once
// A move between two parts of the sewing, as a link-line record says: the after record of an object governs the
// move to the next object, the inside record every move between the parts of one object (row pieces, rings,
// branches, holes, an applique's stages). An end lock before the move and a start lock after it (lock 2: only
// when the move trims or changes colour), shape 0 a small triangle of three stitches of the lock length left of
// the line, shape 1 back and forward along it; a trim always, or when the move is longer than the trim length
// (small code 4 on the stitch before the move); the move itself in equal jumps no longer than the jump length,
// or, in mode 1 while the thread stays (no trim, no colour change), running stitches straight across at the run
// length. A length older files leave 0 takes the page's construction value. Given the holes of the parts the move
// leaves and reaches, no lock reaches over one.
#include "CPolyline.h"
#include "LINK_LINE_PARA.h"
#include "STITCH_PT.h"

#include <functional>
#include <vector>

class CInsideWay;

class CLinkLine
{
public:
    enum { MODE_JUMPS = 0, MODE_RUN = 1, TRIM_ALWAYS = 1, TRIM_BY_LENGTH = 2, LOCK_ALWAYS = 1, LOCK_AFTER_CUT = 2 };
    enum { SHAPE_TRIANGLE = 0, SHAPE_STRAIGHT = 1 };
    // A move stops splitting after this many pieces, however small the record's step.
    enum { MAX_PIECES = 10000 };

    // The open holes the locks keep off, asked for only when a lock is sewn: the end lock's, of the part the move
    // leaves, and the start lock's, of the part it reaches (unset or null: none).
    struct Holes
    {
        std::function<const CInsideWay*()> left, reached;
    };

    // out ends with the stitch the move leaves; to is the stitch it reaches, which the move marks as a jump or a
    // stitch; pNext, when given, the stitch after it (the start lock's direction).
    static void Join(const LINK_LINE_PARA& link, bool bColourChange, std::vector<STITCH_PT>& out, STITCH_PT& to,
                     const STITCH_PT* pNext, const Holes& holes = Holes());
    // The moves inside an object's stitches: every jump after the first stitch (without one, the stitches as they
    // came, not copied). A move whose stitch before it the stitcher has trimmed already (one that would carry thread
    // over a hole) is trimmed whatever the record says. The locks keep off the region's holes (outlines by the
    // even-odd rule; none given for an object without an area).
    static std::vector<STITCH_PT> Inside(const LINK_LINE_PARA& link, std::vector<STITCH_PT> stitches,
                                         const std::vector<CPolyline>& region);

private:
    // Sews a lock at the last stitch of out, dx, dy the line's unit direction there (into it for the end lock,
    // out of it for the start lock, bForward); ends where it began.
    static void Lock(std::vector<STITCH_PT>& out, double dx, double dy, bool bForward, int nShape, double dLength,
                     const CInsideWay* pHoles);
    // A lock's needle points between leaving at and coming back to it: s along the line away from the move, n the
    // side the triangle's tip lies to.
    static std::vector<DPoint> LockPoints(const DPoint& at, double sx, double sy, double nx, double ny, int nShape,
                                          double dLength);
    // How far the points lie over the holes, together.
    static double OverHoles(const std::vector<DPoint>& points, const CInsideWay& holes);
    // The stitches strictly between two points, in equal steps of at most dStep; from by value, as it is often
    // out's own last stitch, which the first push may move.
    static void Between(STITCH_PT from, const STITCH_PT& to, double dStep, int nRun, std::vector<STITCH_PT>& out);
};
