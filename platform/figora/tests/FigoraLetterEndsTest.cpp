// The ends and corners of TrueType satin letters through the exported calls: each letter made with the text
// tool's click and keys, its face, height and underlay given by the property call, its needle points measured as
// a digitiser checks them up close, and pictures of them at high zoom painted by the engine into a window.
#include "FigoraBoard.h"
#include "Needlora.h"
#include "PaintedView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace
{
const int ENTER = 13;
const double SPACING = 3.0;      // 0.3 mm: needle points closer than this share a spot
const double ON_OUTLINE = 2.5;   // an end this near the outline is a satin stitch's
const double MEASURED = 15.0;    // satin stitches this long and longer show their direction
const double NEAR_PIECE = 20.0;  // beyond half the stitch, the outline pieces it runs across
// Degrees a satin stitch may lean from square to the outline: its zigzag, steeper where a mitre tapers.
const double ACROSS = 35.0;

struct Point
{
    double x, y;
};

double Distance(const Point& a, const Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double ToSegment(const Point& p, const Point& a, const Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
    const double t = d2 > 0.0 ? std::max(0.0, std::min(1.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / d2)) : 0.0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The letters' outline as pieces, cubic pieces cut into sixteen.
std::vector<std::pair<Point, Point>> Pieces(const std::vector<std::vector<su_dPOINT>>& contours)
{
    std::vector<std::pair<Point, Point>> pieces;
    for (const std::vector<su_dPOINT>& contour : contours)
    {
        std::vector<Point> line;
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
                        Point{u * u * u * p.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * q.x,
                              u * u * u * p.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * q.y});
                }
                i += 2;
            }
            else
                line.push_back(Point{p.x, p.y});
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

int Crowded(const std::vector<Point>& points)
{
    std::unordered_map<long long, std::vector<size_t>> cells;
    const auto key = [](double x, double y) {
        return (static_cast<long long>(std::floor(x / SPACING)) << 32) ^
               (static_cast<long long>(std::floor(y / SPACING)) & 0xFFFFFFFF);
    };
    for (size_t i = 0; i < points.size(); ++i)
        cells[key(points[i].x, points[i].y)].push_back(i);
    int nCrowded = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        std::vector<size_t> close;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (size_t j : cells[key(points[i].x + dx * SPACING, points[i].y + dy * SPACING)])
                    if (j != i && Distance(points[i], points[j]) < SPACING)
                        close.push_back(j);
        bool bTriple = false;
        for (size_t a = 0; a < close.size() && !bTriple; ++a)
            for (size_t b = a + 1; b < close.size() && !bTriple; ++b)
                bTriple = Distance(points[close[a]], points[close[b]]) < SPACING;
        nCrowded += bTriple ? 1 : 0;
    }
    return nCrowded;
}

// A satin stitch (an end on the outline) runs across its column: square, within ACROSS, to an outline piece near it.
bool RunsAcross(const Point& a, const Point& b, const std::vector<std::pair<Point, Point>>& pieces)
{
    const Point middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    const double dStitch = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI;
    for (const auto& piece : pieces)
    {
        if (ToSegment(middle, piece.first, piece.second) > Distance(a, b) / 2.0 + NEAR_PIECE ||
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
    const std::vector<std::pair<Point, Point>> pieces = Pieces(contours);
    const auto onOutline = [&](const Point& p) {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const auto& piece) { return ToSegment(p, piece.first, piece.second) <= ON_OUTLINE; });
    };
    Faults faults;
    std::vector<Point> points;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const Point p{stitches[i].x, stitches[i].y};
        points.push_back(p);
        if (i == 0 || get_pos_run(stitches[i]) == 1)
            continue;
        const Point from{stitches[i - 1].x, stitches[i - 1].y};
        faults.nShort += Distance(from, p) < SPACING ? 1 : 0;
        if (Distance(from, p) >= MEASURED && (onOutline(from) || onOutline(p)) && !RunsAcross(from, p, pieces))
            ++faults.nAgainst;
    }
    faults.nCrowded = Crowded(points);
    return faults;
}

class LetterEnds : public Board
{
protected:
    // One letter made with the text tool, then given its face, height and underlay through the property call.
    const CDesignObject& Letter(const wchar_t* pFace, wchar_t ch, double dHeight, bool bEdgeRun)
    {
        SelAllObjs_Draw(&context);  // the letter before goes
        OnEdit_Delete_Draw(&context);
        context.nInsertType = 6;
        Click(0, 0);
        context.nKey = ch;
        OnChar_Draw(&context);
        Key(ENTER);
        int nType = 0;
        DRAW_STATE state;
        STITCH_FILL fill;
        STITCH_EFFECT effect;
        EXPECT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
        state.fontInfo.strFontName = pFace;
        state.fontInfo.dHeight = dHeight;
        effect.underlay.bOn = bEdgeRun ? 1 : 0;
        effect.underlay.bEdgeRun = bEdgeRun ? 1 : 0;
        SetObjProperty_Draw(&context, nType, state, fill, effect);
        return *Objects().back();
    }
};

struct Face
{
    const wchar_t* pName;
    const wchar_t* pLetters;  // Tahoma has no Chinese characters (they would be crossed boxes, not sewn)
};
const Face FACES[] = {{L"宋体", L"AB中国"}, {L"Tahoma", L"AB"}};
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
    for (const Face& face : FACES)
        for (const wchar_t* pLetter = face.pLetters; *pLetter != 0; ++pLetter)
        {
            const CDesignObject& text = Letter(face.pName, *pLetter, 30.0, false);
            CancelOtherObjSelected_Draw(&context);
            ASSERT_FALSE(text.stitches.empty());
            double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
            for (const STITCH_PT& stitch : text.stitches)
            {
                dLeft = std::min(dLeft, stitch.x);
                dTop = std::min(dTop, stitch.y);
                dRight = std::max(dRight, stitch.x);
                dBottom = std::max(dBottom, stitch.y);
            }
            const std::wstring strName = std::wstring(L"FigoraLetterEnds_") +
                                         (face.pName[0] == L'T' ? L"Tahoma_" : L"Song_") +
                                         (*pLetter == L'中'   ? L"zhong"
                                          : *pLetter == L'国' ? L"guo"
                                                              : std::wstring(1, *pLetter));
            const double dWhole = (SIDE - 20.0) / std::max(dRight - dLeft, dBottom - dTop);
            view.Picture(dLeft - 10.0 / dWhole, dTop - 10.0 / dWhole, dWhole, strName);
            for (const CloseUp& close : CLOSE_UPS)
            {
                if (close.ch != *pLetter)
                    continue;
                const double x = dLeft + (dRight - dLeft) * close.fx, y = dTop + (dBottom - dTop) * close.fy;
                const double dFromLeft = std::max(dLeft - 5.0, std::min(x - CLOSE / 2.0, dRight + 5.0 - CLOSE));
                const double dFromTop = std::max(dTop - 5.0, std::min(y - CLOSE / 2.0, dBottom + 5.0 - CLOSE));
                view.Picture(dFromLeft, dFromTop, SIDE / CLOSE, strName + L"_" + close.pName);
            }
        }
}
