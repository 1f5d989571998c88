#pragma once
// One of the two rhinestone devices A-B held in MYCDC.
#include "DEVICE_DRAW.h"

struct RHINESTONE_DRAW : DEVICE_DRAW
{
};
