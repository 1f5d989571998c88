#include "CLongStitches.h"

#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchCap.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP = 1.0;    // 0.1 mm
const double HALF_PIECE = 0.5;  // every other split stitch's grid is shifted so

DPoint Point(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

DPoint Point(const FillStitch& stitch)
{
    return stitch.point;
}

// The needle points that cut each long stitch of a sequence, every other one's shifted by half a piece; a stitch
// straight back over the one before it (a loop, a run sewn back and forth) goes through the same needle points.
class Splitter
{
public:
    explicit Splitter(double dMax) : m_dMax(dMax) {}
    const std::vector<DPoint>& Cuts(const DPoint& from, const DPoint& to)
    {
        const bool bBack =
            !m_cuts.empty() && from.x == m_to.x && from.y == m_to.y && to.x == m_from.x && to.y == m_from.y;
        if (bBack)
            std::reverse(m_cuts.begin(), m_cuts.end());
        else
        {
            m_cuts.clear();
            if (Distance(from, to) > m_dMax)
                CLongStitches::Cut(from, to, m_dMax, m_nSplit++ % 2 == 1 ? HALF_PIECE : 0.0, m_cuts);
        }
        m_from = from;
        m_to = to;
        return m_cuts;
    }

private:
    double m_dMax;
    size_t m_nSplit = 0;
    DPoint m_from, m_to;
    std::vector<DPoint> m_cuts;
};
}  // namespace

double CLongStitches::MaxLength(const EFFECT_AUTOJUMP& record)
{
    const double dValue = UserValueToLogic(record.dMaxLength);
    if (!std::isfinite(dValue) || !(dValue > 0.0))
        return RECORD_REACH;
    return std::max(MIN_STEP, std::min(RECORD_REACH, dValue));
}

void CLongStitches::Cut(const DPoint& a, const DPoint& b, double dMax, double dShift, std::vector<DPoint>& out)
{
    const double dPieces = std::ceil(Distance(a, b) / dMax - 1e-9);
    if (!(dPieces >= 2.0))
        return;
    const int nPieces = static_cast<int>(std::min(dPieces, static_cast<double>(MAX_PIECES)));
    double dPart = std::isfinite(dShift) ? dShift - std::floor(dShift) : 0.0;
    if (std::min(dPart, 1.0 - dPart) < 0.25)
        dPart = 0.0;
    for (int k = dPart > 0.0 ? 0 : 1; k < nPieces; ++k)
        out.push_back(Lerp(a, b, (k + dPart) / nPieces));
}

namespace
{
// Each stitch that isMove does not call a move and that is longer than dMax cut in place, piece(stitch, at) making
// the needle point of a cut in the stitch that ends at stitch.
template <class TStitch, class TIsMove, class TPiece>
std::vector<TStitch> SplitStitches(std::vector<TStitch> stitches, double dMax, TIsMove isMove, TPiece piece)
{
    // The cuts are found first, so that the stitches move once, into room for them all: a long fill's stitches
    // grown past their room would take a second, larger block of new memory.
    struct Cut
    {
        size_t nBefore;  // the stitch it comes before
        DPoint at;
    };
    std::vector<Cut> cuts;
    Splitter splitter(dMax);
    for (size_t i = 1; i < stitches.size(); ++i)
        if (!isMove(stitches[i]) && i + cuts.size() < StitchCap::MAX_STITCHES)
            for (const DPoint& at : splitter.Cuts(Point(stitches[i - 1]), Point(stitches[i])))
                cuts.push_back(Cut{i, at});
    if (cuts.empty())
        return stitches;
    // In place from the back, each stitch after its cuts: within the block's room, no copy of the stitches is made.
    size_t nTo = stitches.size() + cuts.size();
    size_t nCut = cuts.size();
    stitches.resize(nTo);
    for (size_t i = stitches.size() - cuts.size(); i-- > 0;)
    {
        stitches[--nTo] = stitches[i];
        const TStitch& stitch = stitches[nTo];
        for (; nCut > 0 && cuts[nCut - 1].nBefore == i; --nCut)
            stitches[--nTo] = piece(stitch, cuts[nCut - 1].at);
    }
    return stitches;
}
}  // namespace

std::vector<STITCH_PT> CLongStitches::Split(std::vector<STITCH_PT> stitches, double dMax)
{
    return SplitStitches(
        std::move(stitches), dMax, [](const STITCH_PT& stitch) { return get_pos_run(stitch) == StitchFlags::RUN_JUMP; },
        [](const STITCH_PT&, const DPoint& at) {
            STITCH_PT piece;
            OffSetData(piece);
            piece.x = at.x;
            piece.y = at.y;
            return piece;
        });
}

std::vector<FillStitch> CLongStitches::Split(std::vector<FillStitch> stitches, double dMax)
{
    return SplitStitches(
        std::move(stitches), dMax, [](const FillStitch& stitch) { return stitch.bJump; },
        [](const FillStitch& stitch, const DPoint& at) {
            return FillStitch{at, stitch.bTravel     ? FillStitch::TRAVEL
                                  : stitch.bGivesWay ? FillStitch::GIVES_WAY
                                                     : FillStitch::SEWN};
        });
}

std::vector<DPoint> CLongStitches::Split(const std::vector<DPoint>& points, double dMax)
{
    std::vector<DPoint> out;
    out.reserve(points.size());
    Splitter splitter(dMax);
    for (const DPoint& point : points)
    {
        if (!out.empty() && out.size() < StitchCap::MAX_STITCHES)
        {
            const std::vector<DPoint>& cuts = splitter.Cuts(out.back(), point);
            out.insert(out.end(), cuts.begin(), cuts.end());
        }
        out.push_back(point);
    }
    return out;
}
