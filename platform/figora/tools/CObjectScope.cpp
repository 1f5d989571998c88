/*
 * Forwards the select tool's queries to CSelection over the design it holds. Any change to an
 * object's selection goes through CObjectUnits::Bundle, so the object's whole bundle changes with
 * it.
 */
#include "CObjectScope.h"

#include "CObjectHit.h"
#include "CObjectUnits.h"
#include "CSelection.h"

bool CObjectScope::Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    return CSelection::Box(m_design, dLeft, dTop, dRight, dBottom);
}

int CObjectScope::TopmostAt(const DPoint& point, double dTolerance) const
{
    return CSelection::TopmostAt(m_design, point, dTolerance);
}

bool CObjectScope::IsSelected(size_t nIndex) const
{
    return m_design.Objects()[nIndex]->bSelected;
}

void CObjectScope::SetSelected(size_t nIndex, bool bSelected)
{
    for (size_t i : CObjectUnits::Bundle(m_design.Objects(), nIndex, true))
        m_design.Objects()[i]->bSelected = bSelected;
}

bool CObjectScope::SelectOnly(size_t nIndex)
{
    const auto& objects = m_design.Objects();
    const std::vector<size_t> bundle = CObjectUnits::Bundle(objects, nIndex, true);
    bool bChanged = false;
    // Walks the objects and the bundle together in one pass, so the bundle's indices must come in
    // ascending order. It returns true only if some flag actually changed.
    for (size_t i = 0, k = 0; i < objects.size(); ++i)
    {
        const bool bIn = k < bundle.size() && bundle[k] == i;
        k += bIn ? 1 : 0;
        bChanged = bChanged || objects[i]->bSelected != bIn;
        objects[i]->bSelected = bIn;
    }
    return bChanged;
}

bool CObjectScope::Clear()
{
    return CSelection::Clear(m_design);
}

bool CObjectScope::AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom)
{
    const auto& objects = m_design.Objects();
    bool bChanged = false;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // Hidden objects and already selected objects are skipped. Each match selects its whole
        // bundle.
        if (!objects[i]->bSelected && !objects[i]->bHidden &&
            CObjectHit::WhollyInside(*objects[i], dLeft, dTop, dRight, dBottom))
        {
            SetSelected(i, true);
            bChanged = true;
        }
    }
    return bChanged;
}

void CObjectScope::Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool bResize)
{
    CSelection::Transform(context, m_design, map, bResize);
}

void CObjectScope::Announce(MYCDC& context)
{
    CSelection::Announce(context, m_design);
}
