// The ends and corners of TrueType satin letters through the exported calls: each letter made with the text
// tool's click and keys, its face, height and underlay given by the property call, its needle points measured as
// a digitiser checks them up close, and pictures of them at high zoom painted by the engine into a window.
#include "LetterFixture.h"
#include "Needlora.h"
#include "PaintedView.h"
#include "PlaneGeometry.h"
#include "StitchPaths.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
const double SPACING = 3.0;      // 0.3 mm: needle points closer than this share a spot
const double ON_OUTLINE = 2.5;   // an end this near the outline is a satin stitch's
const double MEASURED = 15.0;    // satin stitches this long and longer show their direction
const double NEAR_PIECE = 20.0;  // beyond half the stitch, the outline pieces it runs across
// Degrees a satin stitch may lean from square to the outline: its zigzag, steeper where a mitre tapers.
const double ACROSS = 35.0;

// The letters' outline as pieces, cubic pieces cut into sixteen.
std::vector<std::pair<DPoint, DPoint>> Pieces(const std::vector<std::vector<su_dPOINT>>& contours)
{
    std::vector<std::pair<DPoint, DPoint>> pieces;
    for (const std::vector<su_dPOINT>& contour : contours)
    {
        std::vector<DPoint> line;
        const size_t n = contour.size();
        for (size_t i = 0; i < n; ++i)
        {
            const su_dPOINT& p = contour[i];
            if (p.StartsBezier() && i + 3 <= n)
            {
                const su_dPOINT& c1 = contour[i + 1];
                const su_dPOINT& c2 = contour[i + 2];
                const su_dPOINT& q = contour[(i + 3) % n];
                for (int k = 0; k < 16; ++k)
                {
                    const double t = k / 16.0, u = 1.0 - t;
                    line.push_back(
                        DPoint{u * u * u * p.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * q.x,
                              u * u * u * p.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * q.y});
                }
                i += 2;
            }
            else
                line.push_back(DPoint{p.x, p.y});
        }
        for (size_t i = 0; i < line.size(); ++i)
            pieces.emplace_back(line[i], line[(i + 1) % line.size()]);
    }
    return pieces;
}

// What a digitiser looks for up close, counted over a letter's stitches.
struct Faults
{
    int nCrowded = 0;  // needle points with two others within the spacing that are within it of each other too
    int nShort = 0;    // stitches shorter than the spacing
    int nAgainst = 0;  // satin stitches running along their column rather than across it
};

// A satin stitch (an end on the outline) runs across its column: square, within ACROSS, to an outline piece near it.
bool RunsAcross(const DPoint& a, const DPoint& b, const std::vector<std::pair<DPoint, DPoint>>& pieces)
{
    const DPoint middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    const double dStitch = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI;
    for (const auto& piece : pieces)
    {
        if (SegmentDistance(middle, piece.first, piece.second) > Distance(a, b) / 2.0 + NEAR_PIECE ||
            Distance(piece.first, piece.second) == 0.0)
            continue;
        const double dSquare =
            std::atan2(piece.second.y - piece.first.y, piece.second.x - piece.first.x) * 180.0 / PI + 90.0;
        if (std::fabs(std::remainder(dStitch - dSquare, 180.0)) <= ACROSS)
            return true;
    }
    return false;
}

Faults Measure(const std::vector<STITCH_PT>& stitches, const std::vector<std::vector<su_dPOINT>>& contours)
{
    const std::vector<std::pair<DPoint, DPoint>> pieces = Pieces(contours);
    const auto onOutline = [&](const DPoint& p) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
            return SegmentDistance(p, piece.first, piece.second) <= ON_OUTLINE;
        });
    };
    Faults faults;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const DPoint p{stitches[i].x, stitches[i].y};
        if (i == 0 || get_pos_run(stitches[i]) == 1)
            continue;
        const DPoint from{stitches[i - 1].x, stitches[i - 1].y};
        faults.nShort += Distance(from, p) < SPACING ? 1 : 0;
        if (Distance(from, p) >= MEASURED && (onOutline(from) || onOutline(p)) && !RunsAcross(from, p, pieces))
            ++faults.nAgainst;
    }
    faults.nCrowded = static_cast<int>(StitchPaths::Crowded(stitches, SPACING));
    return faults;
}

