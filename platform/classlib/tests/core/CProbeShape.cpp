/*
 * Supplies CProbeShape's run-time class record, with dynamic creation, in the probe module.
 */
#include "CProbeShape.h"

IMPLEMENT_DYNCREATE(CProbeShape, CObject)
