#include "DesignArea.h"

#include "MYCDC.h"

#include <algorithm>

namespace
{
const double SLACK = 1e-6;  // logical units: a size typed in inches comes back a hair off
}  // namespace

bool StaysInDesignArea(const AreaBox& before, const AreaBox& after)
{
    const double dArea = MYCDC::DESIGN_AREA;
    return after.dLeft >= std::min(0.0, before.dLeft) - SLACK && after.dTop >= std::min(0.0, before.dTop) - SLACK &&
           after.dRight <= std::max(dArea, before.dRight) + SLACK &&
           after.dBottom <= std::max(dArea, before.dBottom) + SLACK;
}
