#include "StitchPaths.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
const double ALONG = 3.0;      // a travel point this far beyond a row's end (0.3 mm) still lies on the row's end
const double SAMPLE = 1.0;     // travel is looked at every 0.1 mm
const double ON_ROW = 0.01;    // a needle point this close (0.001 mm) to a planned row's height lies on it

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

DPoint At(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

// Whether the segments ab and cd cross (touching ends do not count).
bool Cross(const DPoint& a, const DPoint& b, const DPoint& c, const DPoint& d)
{
    auto side = [](const DPoint& p, const DPoint& q, const DPoint& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    return d1 * d2 < 0.0 && d3 * d4 < 0.0;
}
}  // namespace

double StitchPaths::Move::Length() const
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

std::vector<StitchPaths::Move> StitchPaths::Moves(const std::vector<STITCH_PT>& stitches)
{
    std::vector<Move> moves;
    size_t i = 0;
    while (i < stitches.size() && IsJump(stitches[i]))  // the move in
        ++i;
    for (; i < stitches.size(); ++i)
    {
        if (!IsJump(stitches[i]))
            continue;
        Move move;
        move.from = At(stitches[i - 1]);
        while (i + 1 < stitches.size() && IsJump(stitches[i + 1]))
            ++i;
        move.nLanding = i;
        move.to = At(stitches[i]);
        moves.push_back(move);
    }
    return moves;
}

size_t StitchPaths::LongerThan(const std::vector<Move>& moves, double dLength)
{
    return static_cast<size_t>(
        std::count_if(moves.begin(), moves.end(), [dLength](const Move& move) { return move.Length() > dLength; }));
}

size_t StitchPaths::Crossings(const std::vector<STITCH_PT>& stitches, const Move& move)
{
    size_t nCrossings = 0;
    for (size_t i = 1; i < move.nLanding && i < stitches.size(); ++i)
        if (!IsJump(stitches[i]) && Cross(move.from, move.to, At(stitches[i - 1]), At(stitches[i])))
            ++nCrossings;
    return nCrossings;
}

std::vector<StitchPaths::Move> StitchPaths::LongStitches(const std::vector<STITCH_PT>& stitches, double dLength)
{
    std::vector<Move> out;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const Move stitch{i, At(stitches[i - 1]), At(stitches[i])};
        if (!IsJump(stitches[i]) && stitch.Length() > dLength)
            out.push_back(stitch);
    }
    return out;
}

size_t StitchPaths::ShorterThan(const std::vector<STITCH_PT>& stitches, double dLength)
{
    size_t nShort = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
        nShort += !IsJump(stitches[i]) && Move{i, At(stitches[i - 1]), At(stitches[i])}.Length() < dLength ? 1 : 0;
    return nShort;
}

size_t StitchPaths::Crowded(const std::vector<STITCH_PT>& stitches, double dSpacing)
{
    std::vector<DPoint> points;
    for (size_t i = 1; i < stitches.size(); ++i)
        if (!IsJump(stitches[i]))
            points.push_back(At(stitches[i]));
    std::map<std::pair<long, long>, std::vector<size_t>> cells;
    auto cell = [dSpacing](const DPoint& p) {
        return std::make_pair(static_cast<long>(std::floor(p.x / dSpacing)), static_cast<long>(std::floor(p.y / dSpacing)));
    };
    for (size_t i = 0; i < points.size(); ++i)
        cells[cell(points[i])].push_back(i);
    auto within = [&](size_t a, size_t b) {
        return std::hypot(points[a].x - points[b].x, points[a].y - points[b].y) < dSpacing;
    };
    size_t nCrowded = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        std::vector<size_t> close;
        const auto home = cell(points[i]);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
            {
                const auto found = cells.find({home.first + dx, home.second + dy});
                if (found != cells.end())
                    for (size_t j : found->second)
                        if (j != i && within(i, j))
                            close.push_back(j);
            }
        bool bTriple = false;
        for (size_t a = 0; a < close.size() && !bTriple; ++a)
            for (size_t b = a + 1; b < close.size() && !bTriple; ++b)
                bTriple = within(close[a], close[b]);
        nCrowded += bTriple ? 1 : 0;
    }
    return nCrowded;
}

StitchPaths::Travel StitchPaths::TravelOverRows(const std::vector<STITCH_PT>& stitches, double dAngle, double dSpacing,
                                                const std::vector<double>& rows)
{
    // The planned row a height lies on, -1 for none.
    auto rowAt = [&rows](double y) {
        const auto above = std::lower_bound(rows.begin(), rows.end(), y - ON_ROW);
        return above != rows.end() && *above <= y + ON_ROW ? above - rows.begin() : -1;
    };
    // Into the rows' frame: rows along x.
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<DPoint> points;
    for (const STITCH_PT& stitch : stitches)
        points.push_back(DPoint{stitch.x * dCos - stitch.y * dSin, stitch.x * dSin + stitch.y * dCos});
    enum Kind
    {
        MOVE,
        ROW,
        OTHER
    };
    std::vector<Kind> kinds(stitches.size(), MOVE);
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (IsJump(stitches[i]))
            continue;
        const std::ptrdiff_t nRow = rowAt(points[i].y);
        kinds[i] = nRow >= 0 && nRow == rowAt(points[i - 1].y) ? ROW : OTHER;
    }
    // Row stitches by the row they lie on, each bucket a spacing high.
    struct Span
    {
        size_t nStitch;
        double y, x0, x1;
    };
    std::map<long, std::vector<Span>> sewnRows;
    auto bucket = [dSpacing](double y) { return static_cast<long>(std::floor(y / dSpacing)); };
    auto onRows = [&](const DPoint& p, size_t nBefore) {
        for (long k = bucket(p.y) - 1; k <= bucket(p.y) + 1; ++k)
        {
            const auto found = sewnRows.find(k);
            if (found == sewnRows.end())
                continue;
            for (const Span& span : found->second)
                if (span.nStitch < nBefore && std::fabs(span.y - p.y) <= dSpacing && p.x >= span.x0 - ALONG &&
                    p.x <= span.x1 + ALONG)
                    return true;
        }
        return false;
    };
    Travel travel;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (kinds[i] == ROW)
        {
            const double y = (points[i].y + points[i - 1].y) / 2.0;
            sewnRows[bucket(y)].push_back(
                Span{i, y, std::min(points[i].x, points[i - 1].x), std::max(points[i].x, points[i - 1].x)});
            continue;
        }
        const bool bTurn = i + 1 < stitches.size() && kinds[i - 1] == ROW && kinds[i + 1] == ROW;
        if (kinds[i] != OTHER || bTurn)
            continue;
        const DPoint &a = points[i - 1], &b = points[i];
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        const int nSamples = std::max(1, static_cast<int>(std::ceil(dLength / SAMPLE)));
        for (int k = 0; k < nSamples; ++k)
        {
            const double t = (k + 0.5) / nSamples;
            const DPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            travel.dLength += dLength / nSamples;
            travel.dShown += onRows(p, i) ? dLength / nSamples : 0.0;
        }
    }
    return travel;
}
