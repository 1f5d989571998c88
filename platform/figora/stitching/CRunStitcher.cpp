#include "CRunStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
const double TINY = 1e-6;
const int SEARCH_STEPS = 30;
}

bool CRunStitcher::IsCorner(const DPoint& a, const DPoint& b, const DPoint& c)
{
    const double dIn = std::atan2(b.y - a.y, b.x - a.x), dOut = std::atan2(c.y - b.y, c.x - b.x);
    double dTurn = std::fabs(dOut - dIn) * 180.0 / PI;
    if (dTurn > 180.0)
        dTurn = 360.0 - dTurn;
    return dTurn > CORNER_ANGLE;
}

std::vector<double> CRunStitcher::Corners(const CPolyline& line)
{
    const std::vector<DPoint>& points = line.Points();
    std::vector<double> corners;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (IsCorner(points[i - 1], points[i], points[i + 1]))
            corners.push_back(line.LengthAt(i));
    corners.push_back(line.Length());
    return corners;
}

std::vector<double> CRunStitcher::Positions(const CPolyline& line, double dStep)
{
    const std::vector<DPoint>& points = line.Points();
    std::vector<double> out;
    if (points.empty() || dStep <= 0.0)
        return out;
    out.push_back(0.0);
    double dLast = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double dEnd = line.LengthAt(i);
        while (dEnd - dLast >= dStep && dLast + dStep > dLast)  // a step below the resolution ends the run
        {
            dLast += dStep;
            out.push_back(dLast);
        }
        const bool bLast = i + 1 == points.size();
        if (dEnd - dLast > TINY && (bLast || IsCorner(points[i - 1], points[i], points[i + 1])))
        {
            dLast = dEnd;
            out.push_back(dLast);
        }
    }
    return out;
}

double CRunStitcher::ChordHeight(const CPolyline& line, double dFrom, double dTo)
{
    const std::vector<DPoint> part = line.Part(dFrom, dTo);
    const DPoint& a = part.front();
    const DPoint& b = part.back();
    const double dx = b.x - a.x, dy = b.y - a.y, dChord = std::hypot(dx, dy);
    double dHeight = 0.0;
    for (const DPoint& p : part)
    {
        const double dOff = dChord > 0.0 ? std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / dChord
                                         : std::hypot(p.x - a.x, p.y - a.y);
        dHeight = std::max(dHeight, dOff);
    }
    return dHeight;
}

std::vector<double> CRunStitcher::VariablePositions(const CPolyline& line, double dStep, double dMinStep,
                                                   double dChord)
{
    std::vector<double> out;
    if (line.Points().empty() || dStep <= 0.0)
        return out;
    const std::vector<double> corners = Corners(line);
    const double dTotal = line.Length();
    dMinStep = std::min(dMinStep, dStep);
    double dAt = 0.0;
    out.push_back(dAt);
    while (dTotal - dAt > TINY)
    {
        const double dCorner = *std::upper_bound(corners.begin(), corners.end(), dAt + TINY);
        const double dLimit = std::min(dAt + dStep, dCorner);
        double dNext = dLimit;
        if (ChordHeight(line, dAt, dLimit) > dChord)
        {
            // The farthest end within the chord height, by halving, never before the minimum step.
            double dLow = std::min(dAt + dMinStep, dLimit), dHigh = dLimit;
            if (ChordHeight(line, dAt, dLow) <= dChord)
                for (int i = 0; i < SEARCH_STEPS; ++i)
                {
                    const double dMiddle = (dLow + dHigh) / 2.0;
                    (ChordHeight(line, dAt, dMiddle) <= dChord ? dLow : dHigh) = dMiddle;
                }
            dNext = dLow;
        }
        if (!(dNext > dAt))
            break;  // a step below the resolution
        dAt = dNext;
        out.push_back(dAt);
    }
    return out;
}

std::vector<DPoint> CRunStitcher::Points(const CPolyline& line, const std::vector<double>& positions)
{
    std::vector<DPoint> out;
    out.reserve(positions.size());
    for (double dAt : positions)
        out.push_back(line.At(dAt));
    return out;
}

std::vector<DPoint> CRunStitcher::Stitch(const CPolyline& line, double dStep)
{
    return Points(line, Positions(line, dStep));
}
