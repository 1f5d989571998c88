#pragma once
// The sequin and rhinestone devices the design's stitches were made with: a device written into the context
// is taken into use by its number, and only a device that differs from the one in use changes the design.
#include "MYCDC.h"

class CDesignObject;

class CDevicesInUse
{
public:
    // Takes every device of the context as in use (a new or opened design), or those of one kind.
    void TakeAll(const MYCDC& context);
    void TakeAll(const MYCDC& context, bool bStone);
    // Takes one device of the context; false when it equals the one in use or the number is out of range.
    bool Take(const MYCDC& context, bool bStone, int nDevice);
    // The object sews the effect with a scheme that uses the device (an empty repeat list: scheme 1, device A).
    static bool Uses(const CDesignObject& object, bool bStone, int nDevice);

private:
    SEQUIN_DRAW m_sequin[MYCDC::SEQUIN_DEVICES];
    RHINESTONE_DRAW m_rhinestone[MYCDC::RHINESTONE_DEVICES];
};
