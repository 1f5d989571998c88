/*
 * Converts a parameter's value between the record and its page, remembering the loaded value so
 * that an unchanged page stores it back exactly. ShownAs and Store act only after Load; before
 * that, Store returns the converted value.
 */
#include "CShownValue.h"

#include "UnitScale.h"

namespace
{
const double PER_CENT = 100.0;
}

ValueRange CShownValue::LengthRange(const ValueRange& millimetres)
{
    return {ToUserUnit(millimetres.dMin), ToUserUnit(millimetres.dMax)};
}

ValueRange CShownValue::PercentRange(const ValueRange& fractions)
{
    // 0.05-0.5 becomes 5-50.
    return {fractions.dMin * PER_CENT, fractions.dMax * PER_CENT};
}

void CShownValue::Load(double dValue, double dShown)
{
    m_bLoaded = true;
    // A new load forgets any bound recorded for the previous one.
    m_bBound = false;
    m_dLoaded = dValue;
    m_dShown = m_dLoadedShown = dShown;
}

void CShownValue::ShownAs(double dFieldValue)
{
    // Loaded 120 with max 100 records 100, and while the page still shows 100, storing gives back
    // 120.
    if (!m_bLoaded || m_dShown != m_dLoadedShown || dFieldValue == m_dLoadedShown)
        return;
    m_bBound = true;
    m_dBound = dFieldValue;
}

bool CShownValue::IsAsLoaded() const
{
    return m_dShown == m_dLoadedShown || (m_bBound && m_dShown == m_dBound);
}

double CShownValue::Store(double dConverted) const
{
    return m_bLoaded && IsAsLoaded() ? m_dLoaded : dConverted;
}

void CShownValue::LoadLength(double dMillimetres)
{
    Load(dMillimetres, ToUserUnit(dMillimetres));
}

double CShownValue::StoreLength() const
{
    return Store(FromUserUnit(m_dShown));
}

void CShownValue::LoadPercent(double dFraction)
{
    Load(dFraction, dFraction * PER_CENT);
}

double CShownValue::StorePercent() const
{
    return Store(m_dShown / PER_CENT);
}
