#pragma once
// Short stitches on the inner side of a satin column's curves. A rung is crowded on rail A when its A end and
// the next rung's (the one before, for the last) lie closer than the critical ratio times their B ends, and
// the other way round. A run of rungs crowded on one rail is taken in groups of n, the count (1-5): rung k
// (1 to n) of a group ends at fraction f(n, k) of its length, measured from its end on the other (outer) rail,
// f being row n of the record's triangle. Method 1 takes each group's fractions in an order drawn from a
// generator seeded by the object, so stitching the same object again gives the same stitches.
#include "CSatinStitcher.h"
#include "STITCH_EFFECT.h"
#include "su_dPOINT.h"

class CShortStitches
{
public:
    enum { MAX_COUNT = 5 };
    static constexpr double MIN_FRACTION = 0.5;  // the page's bounds, kept for records from elsewhere

    CShortStitches(const EFFECT_SHORT& record, unsigned int nSeed);

    void Apply(std::vector<SatinRung>& rungs) const;
    // A seed from the object's outline, the same for the same outline.
    static unsigned int Seed(const std::vector<std::vector<su_dPOINT>>& contours);

private:
    // f(n, k), k from 1, as the record holds it, held to MIN_FRACTION-1.
    double Fraction(int n, int k) const;
    // 0 not crowded, 1 crowded on rail A, 2 on rail B.
    static int Crowding(const std::vector<SatinRung>& rungs, size_t i, double dRatio);

    EFFECT_SHORT m_record;
    int m_nCount;
    unsigned int m_nSeed;
};
