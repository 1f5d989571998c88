#pragma once
// A contour seen as its nodes (the points it passes through), each with the handles of the curve pieces that
// leave and reach it. Whether a node is a corner, smooth or symmetric is kept in its point's flag byte.
#include "CPolyline.h"

#include <vector>

class CContourNodes
{
public:
    enum Kind : BYTE
    {
        NODE_CORNER = 0,     // the two handles move independently
        NODE_SMOOTH = 1,     // the handles lie on one line through the node
        NODE_SYMMETRIC = 2   // and are as long as each other
    };
    enum Role
    {
        ROLE_NODE,
        ROLE_HANDLE_OUT,  // the first control point of the piece leaving the node
        ROLE_HANDLE_IN    // the second control point of the piece reaching it
    };

    CContourNodes(const std::vector<su_dPOINT>& contour, bool bClosed);
    // The contour again, with the kinds of its points.
    std::vector<su_dPOINT> Contour() const;
    // Where node k lies in Contour().
    size_t IndexOf(size_t k) const;
    // The node and role of point i of the contour; false beyond it.
    bool RoleOf(size_t i, size_t& nNode, Role& role) const;

    void ToCorner(size_t k);
    // The handles on one line through the node, parallel to previous-to-next node, each keeping its length (both
    // their mean length when symmetric); a straight neighbouring piece becomes a curve with its handle at a
    // third of its length.
    void ToSmooth(size_t k, bool bSymmetric);
    // The piece from the node to the next one becomes straight.
    void ToLine(size_t k);
    // After one handle of node k moved: a smooth node turns the other handle opposite (keeping its length), a
    // symmetric one mirrors it.
    void FollowHandle(size_t k, Role moved);

private:
    struct Node
    {
        su_dPOINT point;
        DPoint in, out;  // handles, where the pieces are curves
        bool bCurveIn = false, bCurveOut = false;
    };
    bool HasNext(size_t k) const { return m_bClosed || k + 1 < m_nodes.size(); }
    bool HasPrevious(size_t k) const { return m_bClosed || k > 0; }
    size_t Next(size_t k) const { return (k + 1) % m_nodes.size(); }
    size_t Previous(size_t k) const { return (k + m_nodes.size() - 1) % m_nodes.size(); }

    std::vector<Node> m_nodes;
    std::vector<std::pair<size_t, Role>> m_roles;  // per contour point
    bool m_bClosed;
};
