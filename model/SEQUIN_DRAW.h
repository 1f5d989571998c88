#pragma once
// One of the four sequin devices A-D held in MYCDC.
#include "DEVICE_DRAW.h"

struct SEQUIN_DRAW : DEVICE_DRAW
{
};
