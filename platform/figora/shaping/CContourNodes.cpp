/*
 * Turns a flat contour (points, each Bezier start followed by its two control points) into nodes
 * that each hold their own incoming and outgoing handle, edits them (corner, smooth, symmetric,
 * straight, dragged handle) and rebuilds the flat contour with Contour. The constructor also
 * records each input index's node and role, which RoleOf answers. Those roles describe the contour
 * as it was read, so they can differ from Contour's output after edits.
 */
#include "CContourNodes.h"

#include <cmath>

namespace
{
DPoint Of(const su_dPOINT& p)
{
    return DPoint{p.x, p.y};
}

su_dPOINT Control(const DPoint& p)
{
    su_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    point.byKind = su_dPOINT::KIND_CONTROL;
    return point;
}

double Length(const DPoint& a, const DPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
}  // namespace

CContourNodes::CContourNodes(const std::vector<su_dPOINT>& contour, bool bClosed) : m_bClosed(bClosed)
{
    const size_t n = contour.size();
    m_roles.resize(n);
    bool bPendingIn = false;
    DPoint pendingIn;
    // Each curve takes three indices: the node, its out handle and the next node's in handle. That
    // in handle is held in pendingIn until the next node is built.
    for (size_t i = 0; i < n;)
    {
        Node node;
        node.point = contour[i];
        if (bPendingIn)
        {
            node.bCurveIn = true;
            node.in = pendingIn;
            bPendingIn = false;
        }
        const size_t k = m_nodes.size();
        m_roles[i] = {k, ROLE_NODE};
        // An open contour's last Bezier start needs a fourth point to end on, so it reads as a
        // plain node. A closed contour's last curve may instead end on node 0.
        const bool bCurve = contour[i].StartsBezier() && (i + 3 < n || (bClosed && i + 3 == n));
        if (bCurve)
        {
            node.bCurveOut = true;
            node.out = Of(contour[i + 1]);
            m_roles[i + 1] = {k, ROLE_HANDLE_OUT};
            // On the closing curve of a closed contour, the in handle belongs to node 0.
            m_roles[i + 2] = {i + 3 < n ? k + 1 : 0, ROLE_HANDLE_IN};
            bPendingIn = true;
            pendingIn = Of(contour[i + 2]);
            i += 3;
        }
        else
            ++i;
        m_nodes.push_back(node);
    }
    if (bPendingIn && !m_nodes.empty())  // the closing stretch is a curve
    {
        m_nodes[0].bCurveIn = true;
        m_nodes[0].in = pendingIn;
    }
}

std::vector<su_dPOINT> CContourNodes::Contour() const
{
    std::vector<su_dPOINT> out;
    for (size_t k = 0; k < m_nodes.size(); ++k)
    {
        const Node& node = m_nodes[k];
        su_dPOINT point = node.point;
        // Only a curve that reaches a next node emits its two control points, matching the count
        // IndexOf uses.
        const bool bCurve = node.bCurveOut && HasNext(k);
        point.byKind = !bCurve ? su_dPOINT::KIND_LINE
                               : (node.bCurveIn && HasPrevious(k) ? su_dPOINT::KIND_BEZIER_JOIN : su_dPOINT::KIND_BEZIER);
        out.push_back(point);
        if (bCurve)
        {
            out.push_back(Control(node.out));
            out.push_back(Control(m_nodes[Next(k)].in));
        }
    }
    return out;
}

size_t CContourNodes::IndexOf(size_t k) const
{
    size_t nIndex = 0;
    for (size_t j = 0; j < k && j < m_nodes.size(); ++j)
        nIndex += m_nodes[j].bCurveOut && HasNext(j) ? 3 : 1;
    return nIndex;
}

bool CContourNodes::RoleOf(size_t i, size_t& nNode, Role& role) const
{
    if (i >= m_roles.size())
        return false;
    nNode = m_roles[i].first;
    role = m_roles[i].second;
    // This is false both past the contour and when the recorded node index is not a node.
    return nNode < m_nodes.size();
}

void CContourNodes::ToCorner(size_t k)
{
    // Only the flag changes; the handles keep their places.
    m_nodes[k].point.byFlag = NODE_CORNER;
}

void CContourNodes::ToSmooth(size_t k, bool bSymmetric)
{
    Node& node = m_nodes[k];
    const DPoint p = Of(node.point);
    const DPoint before = HasPrevious(k) ? Of(m_nodes[Previous(k)].point) : p;
    const DPoint after = HasNext(k) ? Of(m_nodes[Next(k)].point) : p;
    double dChord = Length(before, after);
    DPoint d{1.0, 0.0};
    if (dChord > 0.0)
        d = DPoint{(after.x - before.x) / dChord, (after.y - before.y) / dChord};
    double dOut = 0.0, dIn = 0.0;
    if (HasNext(k))
    {
        Node& next = m_nodes[Next(k)];
        // A straight side first gets handles a third of the way along it, at both ends.
        if (!node.bCurveOut)
        {
            node.out = DPoint{p.x + (after.x - p.x) / 3, p.y + (after.y - p.y) / 3};
            next.in = DPoint{after.x + (p.x - after.x) / 3, after.y + (p.y - after.y) / 3};
            node.bCurveOut = next.bCurveIn = true;
        }
        dOut = Length(p, node.out);
    }
    if (HasPrevious(k))
    {
        Node& previous = m_nodes[Previous(k)];
        if (!node.bCurveIn)
        {
            node.in = DPoint{p.x + (before.x - p.x) / 3, p.y + (before.y - p.y) / 3};
            previous.out = DPoint{before.x + (p.x - before.x) / 3, before.y + (p.y - before.y) / 3};
            node.bCurveIn = previous.bCurveOut = true;
        }
        dIn = Length(p, node.in);
    }
    // For example, handle lengths 2 and 4 become 3 each.
    if (bSymmetric && HasNext(k) && HasPrevious(k))
        dOut = dIn = (dOut + dIn) / 2;
    // Both handles are turned parallel to the line from the previous node to the next one, keeping
    // their lengths.
    if (HasNext(k))
        node.out = DPoint{p.x + d.x * dOut, p.y + d.y * dOut};
    if (HasPrevious(k))
        node.in = DPoint{p.x - d.x * dIn, p.y - d.y * dIn};
    node.point.byFlag = bSymmetric ? NODE_SYMMETRIC : NODE_SMOOTH;
}

void CContourNodes::ToLine(size_t k)
{
    if (!HasNext(k))
        return;
    // The handles' coordinates stay stored and only their use is switched off.
    m_nodes[k].bCurveOut = false;
    m_nodes[Next(k)].bCurveIn = false;
}

void CContourNodes::FollowHandle(size_t k, Role moved)
{
    Node& node = m_nodes[k];
    const BYTE byKind = node.point.byFlag;
    if ((byKind != NODE_SMOOTH && byKind != NODE_SYMMETRIC) || !node.bCurveIn || !node.bCurveOut ||
        !HasNext(k) || !HasPrevious(k) || moved == ROLE_NODE)
        return;
    const DPoint p = Of(node.point);
    const DPoint& dragged = moved == ROLE_HANDLE_OUT ? node.out : node.in;
    DPoint& other = moved == ROLE_HANDLE_OUT ? node.in : node.out;
    const double dDragged = Length(p, dragged);
    if (!(dDragged > 0.0))
        return;
    // For example, with the node at (0,0), a dragged handle at (3,4) (length 5) and a smooth
    // node's other handle of length 2, the other handle moves to (-1.2,-1.6).
    const double dLength = byKind == NODE_SYMMETRIC ? dDragged : Length(p, other);
    other = DPoint{p.x - (dragged.x - p.x) / dDragged * dLength, p.y - (dragged.y - p.y) / dDragged * dLength};
}
