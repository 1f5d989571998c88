#pragma once
// What the select tool picks, moves and resizes: the design's objects, or in backdrop editing (bPictureEdit)
// the image objects alone. Indices count within the scope's own list.
#include "CPolyline.h"
#include "MYCDC.h"

#include <functional>
#include <memory>

class CDesign;

class CSelectionScope
{
public:
    static std::unique_ptr<CSelectionScope> For(MYCDC& context, CDesign& design);
    virtual ~CSelectionScope() = default;

    // The rectangle around the selected items; false without a selection.
    virtual bool Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const = 0;
    // The topmost item touched at the point, -1 for none.
    virtual int TopmostAt(const DPoint& point, double dTolerance) const = 0;
    virtual bool IsSelected(size_t nIndex) const = 0;
    virtual void SetSelected(size_t nIndex, bool bSelected) = 0;
    // Each true when the selection changed.
    virtual bool SelectOnly(size_t nIndex) = 0;
    virtual bool Clear() = 0;
    virtual bool AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom) = 0;
    // Maps the selected items as one undo step (bResize: a resize, after which stitches are made again).
    virtual void Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool bResize) = 0;
    // After a change of the selection: the view is told and repaints.
    virtual void Announce(MYCDC& context) = 0;
    // Whether drags keep the items to the design area: the design's objects do, backdrop pictures need not.
    virtual bool KeptInDesignArea() const = 0;
};
