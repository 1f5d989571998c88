#include "CMotifStitcher.h"

#include "CLibraryItem.h"
#include "CNeedlePoints.h"
#include "CRowSections.h"
#include "CRunStitcher.h"
#include "Needlora.h"
#include "PlaneGeometry.h"
#include "clipper.hpp"

#include <algorithm>
#include <cmath>

namespace
{
const double SCALE = 1024.0;  // Clipper steps to a logical unit
const double MIN_SPACING = 1.0;
const double OTHER_ROW = 1e12;  // a piece of another row is farther than any of the copy's own row
const double ON_OUTLINE = 1.0;  // a travel leg this close (0.1 mm) to the outline runs along it

struct Box
{
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool bAny = false;
    void Widen(const DPoint& p)
    {
        if (!bAny)
        {
            left = right = p.x;
            top = bottom = p.y;
            bAny = true;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    DPoint Centre() const { return DPoint{(left + right) / 2.0, (top + bottom) / 2.0}; }
    double Radius() const { return std::hypot(Width(), Height()) / 2.0; }
    // Whether a circle round centre meets the box.
    bool Meets(const DPoint& centre, double dRadius) const
    {
        return bAny && centre.x + dRadius >= left && centre.x - dRadius <= right && centre.y + dRadius >= top &&
               centre.y - dRadius <= bottom;
    }
};

double Spacing(double dMillimetres)
{
    return std::isfinite(dMillimetres) && dMillimetres > 0.0 ? UserValueToLogic(dMillimetres) : 0.0;
}

// The motif's groups as flattened lines, as fine as shows at the size its copies are placed at (scaled from the
// points as stored).
std::vector<CPolyline> MotifLines(const STITCH_MOTIF& motif)
{
    return CLibraryItem::PlacedOutlines(CLibraryItem::FromLists(motif.lstPoint, motif.lstGroup).groups,
                                        Spacing(motif.dWidth), Spacing(motif.dHeight));
}

size_t PointCount(const std::vector<CPolyline>& lines)
{
    size_t nPoints = 0;
    for (const CPolyline& line : lines)
        nPoints += line.Points().size();
    return nPoints;
}

Box BoxOf(const std::vector<CPolyline>& lines)
{
    Box box;
    for (const CPolyline& line : lines)
        for (const DPoint& p : line.Points())
            box.Widen(p);
    return box;
}

std::vector<Box> BoxesOf(const std::vector<CPolyline>& lines)
{
    std::vector<Box> boxes(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        for (const DPoint& p : lines[i].Points())
            boxes[i].Widen(p);
    return boxes;
}

double Fraction(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

ClipperLib::Path ToPath(const std::vector<DPoint>& points)
{
    ClipperLib::Path path;
    for (const DPoint& p : points)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * SCALE)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * SCALE)));
    return path;
}

// A copy's piece as a run from corner to corner, the first needle point a jump.
// A piece of a copy as a run, none of its stitches under a needle point's spacing: a piece the outline cuts shorter
// sews nothing, as the copy's shape shows without it.
void SewRun(const ClipperLib::Path& path, double dLength, std::vector<FillStitch>& out)
{
    if (path.size() < 2)
        return;
    std::vector<DPoint> points;
    for (const ClipperLib::IntPoint& p : path)
        points.push_back(DPoint{p.X / SCALE, p.Y / SCALE});
    std::vector<FillStitch> run{FillStitch{points.front(), FillStitch::JUMP}};
    for (const DPoint& p : CRunStitcher::Along(points, dLength))
        run.push_back(FillStitch{p});
    CTatamiStitcher::MergeShort(run, CNeedlePoints::SPACING);
    if (run.size() >= 2)
        out.insert(out.end(), run.begin(), run.end());
}

// The run on from the last point of out (which holds one) along the points, corner to corner.
void RunAlong(std::vector<DPoint>& out, std::vector<DPoint> points, double dLength)
{
    points.insert(points.begin(), out.back());
    for (const DPoint& p : CRunStitcher::Along(points, dLength))
        out.push_back(p);
}
}  // namespace

std::vector<CMotifStitcher::Copy> CMotifStitcher::Layout(const std::vector<CPolyline>& region, const STITCH_MOTIF& motif)
{
    return Layout(region, motif, PointCount(MotifLines(motif)));
}

