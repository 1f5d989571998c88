/*
 * Turns one effect record into hooks on CTatamiStitcher::Rows and into helpers for column
 * fractions and outline widening. Ends and Gaps install lambdas that hold their own copies of the
 * effect objects, so the rows do not depend on this object staying alive. Widened offsets the
 * whole region outwards by half the compensation and puts its largest ring first.
 */
#include "CFillEffects.h"

#include "COutlineOffset.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
double Widening(const EFFECT_COMPENSATE& compensate)
{
    // A compensation that is off or not finite gives 0, and with 0 Widened returns the region
    // unchanged.
    const double dValue = UserValueToLogic(compensate.dValue) / 2.0;
    if (compensate.bOn == 0 || !std::isfinite(dValue))
        return 0.0;
    return std::max(-CFillEffects::MAX_WIDENING, std::min(CFillEffects::MAX_WIDENING, dValue));
}
}  // namespace

CFillEffects::CFillEffects(const STITCH_EFFECT& effect)
    : m_ends(effect.compensate, effect.sawtooth), m_bGradient(effect.gradient.bOn != 0), m_gradient(effect.gradient),
      m_sphere(effect.sphere.bOn != 0, effect.sphere.byKind), m_dWidening(Widening(effect.compensate))
{
}

void CFillEffects::Ends(CTatamiStitcher::Rows& rows) const
{
    if (!m_ends.IsActive())
        return;
    const CRungEnds ends = m_ends;
    rows.ends = [ends](int nRow, double& xLow, double& xHigh) {
        // The row piece is laid on the x axis with a as its low end, so CRungEnds moves only x.
        // nRow stands in as the rung index that drives the sawtooth ramp.
        DPoint a{xLow, 0.0}, b{xHigh, 0.0};
        ends.Apply(nRow, a, b);
        xLow = a.x;
        xHigh = b.x;
    };
}

void CFillEffects::Gaps(CTatamiStitcher::Rows& rows) const
{
    if (!m_bGradient && !m_sphere.IsActive())
        return;
    const bool bGradient = m_bGradient;
    const CGradientSpacing gradient = m_gradient;
    const CSphereDistortion sphere = m_sphere;
    const double dSpacing = rows.dSpacing;
    // The previous gap is copied before rows.gap is overwritten, so the new lambda never calls
    // itself.
    const std::function<double(double)> own = rows.gap;  // the rows' own gaps, which the gradient replaces
    // The base gap is the gradient's, else the rows' previous gap, else the plain spacing. The
    // sphere's factor then scales whichever base was chosen.
    rows.gap = [=](double t) { return (bGradient ? gradient.Gap(t) : own ? own(t) : dSpacing) * sphere.Factor(t); };
}

std::vector<double> CFillEffects::Fractions(double dColumnLength, std::vector<double> fractions) const
{
    if (m_bGradient)
        fractions = m_gradient.Fractions(dColumnLength);
    if (m_sphere.IsActive())
        for (double& f : fractions)
            f = m_sphere.Map(f);
    return fractions;
}

std::vector<CPolyline> CFillEffects::Widened(const std::vector<CPolyline>& region) const
{
    if (m_dWidening == 0.0)
        return region;
    // A negative inset moves the outline out. Sorting by absolute area puts the outer ring first,
    // and the stable sort keeps rings of equal area in the order the offset returned them.
    std::vector<CPolyline> widened = COutlineOffset::Inset(region, -m_dWidening);
    // The outline before its holes, as the region was given.
    std::stable_sort(widened.begin(), widened.end(), [](const CPolyline& a, const CPolyline& b) {
        return std::fabs(COutlineOffset::SignedArea(a.Points())) > std::fabs(COutlineOffset::SignedArea(b.Points()));
    });
    return widened.empty() ? region : widened;
}
