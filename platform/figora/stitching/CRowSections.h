#pragma once
// The pieces of a region's rows gathered into sections, and the order to sew them in. Rows run along x at
// heights y (ascending) across the rings (closed point lists, the first point repeated at the end) by the
// even-odd rule. A section is a run of pieces on consecutive rows whose ends are joined along the outline on both
// sides by steps no longer than a given length, so that it can be sewn back and forth without leaving the region
// or travelling beside its own rows; where the rows leave and re-enter the outline (holes, the arms of a U) or the
// outline runs on along the rows (a U's inner edge across the rows) one section ends and others begin.
//
// The plan visits every section once, so that its travel lies where later rows cover it. A way counts ten times the
// part of it that lies on rows already sewn (within a row's gap across, 0.3 mm beyond a row's end): ways run along
// the outline, along the first and last rows of sections and between their first two rows, under rows still to
// come. From where a section leaves off, the next one is the section whose entry is reached most cheaply, looking
// one section further, among the nearest sections each entered from either end, and among those whose sewing
// leaves every section still to come within reach of ways not over sewn rows if any do. A section that no way
// reaches (a separate part of the region) is reached by a jump.
#include "CPolyline.h"

#include <functional>

class CRowSections
{
public:
    // Crossings beyond this many leave out the rows after them.
    enum { MAX_CROSSINGS = 2000000 };

    struct Piece
    {
        int nRow = 0;
        int nLow = 0;   // the crossing at the low end (x)
        int nHigh = 0;  // and at the high end
    };
    struct Visit
    {
        int nSection = 0;
        bool bUpwards = false;    // the rows from the section's last to its first
        bool bHighFirst = false;  // the first sewn row from its high end
        bool bJump = false;       // reached by a jump: no way along the outline reaches it
        // The way from where the section before left off to where this one starts (empty for the first).
        std::vector<DPoint> way;
    };

    // dStep: the longest way along the outline between the ends of two rows of a section, or three times their gap.
    CRowSections(const std::vector<std::vector<DPoint>>& rings, const std::vector<double>& rows, double dStep);

    // The rows that have crossings counted (all of them unless MAX_CROSSINGS cut them short).
    size_t RowCount() const { return m_nRows; }
    size_t SectionCount() const { return m_sections.size(); }
    size_t PieceCount() const { return m_pieces.size(); }
    // A section's pieces, from its first row to its last.
    const std::vector<int>& PiecesOf(int nSection) const { return m_sections[nSection]; }
    const Piece& PieceAt(int nPiece) const { return m_pieces[nPiece]; }
    DPoint At(int nCrossing) const;
    double X(int nCrossing) const { return m_crossings[nCrossing].x; }
    // Appends the outline from a piece's end crossing to the crossing at the same end of the piece on the next row
    // (bDown) or the row before, both ends included; the pieces must follow each other in a section.
    void Side(int nCrossing, bool bDown, std::vector<DPoint>& way) const;
    // Whether the outline closes over the section's first row (bTop) or under its last one, and the point of that
    // closing farthest from the row.
    bool IsClosed(int nSection, bool bTop) const;
    DPoint Tip(int nSection, bool bTop) const;

