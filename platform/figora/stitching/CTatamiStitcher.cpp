#include "CTatamiStitcher.h"

#include "CNeedlePoints.h"
#include "CRowSections.h"
#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_GAP = 1.0;  // 0.1 mm between rows at the least
const double MIN_STITCH = CNeedlePoints::SPACING;  // no stitch shorter, where a digitiser can help it
const double ON_LINE = 0.1;  // an outline this close to a stitch (0.01 mm) counts as on it

double Fraction(double dValue)
{
    return std::isfinite(dValue) ? dValue - std::floor(dValue) : 0.0;
}

double Finite(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

// Room for a reckoned number of stitches, up to the cap (none for a number that is not finite).
size_t Room(double dCount)
{
    return std::isfinite(dCount) && dCount > 0.0
               ? static_cast<size_t>(std::min(dCount, static_cast<double>(StitchCap::MAX_STITCHES)))
               : 0;
}

// Sews the visits of a plan, in the rows' frame, and turns the needle points back into the design. Between two
// pieces it keeps the way along the outline, for a travel run when the next piece is not one short step on.
class Sewing
{
public:
    typedef std::function<bool(int nPiece)> Sews;

    Sewing(const CTatamiStitcher::Rows& rows, const CRowSections& sections, const std::vector<double>& heights,
           const CTatamiStitcher::Needles& needles, const Sews& sews, double dMin, std::vector<FillStitch>& out)
        : m_dTravel(rows.dTravel > 0.0 ? rows.dTravel : rows.dLength), m_dLength(rows.dLength), m_dMin(dMin),
          m_dCos(std::cos(-rows.dAngle * PI / 180.0)), m_dSin(std::sin(-rows.dAngle * PI / 180.0)),
          m_sections(sections), m_heights(heights), m_needles(needles), m_sews(sews), m_out(out)
    {
    }

    // The sewing goes on from a point (the rows' frame): the first visit's way runs from there.
    void From(const DPoint& point)
    {
        m_last = point;
        m_bAny = true;
    }
    // The section's pieces back and forth, with a spike into the tip before the first sewn row (bTipIn) or after
    // the last (bTipOut).
    void Visit(const CRowSections::Visit& visit, bool bTipIn, bool bTipOut)
    {
        if (visit.bJump)
            Jump();
        else
            m_way.insert(m_way.end(), visit.way.begin(), visit.way.end());
        std::vector<int> order = m_sections.PiecesOf(visit.nSection);
        if (visit.bUpwards)
            std::reverse(order.begin(), order.end());
        size_t nLast = order.size() - 1;  // the last piece that sews
        while (nLast > 0 && !m_sews(order[nLast]))
            --nLast;
        bool bHigh = visit.bHighFirst;
        int nAt = -1;  // the crossing the sewing has reached
        bool bFirst = true;
        for (size_t k = 0; k < order.size() && m_out.size() < StitchCap::MAX_STITCHES; ++k)
        {
            const CRowSections::Piece& piece = m_sections.PieceAt(order[k]);
            const int nStart = bHigh ? piece.nHigh : piece.nLow;
            if (nAt < 0)
                m_way.push_back(m_sections.At(nStart));
            else
                m_sections.Side(nAt, !visit.bUpwards, m_way);
            nAt = nStart;
            if (!m_sews(order[k]))
                continue;
            const size_t nNeedles = m_needles.Count(order[k]);
            const double y = m_heights[piece.nRow];
            auto needle = [&](size_t i) { return DPoint{m_needles.At(order[k], bHigh ? nNeedles - 1 - i : i), y}; };
            Reach(needle(0), !bFirst, !bHigh);
            if (bFirst && bTipIn)
                Spike(m_sections.Tip(visit.nSection, !visit.bUpwards));
            for (size_t i = 1; i < nNeedles; ++i)
                Add(needle(i));
            if (k == nLast && bTipOut)
                Spike(m_sections.Tip(visit.nSection, visit.bUpwards));
            bHigh = !bHigh;
            nAt = bHigh ? piece.nHigh : piece.nLow;
            m_way.assign(1, m_sections.At(nAt));  // the way on starts at the piece's end
            bFirst = false;
        }
    }

private:
    // What comes next is reached by a jump.
    void Jump()
    {
        m_way.clear();
        m_bJump = true;
    }
    // To the first needle point of a piece: one stitch when it is a step between rows at their low (bLow) or high
    // ends no longer than the travel length that keeps inside the outline, otherwise a travel run along the way.
    void Reach(const DPoint& point, bool bStep, bool bLow)
    {
        const bool bOneStitch = bStep && std::hypot(point.x - m_last.x, point.y - m_last.y) <= m_dTravel &&
                                KeepsInside(point, bLow);
        DPoint start = point;
        if (m_bAny && !m_bJump && !bOneStitch)
        {
            std::vector<DPoint> way{m_last};
            way.insert(way.end(), m_way.begin(), m_way.end());
            way.push_back(point);
            OntoCorners(way);
            PassRowEnds(way);
            const std::vector<DPoint> run = TravelRun(way);
            for (size_t i = 0; i + 1 < run.size(); ++i)
            {
                Add(run[i], FillStitch::TRAVEL);
                m_travel.Add(run[i]);
            }
            start = way.back();
        }
        Add(start, FillStitch::JumpIf(m_bJump));
        m_bJump = false;
        m_way.clear();
    }
    // A row's end nearer than the minimum to a corner of the way along the outline moves onto that corner, so that
    // the way keeps the outline's corners and leaves no stitch shorter than the minimum beside them.
    void OntoCorners(std::vector<DPoint>& way)
    {
        for (int nEnd = 0; nEnd < 2; ++nEnd)
        {
            if (nEnd == 1)
                std::reverse(way.begin(), way.end());
            size_t nCorner = 0;
            for (size_t i = 1; i + 1 < way.size() && Distance(way[0], way[i]) < m_dMin; ++i)
                if (CRunStitcher::IsCorner(way[i - 1], way[i], way[i + 1]))
                    nCorner = i;
            way.erase(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(nCorner));
            if (nEnd == 0 && nCorner > 0 && !m_out.empty() && !m_out.back().bJump)
            {
                m_out.back().point = Rotate(way[0], m_dCos, -m_dSin);
                m_last = way[0];
            }
        }
        std::reverse(way.begin(), way.end());
    }
    // The travel run along the way; where its needle points would fall on those of a run before it (a way gone
    // along twice would pile them into one spot with the rows' over them), halfway between them.
    std::vector<DPoint> TravelRun(const std::vector<DPoint>& way) const
    {
        const std::vector<DPoint> run = CRunStitcher::Along(way, m_dTravel);
        const bool bOnRun = run.size() > 1 && std::any_of(run.begin(), run.end() - 1, [&](const DPoint& p) {
                                return !m_travel.IsClear(p);
                            });
        return bOnRun ? CRunStitcher::AlongBetween(way, m_dTravel) : run;
    }
    // Within the way, a row's end nearer than the minimum to a corner of the outline is passed by: the corner stays a
    // needle point and the way cuts the row's end by the inside of the turn from the row onto the outline.
    void PassRowEnds(std::vector<DPoint>& way) const
    {
        auto onRow = [&](const DPoint& p) { return std::binary_search(m_heights.begin(), m_heights.end(), p.y); };
        std::vector<DPoint> kept;
        for (size_t i = 0; i < way.size(); ++i)
        {
            auto nearCorner = [&](const DPoint& other) { return Distance(way[i], other) < m_dMin && !onRow(other); };
            const bool bPassed = i > 0 && i + 1 < way.size() && onRow(way[i]) &&
                                 (nearCorner(way[i - 1]) || nearCorner(way[i + 1]));
            if (!bPassed)
                kept.push_back(way[i]);
        }
        way.swap(kept);
    }
    // Whether the way between the rows keeps on the outer side of the straight stitch to point (the rows' side is
    // +x at their low ends): where it comes in, round a corner of a hole, the stitch would leave the region.
    bool KeepsInside(const DPoint& point, bool bLow) const
    {
        const double dy = point.y - m_last.y;
        if (!(std::fabs(dy) > 0.0))
            return false;
        return std::none_of(m_way.begin(), m_way.end(), [&](const DPoint& p) {
            const double t = (p.y - m_last.y) / dy;  // the rows' own ends lie on them, at 0 and 1
            const double xLine = m_last.x + t * (point.x - m_last.x);
            return t > 0.0 && t < 1.0 && (p.x - xLine) * (bLow ? 1.0 : -1.0) > ON_LINE;
        });
    }
    // Out to the point and back, at most a stitch length a stitch.
    void Spike(const DPoint& tip)
    {
        const DPoint from = m_last;
        for (const DPoint& p : CRunStitcher::Along({from, tip}, m_dLength))
            Add(p);
        for (const DPoint& p : CRunStitcher::Along({tip, from}, m_dLength))
            Add(p);
    }
    void Add(const DPoint& point, FillStitch::Move move = FillStitch::SEWN)
    {
        m_out.push_back(FillStitch{Rotate(point, m_dCos, -m_dSin), move});
        m_last = point;
        m_bAny = true;
    }

    double m_dTravel;
    double m_dLength;
    double m_dMin;
    double m_dCos;
    double m_dSin;
    const CRowSections& m_sections;
    const std::vector<double>& m_heights;
    const CTatamiStitcher::Needles& m_needles;
    const Sews& m_sews;
    std::vector<FillStitch>& m_out;
    std::vector<DPoint> m_way;
    CNeedlePoints m_travel{CNeedlePoints::SPACING};  // the travel runs' needle points so far
    DPoint m_last;
    bool m_bAny = false;
    bool m_bJump = false;
};
}  // namespace

