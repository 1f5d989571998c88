#pragma once
// The work-sheet template that ships with the program: an A4 portrait page, 1000 units high and 707 wide.
#include "ClassLib.h"

class CDefaultTemplate
{
public:
    // Appends the template's objects; the caller owns them.
    static void Build(CObList& objects);
};
