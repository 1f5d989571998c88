#pragma once
// The order a letter part's columns are sewn in, and the runs that travel between them along the columns' middles,
// so that the needle never jumps across a counter. The columns are the edges of a graph whose nodes are where
// their ends meet. The ends of odd degree are paired, nearest first along the columns, and each pair joined by a
// travel run along the columns between them, until two are left (or none); then one path takes every column and
// every travel run once, from one of the two ends left (or from any node): at each node it takes a run over a
// column not yet sewn first, then a column to sew, then a run over stitches, never a way that cuts off what is
// left while another is open. Given where the needle goes next, the odd end nearest to that is left unpaired to
// end on; columns that make rings only, started near the needle, get a run from there to the node nearest that. Of the starts, the one with the least travel over sewn stitches is taken, then the one nearest the needle
// (and with the end nearest where it goes next); asked to start near, the nearest. Columns not joined to the rest
// follow, each group reached by a jump.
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
        bool bJump = false;        // the step begins with a jump (the start, or another group of columns)
    };

    // pTo, when given, is where the needle goes after the columns.
    CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, const DPoint* pTo,
                bool bNearStart);

    const std::vector<Step>& Steps() const { return m_steps; }
    // The travel over stitches already sewn (logical units).
    double Shown() const { return m_dShown; }
    // A column's middle: the midpoints of its rungs.
    const CPolyline& Axis(int nColumn) const { return m_axes[nColumn]; }

private:
    struct Edge
    {
        int nColumn;
        int nNode[2];  // at the column's first and last rung
        bool bSew;
    };
    struct Move
    {
        int nEdge;
        bool bForwards;  // from the column's first rung to its last
    };
    struct Path
    {
        std::vector<Move> moves;
        double dShown = 0.0;
    };

    int Node(int nColumn, int nEnd) const { return m_nodeOf[2 * nColumn + nEnd]; }
    DPoint EndPoint(int nColumn, int nEnd) const;
    // The columns of one group, sewn and travelled, from a point.
    void TourGroup(const std::vector<int>& columns, const DPoint& at, const DPoint* pTo, bool bNearStart, bool bJump);
    // Travel edges joining the odd nodes but those kept in pairs, nearest first, until two are left; the nodes
    // left, the kept ones first.
    std::vector<int> PairOddNodes(std::vector<Edge>& edges, const std::vector<int>& nodes,
                                  const std::vector<int>& keep) const;
    // The lengths along the columns from a node to every other, and the column each is reached by.
    std::vector<double> Distances(const std::vector<Edge>& edges, int nFrom, std::vector<int>& via) const;
    // Travel edges along the way Distances found from one node to another.
    void AddTravel(std::vector<Edge>& edges, const std::vector<int>& via, int nFrom, int nTo) const;
    Path Walk(const std::vector<Edge>& edges, int nStart) const;
    // Whether taking an edge from a node leaves its far end cut off from the node by the edges left.
    bool Cuts(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& incident,
              const std::vector<char>& used, int nEdge, int nFrom) const;
    void AddSteps(const std::vector<Edge>& edges, const Path& path, bool bJump);

    std::vector<CPolyline> m_axes;
    std::vector<int> m_nodeOf;  // per column end
    std::vector<Step> m_steps;
    double m_dShown = 0.0;
};