double CTatamiStitcher::Noise(unsigned int nSeed, int nIndex)
{
    unsigned int n = nSeed ^ (static_cast<unsigned int>(nIndex) * 2654435761u);
    n ^= n >> 16;
    n *= 0x7feb352du;
    n ^= n >> 15;
    n *= 0x846ca68bu;
    n ^= n >> 16;
    return n / 4294967296.0;
}

// Offset type 0: each row shifts from the row before by offset A, then by offset B, in turn (A = B = 0.25 staggers
// four rows before the needle points line up again). Type 1: the shift grows along the rows so the needle points
// line up on split lines at the split angle. Type 2: the pattern's fractions in turn.
double CTatamiStitcher::RowShift(const STITCH_TATAMI& tatami, int nRow, const Rows& rows)
{
    const double dRandom = std::isfinite(tatami.dRandom) ? std::max(0.0, tatami.dRandom) : 0.0;
    const double dNoise = dRandom * Noise(rows.nSeed, nRow);
    switch (tatami.byOffsetType)
    {
    case 1:
    {
        const double dTan = std::tan(tatami.dSplitAngle * PI / 180.0);
        return Fraction((std::isfinite(dTan) ? nRow * rows.dSpacing * dTan / rows.dLength : 0.0) + dNoise);
    }
    case 2:
    {
        const int nCount = std::min<int>(tatami.byPatternCount, STITCH_TATAMI::PATTERN_SIZE);
        return Fraction((nCount > 0 ? tatami.dPattern[nRow % nCount] : 0.0) + dNoise);
    }
    default:
        return Fraction(Fraction((nRow + 1) / 2 * Finite(tatami.dOffsetA)) +
                        Fraction(nRow / 2 * Finite(tatami.dOffsetB)) + dNoise);
    }
}

