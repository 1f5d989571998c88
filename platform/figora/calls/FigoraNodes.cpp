// The node commands of the reshape tool: the node it picked becomes a corner, smooth or symmetric, or the piece
// after it straight. Each change is one undo step and stitches the object again.
#include "Figora.h"

#include "CContourNodes.h"
#include "CReshapeTool.h"
#include "CSelection.h"
#include "EngineCall.h"

#include <functional>

namespace
{
// Compares exactly, including kind and flag, so any change to a point counts.
bool Same(const std::vector<su_dPOINT>& a, const std::vector<su_dPOINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].byKind != b[i].byKind || a[i].byFlag != b[i].byFlag)
            return false;
    return true;
}

// Tries the change on CContourNodes built from the picked contour, and writes the result back only
// if the points differ. A node already of the asked kind therefore records no step and returns
// false.
bool ChangeNode(MYCDC* pContext, const std::function<void(CContourNodes&, size_t)>& change)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        CReshapeTool& reshape = engine.input.reshape;
        size_t nObject = 0, nContour = 0, nPoint = 0;
        if (!CReshapeTool::IsActive(context) || !reshape.PickedNode(engine, nObject, nContour, nPoint))
            return false;
        CDesignObject& object = *engine.Objects()[nObject];
        CContourNodes nodes(object.contours[nContour], object.IsRegion());
        size_t nNode = 0;
        CContourNodes::Role role = CContourNodes::ROLE_NODE;
        // The picked point must map to a node; RoleOf gives its node number, which the change
        // receives.
        if (!nodes.RoleOf(nPoint, nNode, role))
            return false;
        change(nodes, nNode);
        const std::vector<su_dPOINT> contour = nodes.Contour();
        if (Same(contour, object.contours[nContour]))
            return false;
        engine.RecordStep();
        CDesignObject& changed = *engine.Objects()[nObject];  // the same object: the step copied the list
        changed.contours[nContour] = contour;
        // The pick is set again from the node's index in the new contour, which can differ from
        // nPoint.
        reshape.RepickNode(nodes.IndexOf(nNode));
        // The object is stitched again after its contour changes and before the design is marked
        // changed.
        engine.Restitch(changed);
        CSelection::DesignChanged(context, engine);
        return true;
    });
}
}  // namespace

bool IsSelPoint_Draw(MYCDC* pContext)
{
    // True only while the reshape tool is active and has a picked node.
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        size_t nObject = 0, nContour = 0, nPoint = 0;
        return CReshapeTool::IsActive(context) && engine.input.reshape.PickedNode(engine, nObject, nContour, nPoint);
    });
}

bool ToAngle_Draw(MYCDC* pContext)
{
    // The node becomes a corner.
    return ChangeNode(pContext, [](CContourNodes& nodes, size_t k) { nodes.ToCorner(k); });
}

bool ToSmooth_Draw(MYCDC* pContext)
{
    return ChangeNode(pContext, [](CContourNodes& nodes, size_t k) { nodes.ToSmooth(k, false); });
}

bool ToSymmetry_Draw(MYCDC* pContext)
{
    // Passing true makes the smooth node symmetric; ToSmooth_Draw passes false.
    return ChangeNode(pContext, [](CContourNodes& nodes, size_t k) { nodes.ToSmooth(k, true); });
}

bool ToLine_Draw(MYCDC* pContext)
{
    return ChangeNode(pContext, [](CContourNodes& nodes, size_t k) { nodes.ToLine(k); });
}
