#pragma once
#include "ProbeApi.h"

// A class of the probe module that can be created from its run-time class.
class PROBE_API CProbeShape : public CObject
{
    DECLARE_DYNCREATE(CProbeShape)
public:
    int m_nSides = 5;
};