std::vector<double> CTatamiStitcher::Heights(const Rows& rows, double dTop, double dBottom)
{
    auto gap = [&rows](double t) {
        return std::max(std::max(MIN_GAP, rows.gap ? rows.gap(t) : rows.dSpacing), rows.dMinGap);
    };
    std::vector<double> heights;
    const double dFirst = dTop + gap(0.0) / 2.0;
    for (double y = dFirst; y < dBottom && heights.size() < StitchCap::MAX_STITCHES;)
    {
        heights.push_back(y);
        const double dNext = y + gap((y - dFirst) / (dBottom - dFirst));
        if (!(dNext > y))
            break;  // a gap below the coordinates' resolution ends the rows
        y = dNext;
    }
    return heights;
}

void CTatamiStitcher::AddNeedles(double dLow, double dHigh, double dShift, const Rows& rows, std::vector<double>& xs)
{
    // Grid points a quarter length clear of the ends (no stitch shorter than that at a piece's end), or, without
    // the ends, every one inside the piece.
    const double dClear = rows.bEnds ? rows.dLength / 4.0 : 0.0;
    const double dGridStart = std::ceil((dLow - dShift * rows.dLength) / rows.dLength) * rows.dLength +
                              dShift * rows.dLength;
    if (rows.bEnds)
        xs.push_back(dLow);
    // A step below the coordinates' resolution ends the row.
    for (double x = dGridStart; x < dHigh - dClear && x + rows.dLength > x; x += rows.dLength)
        if (x > dLow + dClear || (!rows.bEnds && x >= dLow))
            xs.push_back(x);
    if (rows.bEnds)
        xs.push_back(dHigh);
}