// A letter's satin read from its stitches alone: a satin stitch turns back on the stitch before or after it (the
// needle goes across and back), in runs of at least three; every other stitch but a jump travels. The satin sewn so
// far covers the triangles of each two satin stitches turning back on each other.
class SewnSatin
{
public:
    explicit SewnSatin(const std::vector<STITCH_PT>& stitches)
    {
        for (const STITCH_PT& stitch : stitches)
            m_points.push_back(DPoint{stitch.x, stitch.y});
        const size_t n = m_points.size();
        m_jump.assign(n, false);
        for (size_t i = 0; i < n; ++i)
            m_jump[i] = i == 0 || get_pos_run(stitches[i]) == 1;
        m_satin.assign(n, false);
        for (size_t i = 1; i < n;)
        {
            size_t j = i;
            while (j + 1 < n && TurnsBack(j, j + 1))
                ++j;
            if (j - i + 1 >= 3)
            {
                m_runs.emplace_back(i - 1, j);
                for (size_t k = i; k <= j; ++k)
                    m_satin[k] = true;
            }
            i = j + 1;
        }
    }

    // Travel stitches lying over satin sewn before them for more than the spacing (a needle point's width).
    int TravelOnSatin() const
    {
        struct Triangle
        {
            size_t nSewn;
            DPoint a, b, c;
        };
        std::vector<Triangle> triangles;
        for (size_t k = 1; k + 1 < m_points.size(); ++k)
        {
            const DPoint& a = m_points[k - 1];
            const DPoint& b = m_points[k];
            const DPoint& c = m_points[k + 1];
            const double dCross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            // A triangle with some width (the needle stepping on along the column), not a move out and back.
            if (m_satin[k] && m_satin[k + 1] && std::fabs(dCross) >= 0.5 * std::max(Distance(a, b), Distance(b, c)))
                triangles.push_back(Triangle{k + 1, a, b, c});
        }
        int nOver = 0;
        for (size_t j = 1; j < m_points.size(); ++j)
        {
            if (m_jump[j] || m_satin[j])
                continue;
            const DPoint& p = m_points[j - 1];
            const DPoint& q = m_points[j];
            const int nSamples = std::max(1, static_cast<int>(Distance(p, q) / SAMPLE));
            int nInside = 0;
            for (int s = 0; s < nSamples; ++s)
            {
                const double t = (s + 0.5) / nSamples;
                const DPoint at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
                nInside +=
                    std::any_of(triangles.begin(), triangles.end(),
                                [&](const Triangle& tri) { return tri.nSewn < j && In(at, tri.a, tri.b, tri.c); })
                        ? 1
                        : 0;
            }
            nOver += nInside * Distance(p, q) / nSamples > SPACING ? 1 : 0;
        }
        return nOver;
    }

    // Satin stitches crossing another of the same run a few stitches on, running within 60 degrees of it (a fan
    // turned inside out; the satin of another column laid across, at a join, runs another way).
    int CrossingRungs() const
    {
        int nCrossing = 0;
        for (const auto& [nFirst, nLast] : m_runs)
            for (size_t x = nFirst; x < nLast; ++x)
                for (size_t y = x + 2; y < nLast && y < x + 8; ++y)
                    nCrossing += Cross(m_points[x], m_points[x + 1], m_points[y], m_points[y + 1]) ? 1 : 0;
        return nCrossing;
    }

