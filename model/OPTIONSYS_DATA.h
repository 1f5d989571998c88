#pragma once
// Display options kept by the option store; colours, flags, resolution and grid spacing also go into designs.
#include "ClassLibCore.h"

#include <cstddef>

struct OPTIONSYS_DATA
{
    enum { COLORS = 7, SWITCHES = 9 };
    enum Unit { UNIT_MILLIMETRE = 0, UNIT_CENTIMETRE = 1, UNIT_INCH = 2 };

    COLORREF crBackground = RGB(0xC0, 0xC0, 0xC0);
    COLORREF crOutline = RGB(0, 0, 0);
    COLORREF crSelOutline = RGB(0xFF, 0xFF, 0xFF);
    COLORREF crControl = RGB(0x0A, 0x0A, 0x0A);
    COLORREF crSelControl = RGB(0xFF, 0xFF, 0xFF);
    COLORREF crSixth = RGB(0, 0x80, 0);           // the options page keeps the control-point colour here
    COLORREF crSeventh = RGB(0xFF, 0xFF, 0xFF);   // ... and the selected control-point colour here
    int nPointShape = 1;                           // 1 square, 0 cross
    int bSwapButtons = 0;
    int bSnapGrid = 0;
    int nUnit = UNIT_MILLIMETRE;
    double dResolution = 65.0;
    double dGridX = 10.0;                          // millimetres
    double dGridY = 10.0;
    int nSwitch[SWITCHES] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // display switches, as g_DisplaySwitches

    COLORREF* Colors() { return &crBackground; }
    const COLORREF* Colors() const { return &crBackground; }
};
static_assert(sizeof(OPTIONSYS_DATA) == 112 && offsetof(OPTIONSYS_DATA, dResolution) == 48 &&
                  offsetof(OPTIONSYS_DATA, nSwitch) == 72,
              "OPTIONSYS_DATA keeps the option store's layout");
static_assert(offsetof(OPTIONSYS_DATA, crSeventh) == 6 * sizeof(COLORREF), "the seven colours are contiguous");
