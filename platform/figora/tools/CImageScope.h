#pragma once
// The select tool's scope in backdrop editing: the image objects, those shown (display switch 8, the backdrop)
// alone picked.
#include "CSelectionScope.h"

class CImageScope : public CSelectionScope
{
public:
    CImageScope(MYCDC& context, CDesign& design);

    bool Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const override;
    int TopmostAt(const DPoint& point, double dTolerance) const override;
    bool IsSelected(size_t nIndex) const override;
    void SetSelected(size_t nIndex, bool bSelected) override;
    bool SelectOnly(size_t nIndex) override;
    bool Clear() override;
    bool AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom) override;
    void Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool bResize) override;
    void Announce(MYCDC& context) override;
    bool KeptInDesignArea() const override { return false; }

    // Drops the image objects' selection; true when it changed.
    static bool ClearAll(CDesign& design);

private:
    CDesign& m_design;
    bool m_bShown;
};
