/*
 * Shortens satin rungs on whichever rail is crowded, where its needle points bunch up compared
 * with the other rail. Apply first marks each rung's crowding with Crowding. Rungs with the same
 * crowding in a row form a run, and each run cycles through m_nCount fractions in groups. A
 * group's order is either fixed or shuffled by an mt19937 seeded with m_nSeed. Seed hashes the
 * contours, so the same shape always gets the same shuffle.
 */
#include "CShortStitches.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
const int CROWDED_A = 1;
const int CROWDED_B = 2;
const int METHOD_RANDOM = 1;
}  // namespace

CShortStitches::CShortStitches(const EFFECT_SHORT& record, unsigned int nSeed)
    : m_record(record), m_nCount(std::max(1, std::min<int>(MAX_COUNT, record.byCount))), m_nSeed(nSeed)
{
}

unsigned int CShortStitches::Seed(const std::vector<std::vector<su_dPOINT>>& contours)
{
    // Coordinates are rounded to a sixteenth of a unit before hashing, so tiny floating
    // differences do not change the seed; non-finite ones hash as 0.
    unsigned int nHash = 2166136261u;  // FNV-1a over the rounded coordinates
    auto mix = [&nHash](long long nValue) {
        // Eight bytes of each value are mixed in, lowest first.
        for (int i = 0; i < 8; ++i, nValue >>= 8)
            nHash = (nHash ^ static_cast<unsigned int>(nValue & 0xFF)) * 16777619u;
    };
    for (const std::vector<su_dPOINT>& contour : contours)
        for (const su_dPOINT& point : contour)
        {
            mix(std::isfinite(point.x) ? std::llround(point.x * 16.0) : 0);
            mix(std::isfinite(point.y) ? std::llround(point.y * 16.0) : 0);
        }
    return nHash;
}

double CShortStitches::Fraction(int n, int k) const
{
    // The fractions sit in a triangular table: n = 1 at index 0, n = 2 at 1 to 2, n = 3 at 3 to 5.
    // So n = 3, k = 2 reads index 4. A non-finite entry gives 1, which leaves the rung uncut.
    const double dFraction = m_record.dFraction[n * (n - 1) / 2 + k - 1];
    return std::isfinite(dFraction) ? std::max(MIN_FRACTION, std::min(1.0, dFraction)) : 1.0;
}

int CShortStitches::Crowding(const std::vector<SatinRung>& rungs, size_t i, double dRatio)
{
    // The last rung compares itself with the one before it; Apply ensures there are at least two
    // rungs.
    const SatinRung& next = rungs[i + 1 < rungs.size() ? i + 1 : i - 1];
    const double dA = Distance(rungs[i].a, next.a), dB = Distance(rungs[i].b, next.b);
    // Rail A is crowded when its step to the next rung is below dRatio times rail B's step.
    if (dA < dRatio * dB)
        return CROWDED_A;
    return dB < dRatio * dA ? CROWDED_B : 0;
}

void CShortStitches::Apply(std::vector<SatinRung>& rungs) const
{
    const double dRatio = m_record.dRatio;
    if (m_record.bOn == 0 || rungs.size() < 2 || !(dRatio > 0.0))
        return;
    std::vector<int> crowding(rungs.size());
    for (size_t i = 0; i < rungs.size(); ++i)
        crowding[i] = Crowding(rungs, i, dRatio);
    std::mt19937 generator(m_nSeed);
    std::vector<int> order(m_nCount);
    int nInRun = 0;
    for (size_t i = 0; i < rungs.size(); ++i)
    {
        // A run restarts at any uncrowded rung or wherever the crowded side changes.
        nInRun = crowding[i] == 0 || (i > 0 && crowding[i] != crowding[i - 1]) ? 0 : nInRun;
        if (crowding[i] == 0)
            continue;
        const int k = nInRun++ % m_nCount;
        if (k == 0)  // a new group: its order of fractions
        {
            for (int j = 0; j < m_nCount; ++j)
                order[j] = j;
            if (m_record.byMethod == METHOD_RANDOM)
                for (int j = m_nCount - 1; j > 0; --j)  // Fisher-Yates on the generator's own numbers
                    std::swap(order[j], order[generator() % static_cast<unsigned int>(j + 1)]);
        }
        const double dFraction = Fraction(m_nCount, order[k] + 1);
        SatinRung& rung = rungs[i];
        if (crowding[i] == CROWDED_A)
            rung.a = Lerp(rung.b, rung.a, dFraction);
        else
            rung.b = Lerp(rung.a, rung.b, dFraction);
    }
}
