#pragma once
// The order a letter part's columns are sewn in, and the runs that travel between them along the columns'
// middles, so that the needle never jumps across a counter. A column with columns joined along it, or one the
// needle must come back from, is travelled from the end it is entered at to its far end, the columns joined on the
// way visited in turn (each coming back to where it was joined), and then sewn back, covering the travel; any other
// column is sewn forwards and the columns joined at its far end visited after it, the last without coming back. A
// column met in its middle is left for later while it can be reached by an end; when it cannot, it is travelled to
// its nearer end, visited, and (when asked to) travelled back to the middle over its own stitches. The start is the
// column end that leaves least travel over sewn stitches, then least travel, then the one nearest the needle; or,
// asked to start near, the nearest end, then least travel over sewn stitches and least travel.
#include "CStrokeColumns.h"

class CColumnTour
{
public:
    struct Step
    {
        bool bSew = false;
        std::vector<DPoint> path;  // travel: along these points
        int nColumn = -1;          // sew: this column, from its last rung to its first when reversed
        bool bReversed = false;
        bool bJump = false;        // the step begins with a jump (the start, or another piece of the part)
    };

    CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, bool bNearStart);

    const std::vector<Step>& Steps() const { return m_steps; }
    // The travel over stitches already sewn (logical units).
    double Shown() const { return m_dShown; }
    // A column's middle: the midpoints of its rungs.
    const CPolyline& Axis(int nColumn) const { return m_axes[nColumn]; }

private:
    struct Link
    {
        double s;         // on this column's middle
        int nOther;
        int nOtherEnd;    // the other column's end there, or -1: met in its middle, at sOther
        double sOther;
    };
    struct Plan
    {
        std::vector<Step> steps;
        std::vector<char> visited;
        std::vector<int> deferred;
        double dShown = 0.0;
        double dHidden = 0.0;
        bool bRecord = false;
    };

    // Sews a column entered at an end and what is joined to it, ending there again when asked to return.
    void Visit(Plan& plan, int nColumn, int nEnd, bool bReturn, const std::vector<char>& middleAllowed) const;
    void VisitMiddle(Plan& plan, int nColumn, double s, bool bReturn, const std::vector<char>& middleAllowed) const;
    // Over a join to the column beyond, its visit, and back when asked.
    void Branch(Plan& plan, int nColumn, const Link& link, bool bReturn, const std::vector<char>& middleAllowed) const;
    void Sew(Plan& plan, int nColumn, bool bReversed) const;
    void Travel(Plan& plan, int nColumn, double from, double to, bool bShown) const;
    void Line(Plan& plan, const DPoint& from, const DPoint& to) const;
    // A whole tour from a column end, allowing middle entries where needed.
    Plan Run(int nColumn, int nEnd, bool bRecord) const;
    DPoint EndPoint(int nColumn, int nEnd) const;

    std::vector<CPolyline> m_axes;
    std::vector<std::vector<Link>> m_links;
    std::vector<Step> m_steps;
    double m_dShown = 0.0;
};