    // The largest angle (degrees) between a rung and the stroke's normal: each needle point's rung runs to the middle
    // of the two across from it (the zigzag's slant taken out); the stroke runs the mean way of the outline at the
    // rung's two ends. Rungs under half a millimetre and the ends of columns (the first and last two needle points of
    // a run, and stitches either side of a needle point unlike in length: the end's own rules shape those) are left
    // out.
    double RungAngle(const std::vector<std::pair<DPoint, DPoint>>& pieces) const
    {
        double dLargest = 0.0;
        for (const auto& [nFirst, nLast] : m_runs)
            for (size_t x = nFirst + 2; x + 2 <= nLast; ++x)
            {
                const DPoint& p = m_points[x];
                const DPoint m{(m_points[x - 1].x + m_points[x + 1].x) / 2.0,
                              (m_points[x - 1].y + m_points[x + 1].y) / 2.0};
                const double dBefore = Distance(m_points[x - 1], p), dAfter = Distance(p, m_points[x + 1]);
                if (Distance(p, m) < RUNG || std::min(dBefore, dAfter) < 0.6 * std::max(dBefore, dAfter))
                    continue;
                const DPoint rung{(m.x - p.x) / Distance(p, m), (m.y - p.y) / Distance(p, m)};
                DPoint way{0.0, 0.0};
                for (const DPoint& end : {p, m})
                {
                    DPoint side{0.0, 0.0};
                    if (!Side(end, rung, pieces, side))
                        continue;
                    const double dSign = side.x * way.x + side.y * way.y < 0.0 ? -1.0 : 1.0;
                    way = DPoint{way.x + dSign * side.x, way.y + dSign * side.y};
                }
                const double dWay = std::hypot(way.x, way.y);
                if (dWay > 0.0)
                    dLargest =
                        std::max(dLargest, std::asin(std::min(1.0, std::fabs(rung.x * way.x + rung.y * way.y) / dWay)) *
                                               180.0 / PI);
            }
        return dLargest;
    }

private:
    static constexpr double SAMPLE = 0.25;   // logical units between the points of a travel stitch tested
    static constexpr double RUNG = 5.0;      // the shortest rung measured
    static constexpr double NEAR_END = 2.0;  // an outline piece this near a rung's end is the side there
    static constexpr double TOUCH = 0.3;     // stitches whose ends come this near each other touch, not cross

    bool TurnsBack(size_t i, size_t j) const
    {
        if (m_jump[i] || m_jump[j])
            return false;
        const DPoint u{m_points[i].x - m_points[i - 1].x, m_points[i].y - m_points[i - 1].y};
        const DPoint v{m_points[j].x - m_points[j - 1].x, m_points[j].y - m_points[j - 1].y};
        const double d = std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
        return d > 0.0 && (u.x * v.x + u.y * v.y) / d < -0.5;
    }
    static double Orient(const DPoint& o, const DPoint& a, const DPoint& b)
    {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    }
    static bool In(const DPoint& p, const DPoint& a, const DPoint& b, const DPoint& c)
    {
        const double d1 = Orient(a, b, p), d2 = Orient(b, c, p), d3 = Orient(c, a, p);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    }
    static bool Cross(const DPoint& p1, const DPoint& p2, const DPoint& q1, const DPoint& q2)
    {
        const double d1 = Orient(q1, q2, p1), d2 = Orient(q1, q2, p2), d3 = Orient(p1, p2, q1), d4 = Orient(p1, p2, q2);
        if (!((d1 > 0) != (d2 > 0) && (d3 > 0) != (d4 > 0)) || d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0)
            return false;
        if (SegmentDistance(p1, q1, q2) < TOUCH || SegmentDistance(p2, q1, q2) < TOUCH ||
            SegmentDistance(q1, p1, p2) < TOUCH || SegmentDistance(q2, p1, p2) < TOUCH)
            return false;
        const double dCos =
            ((p2.x - p1.x) * (q2.x - q1.x) + (p2.y - p1.y) * (q2.y - q1.y)) / (Distance(p1, p2) * Distance(q1, q2));
        return std::fabs(dCos) > std::cos(60.0 * PI / 180.0);
    }
    // The way of the outline piece near a rung's end most square to the rung (a corner's two pieces: the side's).
    static bool Side(const DPoint& end, const DPoint& rung, const std::vector<std::pair<DPoint, DPoint>>& pieces,
                     DPoint& side)
    {
        double dBest = 2.0;
        for (const auto& [a, b] : pieces)
        {
            const double d = Distance(a, b);
            if (d == 0.0 || SegmentDistance(end, a, b) > NEAR_END)
                continue;
            const DPoint way{(b.x - a.x) / d, (b.y - a.y) / d};
            const double dAlong = std::fabs(way.x * rung.x + way.y * rung.y);
            if (dAlong < dBest)
            {
                dBest = dAlong;
                side = way;
            }
        }
        return dBest < 2.0;
    }