std::vector<CMotifStitcher::Copy> CMotifStitcher::Layout(const std::vector<CPolyline>& region,
                                                         const STITCH_MOTIF& motif, size_t nMotifPoints)
{
    const Box area = BoxOf(region);
    if (!area.bAny)
        return {};
    double dCol = Spacing(motif.dColSpacing);
    double dRow = Spacing(motif.dRowSpacing);
    // A spacing of 0 gives one column or row; a spacing that would make too many copies is widened.
    auto count = [](double dSpan, double dStep) {
        return dStep <= 0.0 ? 1.0 : std::floor(std::max(0.0, dSpan - dStep / 2.0) / dStep) + 1.0;
    };
    const double dMaxCopies = CLibraryItem::CopiesFor(nMotifPoints, MAX_COPIES);
    while (count(area.Width(), dCol) * count(area.Height(), dRow) > dMaxCopies)
    {
        dCol = std::max(dCol * 1.25, MIN_SPACING);
        dRow = std::max(dRow * 1.25, MIN_SPACING);
    }
    const int nCols = static_cast<int>(count(area.Width(), dCol));
    const int nRows = static_cast<int>(count(area.Height(), dRow));
    const double dRowShift = Fraction(motif.dRowOffset) * dCol;
    const double dColShift = Fraction(motif.dColOffset) * dRow;
    const DPoint centre = area.Centre();
    std::vector<Copy> copies;
    double dFarthest = 0.0;
    for (int r = 0; r < nRows; ++r)
    {
        for (int i = 0; i < nCols; ++i)
        {
            const int c = r % 2 == 0 ? i : nCols - 1 - i;  // every second row sews back
            Copy copy;
            copy.centre.x = (dCol > 0.0 ? area.left + dCol / 2.0 + c * dCol : centre.x) + (r % 2 == 1 ? dRowShift : 0.0);
            copy.dRow = dRow > 0.0 ? area.top + dRow / 2.0 + r * dRow : centre.y;
            copy.centre.y = copy.dRow + (c % 2 == 1 ? dColShift : 0.0);
            dFarthest = std::max(dFarthest, std::hypot(copy.centre.x - centre.x, copy.centre.y - centre.y));
            copies.push_back(copy);
        }
    }
    for (Copy& copy : copies)
    {
        const double dFromCentre = dFarthest > 0.0 ? std::hypot(copy.centre.x - centre.x, copy.centre.y - centre.y) / dFarthest : 0.0;
        const double dAcross = area.Width() > 0.0 ? (copy.centre.x - area.left) / area.Width() : 0.0;
        switch (motif.byDensity)
        {
        case 1: copy.dScale = 0.5 + 0.5 * dFromCentre; break;  // sunken
        case 2: copy.dScale = 1.0 - 0.5 * dFromCentre; break;  // raised
        case 3: copy.dScale = 0.5 + 0.5 * std::clamp(dAcross, 0.0, 1.0); break;  // rising
        case 4: copy.dScale = 1.0 - 0.5 * std::clamp(dAcross, 0.0, 1.0); break;  // falling
        default: break;
        }
        // Firework: the copy's top (towards -y) turns away from the centre.
        if (motif.byFirework == 1 && (copy.centre.x != centre.x || copy.centre.y != centre.y))
            copy.dTurn = std::atan2(copy.centre.y - centre.y, copy.centre.x - centre.x) + PI / 2.0;
    }
    return copies;
}

std::vector<DPoint> CMotifStitcher::Line(const CPolyline& line, const STITCH_MOTIF& motif, double dRunLength)
{
    std::vector<DPoint> out;
    if (line.Points().empty())
        return out;
    out.push_back(line.Points().front());
    const std::vector<CPolyline> lines = MotifLines(motif);
    const bool bMotif = BoxOf(lines).bAny;
    // Every copy sews the same run, turned with the line: it is made once, and the copies are as many as keep
    // what they add together within the budget.
    const std::vector<DPoint> run = bMotif ? CopyRun(lines, motif, dRunLength) : std::vector<DPoint>();
    const double dCopies = std::clamp(std::floor(CLibraryItem::MAX_PLACED_POINTS / std::max<size_t>(run.size(), 1)),
                                      1.0, static_cast<double>(MAX_COPIES));
    const double dSpacing = std::max(Spacing(motif.dColSpacing), line.Length() / dCopies);
    double dAt = 0.0;
    auto runAlong = [&](double dTo) {
        RunAlong(out, line.Part(dAt, dTo), dRunLength);
        dAt = dTo;
    };
    if (bMotif && dSpacing > 0.0)
    {
        for (double s = dSpacing / 2.0; s <= line.Length() && s + dSpacing > s; s += dSpacing)
        {
            runAlong(s);
            const DPoint at = line.At(s);
            const DPoint dir = line.DirectionAt(s);
            for (const DPoint& q : run)
                out.push_back(DPoint{at.x + q.x * dir.x - q.y * dir.y, at.y + q.x * dir.y + q.y * dir.x});
        }
    }
    runAlong(line.Length());
    return out;
}

