/*
 * Turns each colour change record into a pending colour and counts a stop when an earlier change
 * to another colour is still pending.
 */
#include "CTapeColours.h"

int CTapeColours::Change(int nNeedle)
{
    const int nStops = HasChangePending() ? 1 : 0;
    // Needle 0 takes the next colour: from colour 255 it wants 256, which wraps to 0 and marks the
    // colour as reused.
    const int nWanted = nNeedle > 0 ? nNeedle : m_nColour + 1;
    m_nPending = nWanted % COLOURS;
    m_bPendingReused = nWanted >= COLOURS;
    return nStops;
}
