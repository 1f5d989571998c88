#pragma once
// One design window's zoom and scroll origin, and the view before its last zoom (V goes back to it). Every window
// on a design keeps its own; the design's one engine context carries the place of the window whose call runs.
#include "su_dPOINT.h"

struct MYCDC;

class CViewPlace
{
public:
    // The place into the context, for a call of its window.
    void Put(MYCDC& context) const;
    // The place as a call left it in the context.
    void Take(const MYCDC& context);

private:
    double m_dZoom = 0.0;
    double m_dOldZoom = 0.0;
    su_dPOINT m_ptOrigin;
    su_dPOINT m_ptOldOrigin;
};
