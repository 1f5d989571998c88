/*
 * Turns a line into needle points for the run record. Stitch either swings or lays points at a
 * fixed or curve-dependent spacing through CRunStitcher, then optionally repeats them in groups.
 * Repeat and Swing each stop starting new groups or passes once the output reaches
 * StitchCap::MAX_STITCHES, but a group or pass already begun is added whole.
 */
#include "CRunRepeat.h"

#include "CRunStitcher.h"
#include "StitchCap.h"

#include <algorithm>
#include <cmath>

namespace
{
}

std::vector<DPoint> CRunRepeat::Stitch(const CPolyline& line, const Setup& setup)
{
    if (setup.nRepeatType == SWING)
        return Swing(line, setup);
    const std::vector<double> positions =
        setup.bVariable ? CRunStitcher::VariablePositions(line, setup.dLength, setup.dMinStep, setup.dChord)
                        : CRunStitcher::Positions(line, setup.dLength);
    const std::vector<DPoint> points = CRunStitcher::Points(line, positions);
    return setup.nBackForth > 0 ? Repeat(points, setup.nInterval, setup.nBackForth) : points;
}

// m stitches become m (1 + 2n): each group forward, then n times back and forward over its needle points.
std::vector<DPoint> CRunRepeat::Repeat(const std::vector<DPoint>& points, int nInterval, int nBackForth)
{
    std::vector<DPoint> out;
    if (points.empty())
        return out;
    // An interval of 0 or below counts as groups of one. Example: 4 points, interval 2,
    // back-and-forth 1 gives 0,1,2,1,0,1,2,3,2,3.
    const size_t nGroup = static_cast<size_t>(std::max(1, nInterval));
    out.push_back(points.front());
    for (size_t nStart = 0; nStart + 1 < points.size() && out.size() < StitchCap::MAX_STITCHES; nStart += nGroup)
    {
        const size_t nEnd = std::min(nStart + nGroup, points.size() - 1);
        for (size_t i = nStart + 1; i <= nEnd; ++i)
            out.push_back(points[i]);
        for (int n = 0; n < nBackForth; ++n)
        {
            // Back from the point before the group's end, which is already last in out, down to
            // the group's start.
            for (size_t i = nEnd; i-- > nStart;)
                out.push_back(points[i]);
            for (size_t i = nStart + 1; i <= nEnd; ++i)
                out.push_back(points[i]);
        }
    }
    return out;
}

std::vector<DPoint> CRunRepeat::Swing(const CPolyline& line, const Setup& setup)
{
    std::vector<DPoint> out;
    const double dTotal = line.Length();
    if (line.Points().empty() || !(setup.dLength > 0.0))
        return out;
    const int nPasses = 1 + 2 * std::max(0, setup.nBackForth);
    const double dHalf = setup.dSwingWidth / 2.0;
    for (int nPass = 0; nPass < nPasses && out.size() < StitchCap::MAX_STITCHES; ++nPass)
    {
        // Each pass starts a spacing's share of a stitch length further along, wrapping within one
        // length: spacing 0.1 and length 25 give shifts 0, 2.5, 5, ...
        const double dShift = std::fmod(nPass * setup.dSpacing * setup.dLength, setup.dLength);
        std::vector<DPoint> pass;
        int nSide = 0;
        // The last test ends the pass when the length is too small to move dAt.
        for (double dAt = dShift;
             dAt <= dTotal + 1e-9 && pass.size() < StitchCap::MAX_STITCHES && dAt + setup.dLength > dAt;
             dAt += setup.dLength, ++nSide)
        {
            const DPoint p = line.At(dAt);
            const DPoint d = line.DirectionAt(dAt);
            const double dOffset = nSide % 2 == 0 ? dHalf : -dHalf;
            pass.push_back(DPoint{p.x + d.y * dOffset, p.y - d.x * dOffset});
        }
        // Odd passes run backwards, so each pass starts where the one before ended.
        if (nPass % 2 == 1)
            std::reverse(pass.begin(), pass.end());
        out.insert(out.end(), pass.begin(), pass.end());
    }
    return out;
}
