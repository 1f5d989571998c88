#pragma once
// Spherical distortion of a fill's rows or a column's rungs about the object's centre: the rows (rungs), evenly
// spaced at t0 from 0 to 1 across the object (along the column), move to t = Map(t0), so the gap at t is the
// spacing times Factor(t), Map's slope there. Kind 1 (outside the sphere) is a dome seen from above: the rows lie
// evenly on a spherical cap reaching 60 degrees from its top, t = (1 + sin(60 (2 t0 - 1)) / sin 60) / 2, so they
// crowd towards the edges (0.60 x the spacing) and open up in the middle (1.21 x). Kind 2 (inside the sphere)
// is the reverse, a bowl: 1.65 x at the edges, 0.83 x in the middle. Kind 0 (perspective) is a plane tilted away
// at t = 0: t = (3^t0 - 1) / 2, the gap growing from 0.55 x to 1.65 x. The row count stays as without it. Off,
// or another kind: no change.
class CSphereDistortion
{
public:
    enum { PERSPECTIVE = 0, OUTSIDE = 1, INSIDE = 2 };

    CSphereDistortion(bool bOn, int nKind);

    bool IsActive() const { return m_nKind >= 0; }
    // Where a row evenly spaced at t0 (0-1) lies.
    double Map(double t0) const;
    // The gap's factor at t (0-1), Map's slope at the t0 it comes from.
    double Factor(double t) const;

private:
    int m_nKind;  // -1: no distortion
};