    // sews(piece): whether a piece puts down stitches; one that does not is passed along the outline, and a
    // section without any is left out. The first visit is chosen as the others are, from pFrom or else from the
    // first row's low end; with pFrom its way runs from there along the outline nearest to it or straight where that
    // keeps inside (none when no way is found), without it the first visit has no way.
    std::vector<Visit> Plan(const std::function<bool(int nPiece)>& sews, const DPoint* pFrom = nullptr) const;

private:
    // Kept small, as a character at the point cap has two million of them: a ring's crossings follow each other
    // round it (m_ringStart), so its ring and its neighbours along it are where it lies among them.
    struct Crossing
    {
        double x = 0.0;
        int nEdge = 0;  // the ring's point the crossing's edge starts from
        int nRow = 0;
        int nPiece = -1;
        bool bDown = false;  // the ring goes on towards later rows
        bool bFirst = false;  // its ring's first crossing, or last
        bool bLast = false;
    };
    // A way between two corners: a piece (nFrom, nTo its crossings), a section's side, the outline between two
    // crossings next to each other on a ring (nFrom, going on along the ring when bForward), or the way between a
    // section's first two rows or last two (nFrom the section, nTo 0 or 1) from one end of the outer row to the other.
    struct Edge
    {
        enum Kind { PIECE, SIDE, CHAIN, INNER } kind = PIECE;
        int nA = 0, nB = 0;         // nodes
        int nFrom = 0, nTo = 0;
        bool bForward = true;
        double dLength = 0.0;
        int nTouch = 0, nTouchEnd = 0;  // the sections whose rows it lies on, in m_touches
    };
    // A section whose rows a way lies on, and for how long.
    struct Touch
    {
        int nSection;
        double dLength;
    };
    // A way from a point to a node, before the search goes on from there.
    struct Seed
    {
        int nNode;
        double dCost;
        std::vector<DPoint> way;
    };
    struct Search;
    // Per section, whether it is still to be sewn, sewn (its rows lie there) or sews nothing, and whether an odd
    // number of its pieces sew, so that its sewing leaves off at the other end of its last row; per edge, how much
    // of it lies on sewn rows (each section's share added, up to more than its length).
    struct Progress
    {
        enum : char { TO_SEW, SEWN, EMPTY };
        std::vector<char> state;
        std::vector<bool> odd;
        std::vector<double> shown;
        bool Done(int nSection) const { return state[nSection] != TO_SEW; }
    };

    void FindCrossings(const std::vector<std::vector<DPoint>>& rings, const std::vector<double>& rows);
    void GatherPieces();
    void GatherSections();
    void BuildWays();
    // Adds to touches the sections whose rows lie within a row's gap across (and 0.3 mm beyond their ends) of the
    // point, by dWeight; of the stretch of row nRow from x0 to x1, by the length of it alongside them; of the way, by
    // the length of it near them.
    void TouchesAt(const DPoint& point, double dWeight, std::vector<Touch>& touches) const;
    void TouchesAlong(int nRow, double x0, double x1, std::vector<Touch>& touches) const;
    void TouchesOf(const std::vector<DPoint>& way, std::vector<Touch>& touches) const;
    // The way between a section's first two rows (nEnd 0) or last two, from the outer row's low end to its high end:
    // along the outline to halfway between the rows, across, and back to the row; empty when there is none.
    std::vector<DPoint> InnerWay(int nSection, int nEnd) const;
    // The crossing reached from c along the ring beyond its row, downwards or upwards.
    int Beyond(int nCrossing, bool bDown) const;
    // The crossing's ring, and the crossings before and after it along the ring.
    int RingOf(int nCrossing) const;
    int Before(int nCrossing) const;
    int After(int nCrossing) const;
    // The outline from a crossing to its neighbour along the ring (forward or back), both ends included: appended
    // to a way, or on its own.
    void Chain(int nCrossing, bool bForward, std::vector<DPoint>& way) const;
    std::vector<DPoint> Chain(int nCrossing, bool bForward) const;
    double ChainLength(int nCrossing, bool bForward) const;
    // visit(point) for each point of the outline from a crossing to its neighbour, in turn.
    template <class TVisit>
    void ForChain(int nCrossing, bool bForward, TVisit visit) const;
    std::vector<DPoint> EdgeWay(const Edge& edge, int nFromNode) const;
    int AddNode(int nCrossing);
    struct EdgeList
    {
        const int* pBegin;
        const int* pEnd;
        const int* begin() const { return pBegin; }
        const int* end() const { return pEnd; }
    };
    EdgeList EdgesAt(int nNode) const;
    // Files the edges at their nodes, once all are made.
    void FileEdges();
    // Adds the edge with the sections it touches (each at most the edge's length).
    void AddEdge(Edge edge, std::vector<Touch> touches);
    // Whether a node is where a section still to come can be started, and that visit.
    bool EntryAt(int nNode, const Progress& sewn, Visit& visit) const;
    // The ways from a point along the outline nearest to it, to the first corner either way round.
    void AlongRing(const DPoint& from, std::vector<Seed>& seeds) const;
    // The ways from a point to the corners nearby: along the outline, and straight where that keeps inside.
    std::vector<Seed> Seeds(const DPoint& from, const Progress& sewn) const;
    // The visits to the nWanted sections nearest to the seeds (no more than are left where they can be reached),
    // each with every entry.
    std::vector<Visit> Candidates(Search& search, const std::vector<Seed>& seeds, const Progress& sewn,
                                  size_t nWanted) const;
    // The section whose own way an edge is (its row, side or the way between its outer rows), -1 for the outline.
    int OwnerOf(const Edge& edge) const;
    // Marks of the searches Strands makes, kept between them so that each resets nothing.
    struct Flood
    {
        std::vector<int> stamp, search;  // per node: the search that found it, in the search of stamp nStamp
        std::vector<int> sectionStamp;   // per section: counted in the part of stamp nSectionStamp
        int nStamp = 0, nSectionStamp = 0;
        // Per search of one call: where it began, its group, the nodes it found and how many it went on from
        // (one more once it ran out); per group, its searches still going and a list of them all.
        std::vector<int> corners, group;
        std::vector<std::vector<int>> found;
        std::vector<size_t> next;
        std::vector<int> active, member, last, going;
    };
    Visit Choose(const std::vector<Visit>& candidates, const Search& search, Search& ahead, Progress& sewn,
                 size_t nLeft, const std::vector<int>& parts, const std::vector<size_t>& leftInPart,
                 Flood& flood) const;
    // The way the search found to a node, from the seed it began at.
    std::vector<DPoint> Way(const Search& search, const std::vector<Seed>& seeds, int nTo) const;
    // The visit to an unsewn section whose entry lies nearest to the point, marked as reached by a jump.
    Visit Nearest(const DPoint& point, const Progress& sewn) const;
    // Per node, a number shared by the nodes joined by ways: a part of the region.
    std::vector<int> Parts() const;
    // Whether sewing the section (sewn marks it so) cuts a section still to come off from nFrom, where its sewing
    // leaves off, or from the rest: reached then only over sewn rows. nLeftInPart: the sections still to come in
    // its part of the region. Each search stays near the section's corners unless sewing it cuts the region in two.
    bool Strands(int nSection, int nFrom, const Progress& sewn, size_t nLeftInPart, Flood& flood) const;
    // The nodes a section can be started from: the ends of its first and last pieces.
    std::vector<int> EntryNodes(int nSection) const;
    // The crossing where a visit starts, and where it leaves off.
    int Entry(const Visit& visit) const;
    int Exit(const Visit& visit, const Progress& sewn) const;
    // How much of the edge lies on sewn rows, what it costs, and whether it counts as a way over sewn rows.
    double Shown(int nEdge, const Progress& sewn) const;
    double Weight(int nEdge, const Progress& sewn) const;
    bool Blocked(int nEdge, const Progress& sewn) const;
    // Marks a section sewn (or not yet), and the edges that lie on its rows.
    void Sew(Progress& sewn, int nSection, bool bSewn) const;
    static double Length(const std::vector<DPoint>& way);

