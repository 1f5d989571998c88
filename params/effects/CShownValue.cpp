/*
 * Keeps a loaded value beside the number the page shows for it. Storing a shown number the user
 * has not changed returns the exact loaded value rather than one converted back from the display.
 */
#include "CShownValue.h"

#include "UnitScale.h"

namespace
{
const double PER_CENT = 100.0;
}

void CShownValue::Load(double dValue, double dShown)
{
    m_bLoaded = true;
    m_dLoaded = dValue;
    m_dShown = m_dLoadedShown = dShown;
}

double CShownValue::Store(double dConverted) const
{
    // A fraction of 0.255 loaded shows 25.5 and stores back as 0.255; after an edit to 30 it
    // stores 0.3.
    return m_bLoaded && m_dShown == m_dLoadedShown ? m_dLoaded : dConverted;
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
