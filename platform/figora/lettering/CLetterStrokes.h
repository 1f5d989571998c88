#pragma once
// The strokes of a letter part, read from its mesh (the chordal axis): a triangle with two outline edges ends a
// stroke, one with one outline edge carries it on, one with none joins three. Each internal edge crossed is a
// rung of the stroke, from one side of the outline to the other.
// - A short free branch at a junction is no stroke of its own but part of the junction, swept by the rungs
//   turning about the junction's far corner: when it is one triangle (a corner's notch) or a corner (it reaches
//   no further than its mouth is wide and runs on in line with neither other branch), and, unless serifs are
//   split, when both branches other than the junction's main one (one that does not end free, else the one
//   reaching farthest) end free within twice its width from the middle of its mouth, their farthest points more
//   than 100 degrees apart as seen from there and no farther apart than the widest flare (serifs). The main branch
//   stays. Wider serifs, or split ones, make a slab: one stroke across the main branch's end, sewn across its
//   thickness, which the main branch meets; a corner beside a single serif (the top of i and l) ends that stroke,
//   closing over its outline.
// - A free branch whose sides both leave its mouth square to it, reaching no further than the mouth is wide, is a
//   stub (the ends of 曲's strokes standing above its top stroke): never a corner, but a short stroke, a branch of
//   the stroke it stands out of, which runs on through a crossing before it.
// - At every other junction the two branches most nearly in line run on as one stroke; the third ends there, a
//   branch of that stroke. Junctions a short way apart make one crossing: its branches pair up most nearly straight
//   first, each pair one stroke through the junctions between them, the others branches of those strokes.
// - A free end closes over the outline beyond its last rung, the two sides advancing by depth along the stroke
//   (its direction over the last stroke's width of rungs):
//   onto the end edge (a straight run of the outline, pieces within 10 degrees) most across the stroke when it
//   spans three quarters of the stroke's width and is within 30 degrees of square to it, or, with ends matched,
//   whatever its slant; otherwise to the deepest point. With ends matched, an end still closing to a point where a
//   side's straight run spans three quarters of the stroke's width within 60 degrees of square to the stroke (its
//   direction taken from the rungs two widths before the end) ends on that run instead, the other side turning
//   about the run's far end to the point.
#include "CRegionMesh.h"

class CLetterStrokes
{
public:
    struct Rung
    {
        int a;  // mesh point indices: a on one side of the stroke, b on the other
        int b;
    };
    enum { END_FREE = 0, END_BRANCH = 1 };
    struct Stroke
    {
        // Consecutive rungs share a point but where a side steps across a branch's mouth.
        std::vector<Rung> rungs;
        bool bClosed = false;  // a ring: the last rung is the first again
        int nEnd[2] = {END_FREE, END_FREE};
        int nThrough[2] = {-1, -1};  // a branch end: the stroke it meets
    };

    static constexpr double SQUARE_END = 30.0;     // degrees
    static constexpr double MATCHED_END = 60.0;    // degrees
    static constexpr double STRAIGHT = 10.0;       // degrees
    static constexpr double END_LENGTH = 2.0;      // widths before an end where its stroke's direction is taken
    static constexpr size_t AVERAGED = 4;          // rungs there whose direction is taken
    static constexpr double END_SPAN = 0.75;       // of the stroke's width
    static constexpr double LOOK_AHEAD = 1.5;      // junction widths, for a branch's direction
    static constexpr double SERIF = 2.0;           // main branch widths
    static constexpr double SERIF_APART = 100.0;   // degrees
    static constexpr double CORNER_REACH = 1.0;    // mouth widths
    static constexpr double IN_LINE = 30.0;        // degrees from straight on
    static constexpr double CROSSING = 1.0;        // junction widths between the two junctions of a crossing

    // dWidestFlare: the widest a stroke's end may flare over its serifs (the longest satin stitch).
    CLetterStrokes(const CRegionMesh& mesh, bool bSplitSerif, bool bMatchEnds, double dWidestFlare);

