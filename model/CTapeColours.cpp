#include "CTapeColours.h"

int CTapeColours::Change(int nNeedle)
{
    int nStops = m_nPending >= 0 ? 1 : 0;
    const int nWanted = nNeedle > 0 ? nNeedle : m_nColour + 1;
    const int nColour = nWanted % COLOURS;
    m_bPendingReused = nWanted >= COLOURS;
    m_nPending = nColour;
    if (nColour == m_nColour)
    {
        ++nStops;
        m_nPending = -1;
    }
    return nStops;
}