    std::vector<std::vector<DPoint>> m_rings;
    std::vector<double> m_rows;
    double m_dStep;
    size_t m_nRows = 0;
    std::vector<Crossing> m_crossings;
    std::vector<int> m_ringStart;  // per ring and one more: its first crossing
    std::vector<Piece> m_pieces;
    std::vector<std::vector<int>> m_sections;
    std::vector<int> m_sectionOf;  // per piece
    std::vector<int> m_rowStart;   // per row, its first piece (the pieces run by row, then by x)
    std::vector<double> m_reach;   // per row, the larger of its gaps: how far across a way lies on it
    std::vector<int> m_floating;   // the rings no row crosses
    double m_dAllowed = 0.0;       // how much of a way may lie on sewn rows before it counts as a way over them
    std::vector<int> m_nodeOf;     // per crossing; -1 for crossings that are no section's corner
    std::vector<int> m_crossingOf;  // per node
    std::vector<Edge> m_edges;
    // The edges at each node, in the order they were made: m_edgesAt from the node's start up to the next one's (one
    // list for all, as a character at the point cap has tens of thousands of nodes).
    std::vector<int> m_edgeStart, m_edgesAt;
    std::vector<Touch> m_touches;
    struct NodeEntry
    {
        int nSection = -1;  // -1: a node no section starts at
        bool bUpwards = false, bHighFirst = false;
    };
    std::vector<NodeEntry> m_entries;  // per node
    std::vector<int> m_touchingStart, m_touching;  // per section, the edges that touch it
};