std::vector<DPoint> CMotifStitcher::CopyRun(const std::vector<CPolyline>& lines, const STITCH_MOTIF& motif,
                                            double dRunLength)
{
    const Box own = BoxOf(lines);
    const double dWidth = Spacing(motif.dWidth), dHeight = Spacing(motif.dHeight);
    const double sx = dWidth > 0.0 && own.Width() > 0.0 ? dWidth / own.Width() : 1.0;
    const double sy = dHeight > 0.0 && own.Height() > 0.0 ? dHeight / own.Height() : 1.0;
    const DPoint middle = own.Centre();
    const DPoint origin{0.0, 0.0};
    // Each outline from its point nearest the line, round and back to it, scaled about the motif's middle.
    std::vector<std::vector<DPoint>> rounds;
    double dLength = 0.0;
    double dPieces = 0.0;
    for (const CPolyline& group : lines)
    {
        const std::vector<DPoint>& points = group.Points();
        if (points.empty())
            continue;
        std::vector<DPoint> scaled;
        size_t nEntry = 0;
        for (const DPoint& p : points)
        {
            scaled.push_back(DPoint{(p.x - middle.x) * sx, (p.y - middle.y) * sy});
            if (Distance(scaled.back(), origin) < Distance(scaled[nEntry], origin))
                nEntry = scaled.size() - 1;
        }
        std::vector<DPoint> round;
        for (size_t k = 0; k <= scaled.size(); ++k)
            round.push_back(scaled[(nEntry + k) % scaled.size()]);
        dLength += 2.0 * Distance(round.front(), origin) + CPolyline(round).Length();
        dPieces += static_cast<double>(round.size() + 1);
        rounds.push_back(std::move(round));
    }
    // A copy that alone would add more than the budget is sewn in longer steps: each piece takes at most
    // length / step + 1 stitches.
    const double dBudget = CLibraryItem::MAX_PLACED_POINTS - dPieces;
    const double dStep = std::max(dRunLength, dLength / std::max(1.0, dBudget));
    std::vector<DPoint> run{origin};
    for (const std::vector<DPoint>& round : rounds)
    {
        RunAlong(run, {round.front()}, dStep);
        RunAlong(run, std::vector<DPoint>(round.begin() + 1, round.end()), dStep);
        RunAlong(run, {origin}, dStep);
    }
    run.erase(run.begin());
    return run;
}

std::vector<FillStitch> CMotifStitcher::Region(const std::vector<CPolyline>& region, const STITCH_MOTIF& motif,
                                               double dRunLength, const DPoint* pFrom)
{
    const std::vector<CPolyline> lines = MotifLines(motif);
    const Box own = BoxOf(lines);
    if (region.empty() || !own.bAny)
        return {};
    const double dWidth = Spacing(motif.dWidth);
    const double dHeight = Spacing(motif.dHeight);
    const double sx = dWidth > 0.0 && own.Width() > 0.0 ? dWidth / own.Width() : 1.0;
    const double sy = dHeight > 0.0 && own.Height() > 0.0 ? dHeight / own.Height() : 1.0;
    const DPoint middle = own.Centre();

    ClipperLib::Paths clip;
    for (const CPolyline& ring : region)
        clip.push_back(ToPath(ring.Points()));
    const Box area = BoxOf(region);
    const std::vector<Box> lineBoxes = BoxesOf(lines);
    const std::vector<Copy> copies = Layout(region, motif, PointCount(lines));
    std::vector<std::vector<FillStitch>> sewn(copies.size());
    for (size_t i = 0; i < copies.size(); ++i)
    {
        const Copy& copy = copies[i];
        const double c = std::cos(copy.dTurn), s = std::sin(copy.dTurn);
        auto place = [&](const DPoint& p) {
            const double x = (p.x - middle.x) * sx * copy.dScale;
            const double y = (p.y - middle.y) * sy * copy.dScale;
            return DPoint{copy.centre.x + x * c - y * s, copy.centre.y + x * s + y * c};
        };
        ClipperLib::Paths subject;
        for (size_t k = 0; k < lines.size(); ++k)
        {
            // Only the lines that reach the region are clipped: a large motif puts few of them there.
            const double dRadius = lineBoxes[k].Radius() * std::max(sx, sy) * copy.dScale;
            if (!area.Meets(place(lineBoxes[k].Centre()), dRadius))
                continue;
            std::vector<DPoint> placed;
            for (const DPoint& p : lines[k].Points())
                placed.push_back(place(p));
            subject.push_back(ToPath(placed));
        }
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, false);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        ClipperLib::Paths pieces;
        ClipperLib::OpenPathsFromPolyTree(tree, pieces);
        for (const ClipperLib::Path& piece : pieces)
            SewRun(piece, dRunLength, sewn[i]);
    }
    return InSections(region, copies, sewn, dRunLength, pFrom);
}

