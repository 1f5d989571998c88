#pragma once
// The order a letter part's columns are sewn in, and the runs that travel between them along the columns' middles,
// so that the needle never jumps across a counter. The columns are the edges of a graph whose nodes are where
// their ends meet. The ends of odd degree are paired, nearest first along the columns, and each pair joined by a
// travel run along the columns between them, until two are left (or none); then one path takes every column and
// every travel run once, from one of the two ends left (or from any node): at each node it takes a run over a
// column not yet sewn first, then a column to sew, then a run over stitches, never a way that cuts off what is
// left while another is open; of such paths (as many as a bounded search finds) the one whose travel, the runs and
// the straight moves across the nodes, lies least over columns already sewn. Given where the needle goes next, the
// odd end nearest to that is left unpaired to end on; columns that make rings only, started near the needle, get a
// run from there to the node nearest that. Of the starts, the one with the least travel over sewn stitches is taken,
// then the one nearest the needle (and with the end nearest where it goes next); asked to start near, the nearest.
// Columns not joined to the rest follow, each group reached by a jump.
#include "CStrokeColumns.h"

#include <map>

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
    struct Bounds
    {
        double dLeft, dTop, dRight, dBottom;
    };
    // The state of a search for the path showing least travel.
    struct Search
    {
        std::vector<char> used;
        std::vector<char> sewn;
        Path path;
        Path best;
        int nBudget = 0;  // moves it may still try
        int nTurns = 0;   // times the path may still leave the preferred way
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
    void Extend(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& incident, int nNode,
                Search& search) const;
    // The travel a move shows over columns sewn: its run, and its straight way across the node from the column end
    // nFrom (2 x column + end; -1 for none).
    double Shown(const Edge& edge, bool bForwards, int nFrom, const std::vector<char>& sewn) const;
    // How far a line runs over each column's area.
    std::vector<double> Over(const std::vector<DPoint>& line) const;
    static Bounds Box(const std::vector<DPoint>& points);
    // Whether taking an edge from a node leaves its far end cut off from the node by the edges left.
    bool Cuts(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& incident,
              const std::vector<char>& used, int nEdge, int nFrom) const;
    void AddSteps(const std::vector<Edge>& edges, const Path& path, bool bJump);

    std::vector<CPolyline> m_axes;
    std::vector<std::vector<DPoint>> m_areas;             // per column, its outline: rail A on, rail B back
    std::vector<Bounds> m_boxes;                          // per column, its area's box
    mutable std::vector<std::vector<double>> m_axisOver;  // per column, Over(its axis), once asked
    mutable std::map<std::pair<int, int>, std::vector<double>> m_acrossOver;  // per pair of column ends, Over
    std::vector<int> m_nodeOf;  // per column end
    std::vector<Step> m_steps;
};
