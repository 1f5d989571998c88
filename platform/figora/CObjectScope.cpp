/*
 * Adapts the engine's object list to a selection interface. Most calls forward to CSelection's
 * static helpers with the held engine, while IsSelected, SetSelected and AddWhollyInside read or
 * write each object's bSelected flag directly. SelectOnly, Clear and AddWhollyInside report
 * whether any flag changed, which a caller can use to decide whether to Announce.
 */
#include "CObjectScope.h"

#include "CObjectHit.h"
#include "CSelection.h"

bool CObjectScope::Box(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    return CSelection::Box(m_engine, dLeft, dTop, dRight, dBottom);
}

int CObjectScope::TopmostAt(const DPoint& point, double dTolerance) const
{
    return CSelection::TopmostAt(m_engine, point, dTolerance);
}

bool CObjectScope::IsSelected(size_t nIndex) const
{
    // There is no bounds check, so nIndex must be below the engine's object count.
    return m_engine.Objects()[nIndex]->bSelected;
}

void CObjectScope::SetSelected(size_t nIndex, bool bSelected)
{
    m_engine.Objects()[nIndex]->bSelected = bSelected;
}

bool CObjectScope::SelectOnly(size_t nIndex)
{
    return CSelection::SelectOnly(m_engine, nIndex);
}

bool CObjectScope::Clear()
{
    return CSelection::Clear(m_engine);
}

bool CObjectScope::AddWhollyInside(double dLeft, double dTop, double dRight, double dBottom)
{
    bool bChanged = false;
    for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
    {
        // Objects that are already selected are skipped, so the result is true only when at least
        // one object newly joined the selection.
        if (!object->bSelected && CObjectHit::WhollyInside(*object, dLeft, dTop, dRight, dBottom))
        {
            object->bSelected = true;
            bChanged = true;
        }
    }
    return bChanged;
}

void CObjectScope::Transform(MYCDC& context, const std::function<DPoint(const DPoint&)>& map, bool bResize)
{
    CSelection::Transform(context, m_engine, map, bResize);
}

void CObjectScope::Announce(MYCDC& context)
{
    CSelection::Announce(context, m_engine);
}