    const std::vector<Stroke>& Strokes() const { return m_strokes; }

private:
    struct Walk
    {
        std::vector<Rung> rungs;  // the internal edges crossed, the first one leaving the start
        std::vector<int> carriers;  // the triangles with one outline edge passed
        int nEnd = -1;            // the triangle reached
        int nEdge = -1;           // entered by this edge of it
    };
    struct Node
    {
        std::vector<int> paths[3];  // an absorbed branch's outline from v[i + 1] to v[i]
        bool bAbsorbed[3] = {false, false, false};
        bool bCloses[3] = {false, false, false};  // a slab's corner: ends the stroke through, over its path
        // A free branch reaching no further than its mouth is wide, a stub: a stroke of its own, a branch of the
        // stroke it stands out of, neither swept as a corner nor paired through a crossing.
        bool bStub[3] = {false, false, false};
        bool bConsumed = false;     // an end absorbed by a junction
        int nBranch = -1;           // a junction of three: its branch edge
        int nThroughStroke = -1;
    };

    int Kind(int t) const;  // outline edges of a triangle
    int Active(int t) const;  // edges of a node strokes leave by
    Walk Follow(int t, int i, int nStop = -1);
    void Absorb();
    bool IsJunction(int t) const;
    // Pairs the branches of the junctions reached from t a short way from each other (a crossing, or a star of
    // strokes as 禾's middle): the two running on most nearly straight into each other first, through every junction
    // between them, each junction on one such way; the junctions left keep their own pairing.
    void PairCluster(int t);
    void PairJunctions();
    void BuildStrokes();
    void AddStroke(int t, int i, bool bRing);
    // The outline beyond the edge j of an end, from v[j] round the end to v[j + 1].
    std::vector<int> EndPath(int t, int j) const;
    // The rungs from the first point of a path of the outline round an end to its last, by depth along the
    // stroke's direction there; the rung between those two left out.
    std::vector<Rung> Close(const std::vector<int>& path, const DPoint& forward) const;
    // The way the rungs go at their end, over the last stroke's width of them (so that a mesh's slanted last rung
    // does not turn it); fallback when they give none.
    DPoint Heading(const std::vector<Rung>& rungs, const DPoint& fallback) const;
    // Square to a rung, the way a walker with its side a on the left goes.
    DPoint Onwards(const Rung& rung) const;
    // A stroke ending free at a point, with ends matched: its last rung on the end edge there.
    void MatchEnd(std::vector<Rung>& rungs) const;
    // The rungs stepping one side across a junction whose third branch was absorbed, entered by edge j and left
    // by edge e; the rungs of both edges left out.
    std::vector<Rung> Pivot(int t, int j, int e) const;
    DPoint Centre(int t) const;
    DPoint Middle(const Rung& rung) const;
    // The way branch i of a junction leaves it: towards its rungs LOOK_AHEAD junction widths on, or its end.
    DPoint BranchDirection(int t, int i);
    // A free branch of a junction reaching no further from its mouth than the mouth is wide, and in line with
    // neither other branch: the outer corner where two strokes meet, or one of the corners of a stroke's end.
    bool IsCorner(int t, int i, double dReach);
    // Whether a free branch's sides both leave its mouth square to it (within IN_LINE): a stroke's end standing out
    // of the stroke it crosses or meets (the stubs above 曲's top stroke). path: its outline from v[i + 1] round its
    // end to v[i].
    bool IsStub(int t, int i, const std::vector<int>& path) const;
    // A branch of one triangle ending it (a corner's notch).
    bool IsNotch(int nEnd, const std::vector<int>& carriers) const;
    double EdgeLength(int t, int i) const;

    const std::vector<DPoint>& m_points;
    const std::vector<CRegionMesh::Triangle>& m_tris;
    bool m_bSplitSerif;
    bool m_bMatchEnds;
    double m_dWidestFlare;
    std::vector<Node> m_nodes;       // per triangle
    std::vector<char> m_visited;     // carrying triangles a stroke has passed, or a junction swept
    std::vector<unsigned char> m_used;  // per triangle, bit i: edge i left or entered by a stroke
    std::vector<int> m_junctionOf[2];   // per stroke end: the junction a branch ends at
    std::vector<Stroke> m_strokes;
};