    std::vector<DPoint> m_points;
    std::vector<bool> m_jump;
    std::vector<bool> m_satin;
    std::vector<std::pair<size_t, size_t>> m_runs;  // satin runs: their first and last needle points
};

class LetterEnds : public LetterFixture
{
};

struct Face
{
    const wchar_t* pName;
    const wchar_t* pLetters;  // Tahoma has no Chinese characters (they would be crossed boxes, not sewn)
};
const Face FACES[] = {{L"宋体", L"AB中国"}, {L"Tahoma", L"AB"}};
// Letters looked at whole as well: curves, hooks, slanted strokes and crossings.
const wchar_t PICTURED[] = L"RS刺绣永田井";
// Letters whose travel once lay on their satin, looked at whole at small sizes too.
const wchar_t TRAVELLED[] = L"B刺绣永齉";
const double TRAVELLED_HEIGHTS[] = {10.0, 12.0, 20.0};
const double HEIGHTS[] = {20.0, 30.0, 40.0};
}  // namespace

// Pointed ends, corners and feet, with and without underlay: never more than two penetrations in one spot, no
// stitch under 0.3 mm, and every satin stitch across its column (fans into a corner point and tangles of stitches
// in several directions run along it).
TEST_F(LetterEnds, NeedlePointsKeepApartAndStitchesRunAcrossTheirColumns)
{
    for (const Face& face : FACES)
        for (const wchar_t* pLetter = face.pLetters; *pLetter != 0; ++pLetter)
            for (double dHeight : HEIGHTS)
                for (bool bEdgeRun : {false, true})
                {
                    const CDesignObject& text = Letter(face.pName, *pLetter, dHeight, bEdgeRun);
                    const std::wstring strCase = std::wstring(face.pName) + L" " + *pLetter + L" " +
                                                 std::to_wstring(int(dHeight)) + L" mm" +
                                                 (bEdgeRun ? L", edge run" : L"");
                    ASSERT_GT(text.stitches.size(), 50u) << strCase;
                    const Faults faults = Measure(text.stitches, text.contours);
                    EXPECT_EQ(faults.nCrowded, 0) << "needle points three in one spot: " << strCase;
                    EXPECT_EQ(faults.nShort, 0) << "stitches under 0.3 mm: " << strCase;
                    // Underlay runs start and end on the outline at the columns' ends; the top stitches' direction
                    // shows without them.
                    if (!bEdgeRun)
                    {
                        EXPECT_EQ(faults.nAgainst, 0) << "stitches along their column: " << strCase;
                    }
                }
}

// A stroke narrower than twice the edge run's inset has no inset outline to run along: it is run along its middle.
TEST_F(LetterEnds, ThinStrokesTooNarrowForTheEdgeRunGetACentreRun)
{
    for (double dHeight : HEIGHTS)
    {
        const size_t nPlain = Letter(L"宋体", L'国', dHeight, false).stitches.size();
        const CDesignObject& underlaid = Letter(L"宋体", L'国', dHeight, true);
        EXPECT_GT(underlaid.stitches.size(), nPlain + 40) << dHeight << " mm";
    }
}

// Where each letter's ends and corners are, as fractions of its box: A's apex, foot and the crossbar's end; B's
// corners and waist; the corner, foot and crossing of 中; the corners and middle of 国.
struct CloseUp
{
    wchar_t ch;
    const wchar_t* pName;
    double fx, fy;
};
const CloseUp CLOSE_UPS[] = {
    {L'A', L"apex", 0.5, 0.0},      {L'A', L"foot", 0.0, 1.0},         {L'A', L"crossbar", 0.3, 0.62},
    {L'B', L"top_left", 0.0, 0.0},  {L'B', L"bottom_left", 0.0, 1.0},  {L'B', L"waist", 0.6, 0.48},
    {L'中', L"corner", 0.0, 0.22},  {L'中', L"foot", 0.0, 0.7},        {L'中', L"crossing", 0.5, 0.62},
    {L'国', L"top_left", 0.0, 0.0}, {L'国', L"bottom_left", 0.0, 1.0}, {L'国', L"middle", 0.5, 0.5}};