std::vector<int> CMotifStitcher::PiecesOf(const CRowSections& sections, const std::vector<double>& rows,
                                          const std::vector<Copy>& copies)
{
    std::vector<int> pieces(copies.size(), -1);
    for (size_t i = 0; i < copies.size(); ++i)
    {
        const DPoint& at = copies[i].centre;
        const auto row = std::lower_bound(rows.begin(), rows.end(), copies[i].dRow);
        const size_t nRow = static_cast<size_t>(row - rows.begin());
        double dBest = HUGE_VAL;
        for (size_t p = 0; p < sections.PieceCount(); ++p)
        {
            // Along its own row by x alone; the pieces of other rows only when its row has none.
            const CRowSections::Piece& piece = sections.PieceAt(static_cast<int>(p));
            const double x = std::clamp(at.x, sections.X(piece.nLow), sections.X(piece.nHigh));
            const double dAlong = std::fabs(at.x - x);
            const double d = static_cast<size_t>(piece.nRow) == nRow
                                 ? dAlong
                                 : OTHER_ROW + std::hypot(dAlong, at.y - rows[piece.nRow]);
            if (d < dBest)
            {
                dBest = d;
                pieces[i] = static_cast<int>(p);
            }
        }
    }
    return pieces;
}

std::vector<FillStitch> CMotifStitcher::InSections(const std::vector<CPolyline>& region,
                                                   const std::vector<Copy>& copies,
                                                   const std::vector<std::vector<FillStitch>>& sewn, double dRunLength,
                                                   const DPoint* pFrom)
{
    std::vector<double> rows;
    for (const Copy& copy : copies)
        if (rows.empty() || copy.dRow > rows.back())
            rows.push_back(copy.dRow);
    std::vector<std::vector<DPoint>> rings;
    for (const CPolyline& ring : region)
        rings.push_back(ring.Points());
    const CRowSections sections(rings, rows, HUGE_VAL);  // copy rows lie a motif apart: every step between them is long
    const std::vector<int> pieceOf = PiecesOf(sections, rows, copies);
    std::vector<std::vector<size_t>> onPiece(sections.PieceCount());
    std::vector<FillStitch> out;
    for (size_t i = 0; i < copies.size(); ++i)
    {
        if (sewn[i].empty())
            continue;
        if (pieceOf[i] >= 0)
            onPiece[pieceOf[i]].push_back(i);
        else  // a region no row crosses
            out.insert(out.end(), sewn[i].begin(), sewn[i].end());
    }
    for (const CRowSections::Visit& visit : sections.Plan([&](int nPiece) { return !onPiece[nPiece].empty(); }, pFrom))
    {
        std::vector<int> order = sections.PiecesOf(visit.nSection);
        if (visit.bUpwards)
            std::reverse(order.begin(), order.end());
        bool bHigh = visit.bHighFirst;
        bool bFirst = true;
        for (int nPiece : order)
        {
            std::vector<size_t> row = onPiece[nPiece];
            if (row.empty())
                continue;
            std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) {
                return bHigh ? copies[a].centre.x > copies[b].centre.x : copies[a].centre.x < copies[b].centre.x;
            });
            for (size_t i : row)
            {
                std::vector<FillStitch> copy = sewn[i];
                if (bFirst && !visit.bJump && !out.empty())
                {
                    // The travel run from the copy sewn last along the way to this section's first copy; a way that
                    // would leave the region (its legs to and from the copies) is left to the move, which the pass
                    // chain takes round inside it (CPassChain).
                    std::vector<DPoint> way{out.back().point};
                    way.insert(way.end(), visit.way.begin(), visit.way.end());
                    way.push_back(copy.front().point);
                    bool bInside = true;
                    for (size_t k = 1; k < way.size() && bInside; ++k)
                        bInside = KeepsInside(rings, way[k - 1], way[k], ON_OUTLINE);
                    const std::vector<DPoint> run =
                        bInside ? CRunStitcher::Along(way, dRunLength) : std::vector<DPoint>();
                    for (size_t k = 0; k + 1 < run.size(); ++k)
                        out.push_back(FillStitch{run[k], FillStitch::TRAVEL});
                    copy.front().bJump = !bInside;
                }
                out.insert(out.end(), copy.begin(), copy.end());
                bFirst = false;
            }
            bHigh = !bHigh;
        }
    }
    return out;
}
