#pragma once
// The select tool's scope outside backdrop editing: the design's shown objects (CSelection). An object is picked
// with its bundle: its combination and every object of its group.
#include "CSelectionScope.h"

class CObjectScope : public CSelectionScope
{
public:
    explicit CObjectScope(CDesign& design) : m_design(design) {}

    bool Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const override;
    int TopmostAt(const DPoint& point, double dTolerance) const override;
    bool IsSelected(size_t nIndex) const override;
    void SetSelected(size_t nIndex, bool bSelected) override;
    bool SelectOnly(size_t nIndex) override;
    bool Clear() override;
    bool AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom) override;
    void Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool bResize) override;
    void Announce(MYCDC& context) override;
    bool KeptInDesignArea() const override { return true; }

private:
    CDesign& m_design;
};
