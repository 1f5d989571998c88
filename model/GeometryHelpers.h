#pragma once
// Bounding boxes of outlines that mix straight segments and cubic Bezier pieces, rectangle unions and
// point comparisons.
#include "GROUP_INDEX.h"
#include "su_dRECT.h"

// out.x, out.y = the middle of a and b; the bytes of out stay.
void MidPoint(const su_dPOINT& a, const su_dPOINT& b, su_dPOINT& out);
// Splits the piece (start, control 1, control 2, end) at t = 0.5 and appends the seven points of the halves.
void SplitBezier(const su_dPOINT piece[4], CList<su_dPOINT>* pOut);
// Widens the bounds by the Bezier pieces of the list, bounded by their curves rather than their controls.
void GetBezierBoundRect(const CList<su_dPOINT>* pPoints, double& dMinX, double& dMinY, double& dMaxX,
                        double& dMaxY);
// The tight box of an outline; an empty list gives a cleared rectangle.
void GetPointListBoundRect(const CList<su_dPOINT>* pPoints, su_dRECT* pRect);
// The union of the boxes of all groups; no groups give a cleared rectangle.
void GetGroupListBoundRect(const CList<su_dPOINT>* pPoints, const CList<GROUP_INDEX>* pGroups, su_dRECT* pRect);
// Moves every point by (delta[0], delta[1]).
void OffsetPointList(CList<su_dPOINT>* pPoints, const double delta[2]);
// Scales every point about the low corner of the groups' box.
void ScalePointList(CList<su_dPOINT>* pPoints, const CList<GROUP_INDEX>* pGroups, const double& dFactor);

// Unions that ignore empty rectangles; out may be a or b.
void UnionIntRect(const CRect& a, const CRect& b, CRect& out);
bool IsIntRectEmpty(const CRect& r);
void UnionDRect(const su_dRECT& a, const su_dRECT& b, su_dRECT& out);
bool IsDRectEmpty(const su_dRECT& r);
// Sets the centre half-way between the corners.
void CenterDRect(su_dRECT& r);

void CalcDistance(const double& x1, const double& y1, const double& x2, const double& y2, double& dOut);

// Equal within 0.001 on both axes with the same kind byte.
bool PointsEqual(const su_dPOINT& a, const su_dPOINT& b);
bool PointTriplesEqual(const su_dPOINT a[3], const su_dPOINT b[3]);
