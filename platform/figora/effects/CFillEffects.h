#pragma once
// The stitch effects a fill's rows or a column's rungs take from the effect record: the moves of the row (rung)
// ends by pull compensation and sawtooth, the gaps between rows by gradient spacing and spherical distortion, and
// for fills that follow their outline instead of running in rows the outline moved out by half the compensation.
#include "CGradientSpacing.h"
#include "CRungEnds.h"
#include "CSphereDistortion.h"
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"

class CFillEffects
{
public:
    // The outline moves at most this far (logical units): the compensation page's bound of 5 mm.
    static constexpr double MAX_WIDENING = 50.0;

    explicit CFillEffects(const STITCH_EFFECT& effect);

    // Compensation and sawtooth at the ends of each row piece.
    void Ends(CTatamiStitcher::Rows& rows) const;
    // The gap after a row: the spacing or the rows' own gap (or the gradient's gap) times the spherical
    // distortion's factor.
    void Gaps(CTatamiStitcher::Rows& rows) const;
    // Fractions along a column for its needle points: the gradient's, else the given ones, moved by the
    // spherical distortion.
    std::vector<double> Fractions(double dColumnLength, std::vector<double> fractions) const;
    bool HasGradient() const { return m_bGradient; }
    // The region moved out (mitred) by half the compensation, whatever its side; a negative value moves it in,
    // and a region that would vanish stays as it is.
    std::vector<CPolyline> Widened(const std::vector<CPolyline>& region) const;
    const CRungEnds& RungEnds() const { return m_ends; }

private:
    CRungEnds m_ends;
    bool m_bGradient;
    CGradientSpacing m_gradient;
    CSphereDistortion m_sphere;
    double m_dWidening;  // logical units outwards
};