// Pictures of the letters at 30 mm, whole and close up (8 mm across), as the view paints them.
TEST_F(LetterEnds, PicturesAtHighZoom)
{
    const int SIDE = 760;
    const double CLOSE = 80.0;
    PaintedView view(context, SIDE);
    struct Shown
    {
        const wchar_t* pFace;
        wchar_t ch;
        double dHeight;
    };
    std::vector<Shown> shown;
    for (const Face& face : FACES)
        for (const wchar_t* pLetter = face.pLetters; *pLetter != 0; ++pLetter)
            shown.push_back(Shown{face.pName, *pLetter, 30.0});
    for (const wchar_t* pLetter = PICTURED; *pLetter != 0; ++pLetter)
        shown.push_back(Shown{L"宋体", *pLetter, 15.0});
    for (const wchar_t* pLetter = TRAVELLED; *pLetter != 0; ++pLetter)
        for (double dHeight : TRAVELLED_HEIGHTS)
            shown.push_back(Shown{L"宋体", *pLetter, dHeight});
    // Small letters whose bowls and curled ends once lost their satin.
    for (const Shown& small : {Shown{L"Tahoma", L'S', 10.0}, Shown{L"Tahoma", L'C', 8.0}, Shown{L"Tahoma", L'C', 10.0},
                               Shown{L"Tahoma", L'C', 12.0}, Shown{L"Tahoma", L'C', 14.0}, Shown{L"Tahoma", L'8', 10.0},
                               Shown{L"Tahoma", L'8', 12.0}, Shown{L"Tahoma", L'8', 14.0}})
        shown.push_back(small);
    for (const Shown& letter : shown)
    {
        const CDesignObject& text = Letter(letter.pFace, letter.ch, letter.dHeight, false);
        CancelOtherObjSelected_Draw(&context);
        ASSERT_FALSE(text.stitches.empty());
        const auto [dLeft, dTop, dRight, dBottom] = BoxOf(text.stitches);
        wchar_t szCode[8];
        ::swprintf(szCode, 8, L"U%04X", static_cast<unsigned>(letter.ch));
        const std::wstring strName = std::wstring(L"FigoraLetterEnds_") +
                                     (letter.pFace[0] == L'T' ? L"Tahoma_" : L"Song_") +
                                     (letter.ch == L'中'   ? L"zhong"
                                      : letter.ch == L'国' ? L"guo"
                                      : letter.ch < 0x80   ? std::wstring(1, letter.ch)
                                                           : std::wstring(szCode)) +
                                     (letter.dHeight == 30.0 ? L"" : L"_" + std::to_wstring(int(letter.dHeight)));
        const double dWhole = (SIDE - 20.0) / std::max(dRight - dLeft, dBottom - dTop);
        view.Picture(dLeft - 10.0 / dWhole, dTop - 10.0 / dWhole, dWhole, strName);
        for (const CloseUp& close : CLOSE_UPS)
        {
            if (close.ch != letter.ch || letter.dHeight != 30.0)
                continue;
            const double x = dLeft + (dRight - dLeft) * close.fx, y = dTop + (dBottom - dTop) * close.fy;
            const double dFromLeft = std::max(dLeft - 5.0, std::min(x - CLOSE / 2.0, dRight + 5.0 - CLOSE));
            const double dFromTop = std::max(dTop - 5.0, std::min(y - CLOSE / 2.0, dBottom + 5.0 - CLOSE));
            view.Picture(dFromLeft, dFromTop, SIDE / CLOSE, strName + L"_" + close.pName);
        }
        }
}

