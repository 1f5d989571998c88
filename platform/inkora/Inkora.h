#pragma once
// Curve utilities: smooth curves through points as cubic Bezier pieces.
#include "ClassLib.h"
#include "su_dPOINT.h"

#ifdef INKORA_BUILD
#define INKORA_API __declspec(dllexport)
#else
#define INKORA_API __declspec(dllimport)
#endif

// Replaces out by a uniform Catmull-Rom curve through the points of in (end points repeated), as
// on-curve points and control points: kinds 1, then (3, 3, 2) repeated, ending 3, 3, 1. One point
// gives that point with kind 0, none gives nothing. Flag bytes are 0.
INKORA_API void SplineToBezier_HD(CList<su_dPOINT>& in, CList<su_dPOINT>& out);
