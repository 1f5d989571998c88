/*
 * Lets the select tool act on the design's image objects. Selection flags are read and written
 * directly on the design's image list. Hit tests walk the list from its end, and Transform maps
 * each selected image's box as one undo step. Whether images are shown is read once at
 * construction, so a scope made while they are hidden picks nothing by point or by box.
 */
#include "CImageScope.h"

#include "CDesign.h"
#include "CSelection.h"
#include "EngineMessages.h"

#include <algorithm>

CImageScope::CImageScope(MYCDC& context, CDesign& design) : m_design(design), m_bShown(CImageObject::AreShown(context))
{
}

bool CImageScope::Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    bool bAny = false;
    for (const CImageObject& image : m_design.Images())
        if (image.bSelected)
            image.Widen(dLeft, dTop, dRight, dBottom, bAny);
    return bAny;
}

int CImageScope::TopmostAt(const DPoint& point, double dTolerance) const
{
    const ImageList& images = m_design.Images();
    // The walk goes from the last image to the first and returns the first hit, so later images
    // win. It returns -1 when images are hidden or none is touched.
    for (size_t i = images.size(); m_bShown && i-- > 0;)
        if (images[i].Touches(point, dTolerance))
            return static_cast<int>(i);
    return -1;
}

bool CImageScope::IsSelected(size_t nIndex) const
{
    return m_design.Images()[nIndex].bSelected;
}

void CImageScope::SetSelected(size_t nIndex, bool bSelected)
{
    m_design.Images()[nIndex].bSelected = bSelected;
}

bool CImageScope::SelectOnly(size_t nIndex)
{
    bool bChanged = false;
    ImageList& images = m_design.Images();
    for (size_t i = 0; i < images.size(); ++i)
    {
        // The change is checked before the flag is overwritten.
        bChanged = bChanged || images[i].bSelected != (i == nIndex);
        images[i].bSelected = i == nIndex;
    }
    return bChanged;
}

bool CImageScope::ClearAll(CDesign& design)
{
    bool bChanged = false;
    for (CImageObject& image : design.Images())
    {
        bChanged = bChanged || image.bSelected;
        image.bSelected = false;
    }
    return bChanged;
}

bool CImageScope::Clear()
{
    return ClearAll(m_design);
}

bool CImageScope::AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom)
{
    bool bChanged = false;
    for (CImageObject& image : m_design.Images())
    {
        // Only images wholly inside the box are added. Images already selected are untouched, and
        // none is deselected.
        const bool bInside = m_bShown && image.dLeft >= dLeft && image.dRight <= dRight && image.dTop >= dTop &&
                             image.dBottom <= dBottom;
        if (!image.bSelected && bInside)
        {
            image.bSelected = true;
            bChanged = true;
        }
    }
    return bChanged;
}

void CImageScope::Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool /*bResize*/)
{
    // The undo step is recorded even when no image is selected.
    m_design.RecordStep();
    for (CImageObject& image : m_design.Images())
    {
        if (!image.bSelected)
            continue;
        // Only two corners are mapped, and min/max keep left ≤ right after a flip. For example,
        // mirroring x to -x turns left 10, right 20 into left -20, right -10.
        const DPoint a = map(DPoint{image.dLeft, image.dTop}), b = map(DPoint{image.dRight, image.dBottom});
        image.dLeft = std::min(a.x, b.x);
        image.dRight = std::max(a.x, b.x);
        image.dTop = std::min(a.y, b.y);
        image.dBottom = std::max(a.y, b.y);
    }
    CSelection::DesignChanged(context, m_design);
}

void CImageScope::Announce(MYCDC& context)
{
    PostEngineMessage(context, WM_DRAW_SELCHANGE, 0, 0);
    RepaintDesign(context);
}
