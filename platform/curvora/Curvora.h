#pragma once
// Curve geometry: points, arcs, ellipses and cubic Bezier pieces in double precision.
#include <windows.h>

#ifdef CURVORA_BUILD
#define CURVORA_API __declspec(dllexport)
#else
#define CURVORA_API __declspec(dllimport)
#endif

struct tagxypoint
{
    double x;
    double y;
};

// Points and distances.
CURVORA_API tagxypoint middle(tagxypoint a, tagxypoint b);
CURVORA_API double dis_pp(double x1, double y1, double x2, double y2);
CURVORA_API bool _getpointatsect(const tagxypoint& from, const tagxypoint& toward, const double& distance,
                                 tagxypoint& out);
CURVORA_API void _rotationpoint(const tagxypoint& centre, tagxypoint& p, const double& angle);
CURVORA_API double _getangletoxaax(double x0, double y0, double x1, double y1);

// Arcs and ellipses as cubic pieces.
CURVORA_API bool _getctrlpointsfromarcex(tagxypoint* in, tagxypoint* out);
CURVORA_API void _getellipsepoints(tagxypoint a, tagxypoint b, tagxypoint c, tagxypoint* out);

// Cubic pieces.
CURVORA_API bool _ispointatcurve(const POINT* ctrl, const tagxypoint& pt, const double& tolerance, double* t);
CURVORA_API bool _addpointtocurve(tagxypoint* ctrl, double t, tagxypoint* out);