// Travel in any letter, Latin or Han, crossings or not: the needle crosses a stroke before that stroke is sewn, sews
// straight on through a crossing or, where no way lies under what is still to be sewn, jumps; no running stitch lies
// over satin sewn before it.
TEST_F(LetterEnds, TravelRunsUnderStrokesStillToBeSewn)
{
    const struct
    {
        const wchar_t* pFace;
        const wchar_t* pLetters;
    } cases[] = {{L"宋体", L"中国田井十刺绣永齉BRSAEHKMWX8&"}, {L"Tahoma", L"ABEHKMRSWXabegkmstx48&"}};
    for (const auto& face : cases)
        for (const wchar_t* pLetter = face.pLetters; *pLetter != 0; ++pLetter)
            for (double dHeight : {10.0, 12.0, 15.0, 20.0, 30.0, 40.0})
            {
                const CDesignObject& text = Letter(face.pFace, *pLetter, dHeight, false);
                EXPECT_EQ(SewnSatin(text.stitches).TravelOnSatin(), 0)
                    << "travel on sewn satin: " << face.pFace << " " << std::wstring(1, *pLetter) << " " << dHeight
                    << " mm";
            }
}

// Curves, hooks and slanted strokes: rungs turn evenly, square to their stroke (within 30 degrees), never cross
// one another, and never put three needle points in one spot.
TEST_F(LetterEnds, RungsTurnEvenlyRoundCurvesAndHooks)
{
    for (const wchar_t* pLetter = L"BRS刺绣永"; *pLetter != 0; ++pLetter)
        for (double dHeight : {10.0, 15.0, 20.0})
        {
            const CDesignObject& text = Letter(L"宋体", *pLetter, dHeight, false);
            const std::wstring strCase = std::wstring(1, *pLetter) + L" " + std::to_wstring(int(dHeight)) + L" mm";
            const SewnSatin satin(text.stitches);
            EXPECT_EQ(satin.CrossingRungs(), 0) << "crossing rungs: " << strCase;
            EXPECT_EQ(Measure(text.stitches, text.contours).nCrowded, 0) << "three in one spot: " << strCase;
            EXPECT_LE(satin.RungAngle(Pieces(text.contours)), 30.0) << "rung off the stroke's normal: " << strCase;
        }
}

namespace
{
const wchar_t SLAB_FACE[] = L"DejaVu Serif";
const wchar_t SLAB_LETTERS[] = L"ikmfRlqjnprd";
const wchar_t SINGLE_SERIF_LETTERS[] = L"ijlmnprd";  // a serif on one side of a stem's end
const double SLAB_HEIGHTS[] = {44.0, 48.0, 52.0, 56.0, 60.0};
const double DOT_REACH = 5.0;     // 0.5 mm: the dot's area this near a stitch is covered
const double DOT_COVERED = 0.90;  // of its area at least
const double DOT_CELL = 0.5;      // logical units between the points of the dot measured
const double PARALLEL = 10.0;     // degrees between the dot's stitches across it
const double ACROSS_DOT = 0.75;   // of the dot's width: a stitch this long runs across it
const double STROKE_STITCH = 10.0;  // logical units: a satin stitch this long shows which way it runs
const double BOTH_WAYS = 60.0;      // degrees between the stitches of strokes running both ways at least
const double SLAB_BAND = 10.0;    // logical units above a letter's lowest point: inside its foot's slab
const double ALONG_SLAB = 30.0;   // a satin stitch this long lying along the slab runs along it (travel steps in
                                  // and out of the slab's middle are shorter)

double Area(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        dArea += ring[i].x * ring[(i + 1) % n].y - ring[(i + 1) % n].x * ring[i].y;
    return std::fabs(dArea) / 2.0;
}

// What a dot gets: the share of its area within reach of a stitch, and the largest angle between the stitches running
// across it.
struct Dot
{
    double dCovered = 0.0;
    double dSpread = 0.0;  // degrees
};

// The dots of a letter: its nDots smallest contours.
std::vector<std::vector<DPoint>> Dots(const std::vector<std::vector<su_dPOINT>>& contours, size_t nDots)
{
    std::vector<std::vector<DPoint>> rings;
    for (const std::vector<su_dPOINT>& contour : contours)
        rings.push_back(CPolyline::Flatten(contour, true).Points());
    std::sort(rings.begin(), rings.end(),
              [](const std::vector<DPoint>& a, const std::vector<DPoint>& b) { return Area(a) < Area(b); });
    rings.resize(std::min(nDots, rings.size()));
    return rings;
}

Dot MeasureDot(const std::vector<STITCH_PT>& stitches, const std::vector<DPoint>& ring)
{
    Dot dot;
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const DPoint& p : ring)
    {
        dLeft = std::min(dLeft, p.x);
        dRight = std::max(dRight, p.x);
        dTop = std::min(dTop, p.y);
        dBottom = std::max(dBottom, p.y);
    }
    // The sewn stitches that come within reach of the dot's box.
    std::vector<std::pair<DPoint, DPoint>> nearby;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        if (get_pos_run(stitches[i]) != 1 && std::max(a.x, b.x) >= dLeft - DOT_REACH &&
            std::min(a.x, b.x) <= dRight + DOT_REACH && std::max(a.y, b.y) >= dTop - DOT_REACH &&
            std::min(a.y, b.y) <= dBottom + DOT_REACH)
            nearby.emplace_back(a, b);
    }
    size_t nArea = 0, nCovered = 0;
    for (double y = dTop + DOT_CELL / 2.0; y < dBottom; y += DOT_CELL)
        for (double x = dLeft + DOT_CELL / 2.0; x < dRight; x += DOT_CELL)
        {
            const DPoint p{x, y};
            if (!Inside(ring, p))
                continue;
            ++nArea;
            nCovered += std::any_of(nearby.begin(), nearby.end(),
                                    [&](const auto& s) { return SegmentDistance(p, s.first, s.second) <= DOT_REACH; })
                            ? 1
                            : 0;
        }
    dot.dCovered = nArea > 0 ? double(nCovered) / nArea : 0.0;
    const double dWidth = std::min(dRight - dLeft, dBottom - dTop);
    std::vector<double> angles;
    for (const auto& [a, b] : nearby)
        if (Inside(ring, Middle(a, b)) && Distance(a, b) >= ACROSS_DOT * dWidth)
            angles.push_back(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI);
    for (double x : angles)
        for (double y : angles)
            dot.dSpread = std::max(dot.dSpread, std::fabs(std::remainder(x - y, 180.0)));
    return dot;
}

