/*
 * Copies one window's current and previous zoom and origin into the shared context before a call,
 * then back afterwards.
 */
#include "CViewPlace.h"

#include "MYCDC.h"

void CViewPlace::Put(MYCDC& context) const
{
    context.dZoom = m_dZoom;
    context.dOldZoom = m_dOldZoom;
    context.ptOrigin = m_ptOrigin;
    context.ptOldOrigin = m_ptOldOrigin;
}

// Pairs with Put, so the window keeps whatever zoom the call changed.
void CViewPlace::Take(const MYCDC& context)
{
    m_dZoom = context.dZoom;
    m_dOldZoom = context.dOldZoom;
    m_ptOrigin = context.ptOrigin;
    m_ptOldOrigin = context.ptOldOrigin;
}
