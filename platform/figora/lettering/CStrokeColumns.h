#pragma once
// Satin columns from a letter's strokes. A stroke's two sides are its rails; each rail point is paired with the
// nearest point of the other side among those its rungs reach, so that the stitches run straight across.
// - Corners: a rail point where the rail, followed half the stroke's width either way, turns to an angle sharper
//   than the corner angle is a corner; the rungs turning about it (with those of corners they overlap) are the
//   corner's. The stroke is split there, on the rung that has turned the corner factor of the way from the longer
//   arm's side (the longer arm's column reaching that far into the corner, the shorter one's the rest). Each
//   column is mitred on that cut: past its last square rung its rungs stay parallel to it, from the outline to the
//   cut, closing to the cut's outer end, so that no rungs fan about the corner point; a cut ending near a corner
//   of the outline ends on it. A corner nearer the middle of a stroke's end than the stroke is wide belongs to the
//   end.
// - Breaks: past the corners, a column whose rungs have turned the break angle from its first is broken there,
//   unless that leaves a piece shorter than the stroke is wide.
// - A ring of a stroke without corners starts at its lowest rung.
// - A stroke met by a branch is cut where the branch meets it (the point of its middle nearest the branch's end),
//   unless that lies within half its width of an end of one of its columns.
// - T join: a branch's end reaches that far on into the stroke it meets (never out of the letter).
#include "CLetterConversion.h"
#include "CLetterStrokes.h"

class CStrokeColumns
{
public:
    enum { JOIN_FREE = 0, JOIN_END = 1, JOIN_BRANCH = 2 };
    struct Column
    {
        std::vector<DPoint> a;  // the rails, point i of one across from point i of the other
        std::vector<DPoint> b;
        int nStroke = -1;
        int nJoin[2] = {JOIN_FREE, JOIN_FREE};  // at the first and the last rung
        // The column joined there and its end: JOIN_END the other end of the one it continues or is continued by,
        // JOIN_BRANCH the end of a column of the stroke it meets where it meets it.
        int nOther[2] = {-1, -1};
        int nOtherEnd[2] = {-1, -1};
        bool bMet[2] = {false, false};  // a JOIN_END where a branch meets the stroke: the stroke runs straight on
    };
    static constexpr double ARM = 0.5;        // of the stroke's width, either side of a rail point, for its angle
    static constexpr double JOIN_MARGIN = 1.0;  // logical units a branch's end stays off the outline
    static constexpr double OUTER_CORNER = 0.5;   // of a cut's length
    static constexpr double OUTER_ANGLE = 160.0;  // degrees

    // outline: the part's rings, for the reach of the joins.
    CStrokeColumns(const CLetterStrokes& strokes, const std::vector<DPoint>& points,
                   const std::vector<CPolyline>& outline, const CLetterConversion& rules);

    const std::vector<Column>& Columns() const { return m_columns; }
    // How far from a point along a direction the outline is (HUGE_VAL when never).
    static double Reach(const std::vector<CPolyline>& outline, const DPoint& from, const DPoint& direction);

private:
    struct Position
    {
        double a = 0.0;  // arc lengths along the rails
        double b = 0.0;
    };
    // One stroke laid out on its rails.
    struct Layout
    {
        std::vector<CLetterStrokes::Rung> rungs;
        CPolyline railA, railB;
        std::vector<size_t> ia, ib;   // per rung, its rail points
        std::vector<Position> pairs;  // the rails' points and their partners, in order
        std::vector<DPoint> pairA, pairB;  // their points
        std::vector<double> along;    // per rung, the length of its stroke's middle up to it
        size_t nPeriod = 0;           // a ring: rungs per turn
    };
    struct Cut
    {
        Position at;
        size_t nFirst, nLast;  // the corner's rungs
        double dSweep;         // how far they turn, the way they turn (radians)
        bool bPivotA;          // they turn about a point of rail A
    };
    // Where one column ends and the next begins: a corner's cut, or a break, a ring's start or a stroke's end.
    struct Bound
    {
        Position at;
        int nFirst = -1, nLast = -1;  // a corner's rungs
        bool bPivotA = true;
        bool bMouth = false;  // the stroke's end where it meets another stroke (a branch's mouth)
        bool IsCorner() const { return nFirst >= 0; }
    };