// The largest angle between the satin stitches of at least 1 mm of a letter (the zigzag's slant taken in): strokes
// sewn across them run different ways.
double Spread(const std::vector<STITCH_PT>& stitches)
{
    std::vector<double> angles;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        if (get_pos_run(stitches[i]) != 1 && Distance(a, b) >= STROKE_STITCH)
            angles.push_back(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI);
    }
    double dSpread = 0.0;
    for (double x : angles)
        for (double y : angles)
            dSpread = std::max(dSpread, std::fabs(std::remainder(x - y, 180.0)));
    return dSpread;
}

// Satin stitches (an end on the outline) of 3 mm or more lying along the slab at a letter's foot: within 45 degrees of
// level, their middle in it.
int AlongTheFoot(const std::vector<STITCH_PT>& stitches, const std::vector<std::vector<su_dPOINT>>& contours)
{
    const std::vector<std::pair<DPoint, DPoint>> pieces = Pieces(contours);
    const auto onOutline = [&](const DPoint& p) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
            return SegmentDistance(p, piece.first, piece.second) <= ON_OUTLINE;
        });
    };
    double dLowest = -HUGE_VAL;
    for (const std::vector<su_dPOINT>& contour : contours)
        for (const su_dPOINT& p : contour)
            dLowest = std::max(dLowest, p.y);
    int nAlong = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        nAlong += get_pos_run(stitches[i]) != 1 && Distance(a, b) >= ALONG_SLAB &&
                          Middle(a, b).y >= dLowest - SLAB_BAND && std::fabs(b.x - a.x) > std::fabs(b.y - a.y) &&
                          (onOutline(a) || onOutline(b))
                      ? 1
                      : 0;
    }
    return nAlong;
}
}  // namespace