std::vector<double> CTatamiStitcher::RowHeights(const std::vector<CPolyline>& region, const Rows& rows)
{
    double dTop = 0.0, dBottom = 0.0;
    Turn(region, rows.dAngle, dTop, dBottom);
    return dTop < dBottom ? Heights(rows, dTop, dBottom) : std::vector<double>();
}

std::vector<std::vector<DPoint>> CTatamiStitcher::Turn(const std::vector<CPolyline>& region, double dAngle,
                                                       double& dTop, double& dBottom)
{
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<std::vector<DPoint>> rotated;
    dTop = HUGE_VAL;
    dBottom = -HUGE_VAL;
    for (const CPolyline& contour : region)
    {
        rotated.emplace_back();
        for (const DPoint& p : contour.Points())
        {
            rotated.back().push_back(Rotate(p, dCos, dSin));
            dTop = std::min(dTop, rotated.back().back().y);
            dBottom = std::max(dBottom, rotated.back().back().y);
        }
    }
    return rotated;
}

std::vector<FillStitch> CTatamiStitcher::Stitch(const std::vector<CPolyline>& region, const Rows& rows,
                                                const STITCH_TATAMI& tatami)
{
    std::vector<FillStitch> out;
    if (!(rows.dSpacing > 0.0) || !(rows.dLength > 0.0))
        return out;
    const double dCos = std::cos(-rows.dAngle * PI / 180.0), dSin = std::sin(-rows.dAngle * PI / 180.0);
    double dTop = 0.0, dBottom = 0.0;
    const std::vector<std::vector<DPoint>> rotated = Turn(region, rows.dAngle, dTop, dBottom);
    if (!(dTop < dBottom))
        return out;
    const std::vector<double> heights = Heights(rows, dTop, dBottom);
    const CRowSections sections(rotated, heights, rows.dTravel > 0.0 ? rows.dTravel : rows.dLength);
    double dOrigin = HUGE_VAL;
    for (const std::vector<DPoint>& ring : rotated)
        for (const DPoint& p : ring)
            dOrigin = std::min(dOrigin, p.x);
    // The shortest stitch a row's end keeps: rows closer than 0.3 mm, or shorter stitches, keep theirs.
    const double dMin = std::min(MIN_STITCH, std::min(rows.dSpacing, rows.dLength));
    const Needles needles = PieceNeedles(sections, heights, rows, tatami, dOrigin, dMin);
    // The narrow ends the tip leaves out.
    std::vector<bool> dropped(sections.PieceCount(), false);
    std::vector<std::array<bool, 2>> narrow(sections.SectionCount(), {false, false});  // first row, last row
    if (rows.nTip == TIP_SQUARE || rows.nTip == TIP_POINT)
        for (size_t s = 0; s < sections.SectionCount(); ++s)
            NarrowEnds(sections, static_cast<int>(s), rows.dLength, dropped, narrow[s]);
    const Sewing::Sews sews = [&](int nPiece) { return !dropped[nPiece] && needles.Count(nPiece) > 0; };

    out.reserve((needles.xs.size() + TravelRoom(region, rows.dTravel > 0.0 ? rows.dTravel : rows.dLength)) *
                std::max<size_t>(1, rows.nRoom));
    Sewing sewing(rows, sections, heights, needles, sews, dMin, out);
    const DPoint from = Rotate(rows.from, dCos, dSin);
    const std::vector<CRowSections::Visit> plan = sections.Plan(sews, rows.bFrom ? &from : nullptr);
    if (rows.bFrom && !plan.empty() && !plan.front().way.empty())
        sewing.From(from);
    for (const CRowSections::Visit& visit : plan)
    {
        const bool bTips = rows.nTip == TIP_POINT;
        sewing.Visit(visit, bTips && narrow[visit.nSection][visit.bUpwards ? 1 : 0],
                     bTips && narrow[visit.nSection][visit.bUpwards ? 0 : 1]);
    }
    MergeShort(out, dMin);
    return out;
}

