#pragma once
// One rhinestone scheme: which devices work together (mask A=1, B=2) and their spacing.
// Held by pointer in scheme lists; the list's owner deletes the schemes.
#include "ClassLibCore.h"

struct RHINESTONE_SCHEME
{
    int nDevices = 0;        // device mask; in the engine's catalogue also the scheme's number
    double dSpacing = 0.0;   // millimetres
};