    Layout Lay(const CLetterStrokes::Stroke& stroke) const;
    // Every point of one rail in the layout's pairs, so that the columns' rails follow the outline round its corners.
    static void KeepRailPoints(Layout& layout, bool bRailA);
    Position At(const Layout& layout, size_t nRung) const;
    // A pair strictly between two cuts along the stroke.
    static bool Between(const Position& p, const Position& from, const Position& to);
    static const DPoint& RungA(const Layout& layout, size_t nRung) { return layout.railA.Points()[layout.ia[nRung]]; }
    static const DPoint& RungB(const Layout& layout, size_t nRung) { return layout.railB.Points()[layout.ib[nRung]]; }
    // The direction of a rung from side A to side B (radians), NAN for a rung of no length.
    static double Direction(const DPoint& a, const DPoint& b);
    DPoint A(const Layout& layout, const Position& at) const { return layout.railA.At(at.a); }
    DPoint B(const Layout& layout, const Position& at) const { return layout.railB.At(at.b); }
    std::vector<Cut> Corners(const Layout& layout, bool bClosed) const;
    void PlaceCorner(const Layout& layout, Cut& cut, double dBefore, double dAfter) const;
    // A cut ending near a corner of the outline (within OUTER_CORNER of its length, the outline turning to less
    // than OUTER_ANGLE there) is moved onto that corner: the mitre runs from corner to corner.
    void OntoOuterCorner(const Layout& layout, Cut& cut) const;
    std::vector<Position> Breaks(const Layout& layout, const Position& from, const Position& to) const;
    void AddColumns(const CLetterStrokes::Stroke& stroke, int nStroke);
    // A branch's last square rung before its mouth (bEnd) or first after it: from the mouth's corner lying farther
    // back, square to the stroke, to the other side; the mouth itself when it lies square or no such rung is found.
    Position MouthSquare(const Layout& layout, const Bound& mouth, bool bEnd) const;
    // A branch's rungs from one bound to the other, its square rung and its mouth, parallel to the square rung: onto
    // the mouth, so that they do not fan about its corner.
    void MouthRungs(const Layout& layout, const Position& from, const Position& to, const Position& square,
                    Column& column) const;
    // A column too short for square rungs between its bounds (corners close together, or a corner near the stroke's
    // end: a hook): its rungs all parallel, square to the way from one bound's middle to the other's, from side to
    // side or to a bound, so that they neither fan nor cross.
    // across: the rungs' way when given (a branch's mouth: square to the stroke).
    void Parallel(const Layout& layout, const Position& from, const Position& to, Column& column,
                  const DPoint* pAcross = nullptr) const;
    // The column between two bounds, mitred at corners.
    void AddColumn(const Layout& layout, const Bound& from, const Bound& to, int nStroke);
    // A column's pairs at a corner (bEnd: from its last square rung to the cut; else from the cut to its first
    // square rung): rungs parallel to the square one, from the outline to the cut, which they reach closing to
    // its outer end.
    void Mitre(const Layout& layout, const Bound& corner, bool bEnd, Column& column) const;
    // A corner's last square rung before it (bEnd) or first after it: from the corner point square to its side
    // running in (or out), to the outline short of the cut; the corner's first (last) rung where none is.
    Position Square(const Layout& layout, const Bound& corner, bool bEnd) const;
    // Joins each branch end to the stroke it meets, cutting that stroke's column there.
    void MeetBranches();
    // A column's middle: the midpoints of its rungs.
    CPolyline MiddleOf(size_t nColumn) const;
    double WidthAt(size_t nColumn, double s) const;
    // Cuts a column at arc length s of its middle; the second piece becomes a new column.
    void Split(size_t nColumn, double s);
    void ReachOn(Column& column, bool bEnd) const;

    const std::vector<DPoint>& m_points;
    const std::vector<CPolyline>& m_outline;
    CLetterConversion m_rules;
    std::vector<Column> m_columns;
};