size_t CTatamiStitcher::TravelRoom(const std::vector<CPolyline>& region, double dTravel)
{
    double dOutline = 0.0;
    for (const CPolyline& ring : region)
        dOutline += ring.Length();
    return Room(TRAVEL_ROUNDS * dOutline / dTravel);
}

void CTatamiStitcher::MergeShort(std::vector<FillStitch>& stitches, double dMin)
{
    size_t nKept = 0;  // in place: the kept ones come first
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const FillStitch stitch = stitches[i];
        const bool bShort = nKept > 0 && !stitch.bJump && Distance(stitch.point, stitches[nKept - 1].point) < dMin;
        if (!bShort)
            stitches[nKept++] = stitch;
        else if (i + 1 == stitches.size() && nKept > 1 && !stitches[nKept - 1].bJump)
            stitches[nKept - 1] = stitch;  // the last needle point stays where the rows end
    }
    stitches.resize(nKept);
}

CTatamiStitcher::Needles CTatamiStitcher::PieceNeedles(const CRowSections& sections, const std::vector<double>& heights,
                                                       const Rows& rows, const STITCH_TATAMI& tatami, double dOrigin,
                                                       double dMin)
{
    Needles needles;
    needles.start.reserve(sections.PieceCount() + 1);
    // Room for a grid point every stitch length and the two ends of each piece, before the ends move: a towel's
    // rows hold tens of thousands, which growing would copy over and over.
    double dRoom = 0.0;
    for (size_t p = 0; p < sections.PieceCount(); ++p)
    {
        const CRowSections::Piece& piece = sections.PieceAt(static_cast<int>(p));
        dRoom += std::fabs(sections.X(piece.nHigh) - sections.X(piece.nLow)) / rows.dLength + PIECE_ENDS + 1.0;
    }
    needles.xs.reserve(Room(dRoom));
    for (size_t p = 0; p < sections.PieceCount(); ++p)
    {
        const CRowSections::Piece& piece = sections.PieceAt(static_cast<int>(p));
        double xa = sections.X(piece.nLow), xb = sections.X(piece.nHigh);
        if (rows.ends)
            rows.ends(piece.nRow, xa, xb);
        const double dShift = rows.shift ? rows.shift(piece.nRow, heights[piece.nRow])
                                         : Fraction(RowShift(tatami, piece.nRow, rows) + dOrigin / rows.dLength);
        const size_t nFirst = needles.xs.size();
        needles.start.push_back(nFirst);
        AddNeedles(std::min(xa, xb), std::max(xa, xb), dShift, rows, needles.xs);
        // Most pieces of a character at the point cap sew nothing: they keep no needle points.
        const size_t nCount = needles.xs.size() - nFirst;
        if (nCount < 2 || !(needles.xs.back() - needles.xs[nFirst] >= dMin))
            needles.xs.resize(nFirst);
    }
    needles.start.push_back(needles.xs.size());
    return needles;
}

void CTatamiStitcher::NarrowEnds(const CRowSections& sections, int nSection, double dLength,
                                 std::vector<bool>& dropped, std::array<bool, 2>& narrow)
{
    const std::vector<int>& pieces = sections.PiecesOf(nSection);
    auto width = [&](int nPiece) {
        const CRowSections::Piece& piece = sections.PieceAt(nPiece);
        return sections.X(piece.nHigh) - sections.X(piece.nLow);
    };
    double dWidest = 0.0;
    for (int nPiece : pieces)
        dWidest = std::max(dWidest, width(nPiece));
    const double dNarrow = std::min(dLength, dWidest / 4.0);
    for (int nEnd = 0; nEnd < 2; ++nEnd)
    {
        if (!sections.IsClosed(nSection, nEnd == 0))
            continue;
        for (size_t k = 0; k < pieces.size(); ++k)
        {
            const int nPiece = nEnd == 0 ? pieces[k] : pieces[pieces.size() - 1 - k];
            if (!(width(nPiece) < dNarrow))
                break;
            dropped[nPiece] = true;
            narrow[nEnd] = true;
        }
    }
}