// A slab serif wider than the longest satin stitch is a column of its own, sewn once across its thickness: no long
// stitches laid along it out and back through the same holes, no travel on the satin around it. A single serif (the
// top of i and l) makes such a slab with the stem's corner beside it, which the stem meets square: no fan of stitches
// about the inner corner.
TEST_F(LetterEnds, SlabSerifsAreSewnOnceAcrossTheirThickness)
{
    for (const wchar_t* pLetter = SLAB_LETTERS; *pLetter != 0; ++pLetter)
        for (double dHeight : SLAB_HEIGHTS)
        {
            const CDesignObject& text = Letter(SLAB_FACE, *pLetter, dHeight, false);
            const std::wstring strCase = std::wstring(1, *pLetter) + L" " + std::to_wstring(int(dHeight)) + L" mm";
            const Faults faults = Measure(text.stitches, text.contours);
            EXPECT_EQ(faults.nCrowded, 0) << "needle points three in one spot: " << strCase;
            EXPECT_EQ(faults.nShort, 0) << "stitches under 0.3 mm: " << strCase;
            if (std::wstring(SINGLE_SERIF_LETTERS).find(*pLetter) != std::wstring::npos)
            {
                EXPECT_EQ(faults.nAgainst, 0) << "stitches along their column: " << strCase;
            }
            EXPECT_EQ(AlongTheFoot(text.stitches, text.contours), 0) << "stitches along the foot's slab: " << strCase;
            EXPECT_EQ(SewnSatin(text.stitches).TravelOnSatin(), 0) << "travel on sewn satin: " << strCase;
        }
}

namespace
{
struct Dotted
{
    wchar_t ch;
    size_t nDots;
};
// Round dots (DejaVu Serif, and 宋体 here), square ones (DejaVu Sans, Tahoma); one or two of them.
const wchar_t* const DOT_FACES[] = {L"DejaVu Serif", L"DejaVu Sans", L"Tahoma", L"宋体"};
const Dotted DOTTED[] = {{L'i', 1}, {L'j', 1}, {L'?', 1}, {L'!', 1}, {L'.', 1}, {L':', 2}, {L'\u00e4', 2}};
const double DOT_HEIGHTS[] = {5.0, 6.0, 10.0, 30.0, 60.0};
// Compact Han characters of one part: crosses, not dots; at sizes where their strokes are wider than 1 mm.
const wchar_t COMPACT_HAN[] = L"十丁土";
const double COMPACT_HEIGHTS[] = {20.0, 40.0, 60.0};
}  // namespace

// A dot, round or square, at every size: covered with stitches straight across it (the smallest, one through its
// middle), not a fan of spokes crowding the middle nor a short column's stitches fanning out, and the needle points
// kept apart. A compact Han character is no dot: its strokes are sewn across each their own way.
TEST_F(LetterEnds, DotsAreSewnStraightAcross)
{
    for (const wchar_t* pFace : DOT_FACES)
        for (const Dotted& dotted : DOTTED)
            for (double dHeight : DOT_HEIGHTS)
            {
                const CDesignObject& text = Letter(pFace, dotted.ch, dHeight, false);
                const std::wstring strCase = std::wstring(pFace) + L" " + std::wstring(1, dotted.ch) + L" " +
                                             std::to_wstring(int(dHeight)) + L" mm";
                for (const std::vector<DPoint>& ring : Dots(text.contours, dotted.nDots))
                {
                    const Dot dot = MeasureDot(text.stitches, ring);
                    EXPECT_GE(dot.dCovered, DOT_COVERED) << "the dot covered: " << strCase;
                    EXPECT_LE(dot.dSpread, PARALLEL) << "the dot's stitches parallel: " << strCase;
                }
                const Faults faults = Measure(text.stitches, text.contours);
                EXPECT_EQ(faults.nCrowded, 0) << "needle points three in one spot: " << strCase;
                EXPECT_EQ(faults.nShort, 0) << "stitches under 0.3 mm: " << strCase;
            }
    for (const wchar_t* pChar = COMPACT_HAN; *pChar != 0; ++pChar)
        for (double dHeight : COMPACT_HEIGHTS)
            EXPECT_GE(Spread(Letter(L"宋体", *pChar, dHeight, false).stitches), BOTH_WAYS)
                << "strokes sewn both ways: " << std::wstring(1, *pChar) << L" " << dHeight << L" mm";
}
