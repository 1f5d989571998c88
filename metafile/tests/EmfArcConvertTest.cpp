// Arcs, chords and pies: figure sizes for every pair of quarters, kinds, colours and the edges.
#include "EmfArcConvert.h"
#include "EmfRecordBuilder.h"
#include "EmfWalk.h"
#include "FigureReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace
{
// Every block creates a pen of kPen and a brush of kBrush, so a figure's colour shows which one it
// took: open arcs take the pen colour, and closed chords and pies take the brush colour.
const COLORREF kPen = RGB(200, 0, 0);
const COLORREF kBrush = RGB(0, 0, 200);
// A 200 by 200 box puts the centre at (100, 100) with both half axes 100, so the on-curve points
// in kMiddles and the pie's centre are whole numbers.
const RECT kBox = {0, 0, 200, 200};

// Two radial points per quarter of the box above, in ellipse order (the earlier one first).
const std::map<int, std::pair<POINT, POINT>> kRadial = {
    {1, {{140, 20}, {180, 60}}},
    {2, {{20, 60}, {60, 20}}},
    {3, {{60, 180}, {20, 140}}},
    {4, {{180, 140}, {140, 180}}},
};

// Full pieces between the end's and the start's quarter, by their first ellipse point.
const std::map<std::pair<int, int>, std::vector<int>> kPiecesBetween = {
    {{1, 2}, {}},      {{1, 3}, {0}}, {{1, 4}, {9, 0}}, {{2, 1}, {6, 9}}, {{2, 3}, {}},      {{2, 4}, {9}},
    {{3, 1}, {6}},     {{3, 2}, {3, 6}}, {{3, 4}, {}},  {{4, 1}, {}},     {{4, 2}, {3}},    {{4, 3}, {0, 3}},
};

// The ellipse's on-curve points of the box by their ellipse index.
const std::map<int, std::pair<double, double>> kMiddles = {
    {0, {0, 100}}, {3, {100, 0}}, {6, {200, 100}}, {9, {100, 200}}, {12, {0, 100}}};

// First ellipse point of each quarter's piece.
const std::map<int, int> kPieceStart = {{1, 3}, {2, 0}, {3, 9}, {4, 6}};

// Walks a header, the pen, the brush, the one arc record and the end record into para; the caller
// owns para.
void Convert(DWORD type, const RECT& box, POINT start, POINT end, MateFile_Para& para)
{
    EmfRecordBuilder b;
    b.Header().Pen(kPen).Brush(kBrush).Arc(type, box, start, end).Eof();
    WalkEmfRecords(b.Bytes().data(), b.Bytes().size(), &para);
}

// A fresh MateFile_Para for each call limits every check to the one arc just converted.
std::vector<Figure> ConvertOne(DWORD type, const RECT& box, POINT start, POINT end)
{
    MateFile_Para para;
    Convert(type, box, start, end, para);
    return ReadFigures(para);
}

// Where the ray from the box's centre through the radial point meets the box's ellipse.
std::pair<double, double> Place(POINT radial, const RECT& box = kBox)
{
    // Example for kRadial's (140, 20) in kBox: a = b = 100, the centre is (100, 100) and angle =
    // atan2(-0.8, 0.4), which gives about (144.72, 10.56). Dividing by a and b makes the angle the
    // ellipse's parameter, so for unequal axes (a cos, b sin) still lies on the ray itself.
    const double a = (box.right - box.left) / 2.0;
    const double b = (box.bottom - box.top) / 2.0;
    const double cx = box.left + a;
    const double cy = box.top + b;
    const double angle = std::atan2((radial.y - cy) / b, (radial.x - cx) / a);
    return {a * std::cos(angle) + cx, b * std::sin(angle) + cy};
}

std::vector<int> ArcKinds(int pieces)
{
    // Kinds are 1 for the figure's first point, 3 for control points, 2 where two pieces join and
    // 0 for the last point. With n full pieces between, the figure has 7 + 3n points; for example,
    // ArcKinds(1) gives 10.
    std::vector<int> kinds = {1, 3, 3, 2};
    for (int i = 0; i < pieces; ++i)
    {
        kinds.insert(kinds.end(), {3, 3, 2});
    }
    kinds.insert(kinds.end(), {3, 3, 0});
    return kinds;
}

// Checks one figure of the record type against its arc from the end's place to the start's place.
void ExpectEllipsePart(DWORD type, const Figure& figure, const std::vector<int>& arcKinds, POINT start, POINT end)
{
    // arcCount counts the arc's own points. A chord adds one point back at the first, and a pie
    // adds the box centre and then the first point, as checked below.
    const size_t arcCount = arcKinds.size();
    const size_t extra = type == EMR_CHORD ? 1 : type == EMR_PIE ? 2 : 0;
    ASSERT_EQ(figure.points.size(), arcCount + extra);
    std::vector<int> kinds = arcKinds;
    kinds.insert(kinds.end(), extra, 0);
    EXPECT_EQ(Kinds(figure.points), kinds);

    const bool closed = type == EMR_CHORD || type == EMR_PIE;
    EXPECT_EQ(figure.closed, closed);
    EXPECT_EQ(figure.colour, closed ? kBrush : kPen);

    // The figure runs from the arc's end to its start. Its first point is where the end's ray
    // meets the ellipse, and its last arc point is where the start's ray does.
    const auto endPlace = Place(end);
    const auto startPlace = Place(start);
    EXPECT_LE(std::hypot(figure.points.front().x - endPlace.first, figure.points.front().y - endPlace.second), 1e-9);
    EXPECT_LE(std::hypot(figure.points[arcCount - 1].x - startPlace.first,
                         figure.points[arcCount - 1].y - startPlace.second),
              1e-9);
    if (closed)
    {
        EXPECT_EQ(figure.points.back().x, figure.points.front().x);
        EXPECT_EQ(figure.points.back().y, figure.points.front().y);
    }
    if (type == EMR_PIE)
    {
        EXPECT_EQ(figure.points[arcCount].x, 100);
        EXPECT_EQ(figure.points[arcCount].y, 100);
    }
}

// All four types are held to the same arc points; only the closing points and the colour differ.
const DWORD kArcTypes[] = {EMR_ARC, EMR_ARCTO, EMR_CHORD, EMR_PIE};

TEST(ArcQuarters, DifferentQuartersRunThroughThePiecesBetween)
{
    for (DWORD type : kArcTypes)
    {
        for (const auto& entry : kPiecesBetween)
        {
            // Keys are (start quarter, end quarter). Quarters 1 to 4 are the upper right, upper
            // left, lower left and lower right of the box in y-down coordinates.
            const int startQuarter = entry.first.first;
            const int endQuarter = entry.first.second;
            SCOPED_TRACE(testing::Message() << "type " << type << " start " << startQuarter << " end " << endQuarter);
            const POINT start = kRadial.at(startQuarter).first;
            const POINT end = kRadial.at(endQuarter).second;
            const std::vector<Figure> figures = ConvertOne(type, kBox, start, end);
            ASSERT_EQ(figures.size(), 1u);
            const std::vector<int>& pieces = entry.second;
            ExpectEllipsePart(type, figures[0], ArcKinds(static_cast<int>(pieces.size())), start, end);

            // The on-curve points between are the end of the end's piece and of each piece between.
            std::vector<int> expectedMiddles = {kPieceStart.at(endQuarter) + 3};
            // Example for start quarter 1 and end quarter 3, where the pieces are {0}: the end's
            // piece ends at index 12, (0, 100), piece 0 ends at index 3, (100, 0), and the start's
            // piece goes on from there. The joins are figure points 3 and 6.
            for (int first : pieces)
            {
                expectedMiddles.push_back(first + 3);
            }
            for (size_t i = 0; i < expectedMiddles.size(); ++i)
            {
                // Joins come every three points after the first piece's start, at 3, 6, 9 and so
                // on, the places of kind 2 in ArcKinds.
                const su_dPOINT& p = figures[0].points[3 + 3 * i];
                EXPECT_NEAR(p.x, kMiddles.at(expectedMiddles[i]).first, 1e-9);
                EXPECT_NEAR(p.y, kMiddles.at(expectedMiddles[i]).second, 1e-9);
            }
        }
    }
}

TEST(ArcQuarters, SameQuarterIsShortWhenTheEndLiesBeforeTheStartElseLong)
{
    for (DWORD type : kArcTypes)
    {
        for (const auto& entry : kRadial)
        {
            SCOPED_TRACE(testing::Message() << "type " << type << " quarter " << entry.first);
            const POINT earlier = entry.second.first;
            const POINT later = entry.second.second;
            // The start takes the later point and the end the earlier one. In ellipse order the
            // end lies before the start, so the figure stays inside the quarter as one curve of
            // four points.
            const std::vector<Figure> shortFigure = ConvertOne(type, kBox, later, earlier);
            ASSERT_EQ(shortFigure.size(), 1u);
            ExpectEllipsePart(type, shortFigure[0], {1, 3, 3, 0}, later, earlier);

            // With the points swapped, the figure goes the long way round: the partial end piece,
            // the other three quarters whole and the partial start piece, 16 points in all.
            const std::vector<Figure> longFigure = ConvertOne(type, kBox, earlier, later);
            ASSERT_EQ(longFigure.size(), 1u);
            ExpectEllipsePart(type, longFigure[0], ArcKinds(3), earlier, later);
        }
    }
}

TEST(ArcQuarters, FigureSizesFollowTheTable)
{
    struct Sizes
    {
        DWORD type;
        // sizes[i] is the point count for ends[i]: 7 + 3n arc points plus 0, 1 or 2 closing
        // points. For example, a pie ending in quarter 3 has one piece between, so 10 + 2 = 12.
        int sizes[5];
    } table[] = {
        {EMR_ARC, {4, 7, 10, 13, 16}},
        {EMR_ARCTO, {4, 7, 10, 13, 16}},
        {EMR_CHORD, {5, 8, 11, 14, 17}},
        {EMR_PIE, {6, 9, 12, 15, 18}},
    };
    for (const Sizes& row : table)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        // Quarter 1 start: end in 1 before it, in 2, 3, 4, and in 1 after it.
        const POINT start = kRadial.at(1).second;
        // ends[0] is the quarter's earlier point, so it lies before the start and gives the
        // four-point short arc. (190, 90) is nearer the right-hand point (200, 100) than the start
        // (180, 60) is, so it lies after the start and gives the 16-point long arc.
        const POINT ends[5] = {kRadial.at(1).first, kRadial.at(2).first, kRadial.at(3).first, kRadial.at(4).first,
                               {190, 90}};
        for (int i = 0; i < 5; ++i)
        {
            const std::vector<Figure> figures = ConvertOne(row.type, kBox, start, ends[i]);
            ASSERT_EQ(figures.size(), 1u);
            EXPECT_EQ(figures[0].points.size(), static_cast<size_t>(row.sizes[i])) << "column " << i;
        }
    }
}

TEST(ArcQuarters, EqualRadialPointsGiveTheWholeEllipse)
{
    // As GDI draws them: the start's ray is the end's.
    for (const auto& entry : kRadial)
    {
        SCOPED_TRACE(testing::Message() << "quarter " << entry.first);
        const POINT p = entry.second.first;
        // further lies on the same ray from the centre (100, 100) at twice the distance; for
        // example, (140, 20) gives (180, -60). Only the ray counts, so it is placed exactly like
        // p.
        const POINT further = {2 * p.x - 100, 2 * p.y - 100};
        for (const POINT end : {p, further})
        {
            const std::vector<Figure> figures = ConvertOne(EMR_ARC, kBox, p, end);
            ASSERT_EQ(figures.size(), 1u);
            // Equal rays give the whole ellipse: a partial piece, three full pieces and a partial
            // piece, with the last point back on the first.
            ExpectEllipsePart(EMR_ARC, figures[0], ArcKinds(3), p, end);
            EXPECT_NEAR(figures[0].points.back().x, figures[0].points.front().x, 1e-9);
            EXPECT_NEAR(figures[0].points.back().y, figures[0].points.front().y, 1e-9);
        }
    }
}

TEST(ArcQuarters, RadialPointsStraightAlongTheAxesEachGiveAFigure)
{
    // Right, up, left and down of the centre of even boxes, as start and as end.
    for (const RECT& box : {RECT{0, 0, 200, 200}, RECT{-500, 40, 1500, 1000}, RECT{10, 10, 12, 16}})
    {
        // Even sizes keep the centre whole: (100, 100), (500, 520) and (11, 13) for the three
        // boxes.
        const LONG cx = (box.left + box.right) / 2;
        const LONG cy = (box.top + box.bottom) / 2;
        // Each point lies exactly on an axis through the centre, on the border between two
        // quarters. Their distances from the box differ, so only the direction matters.
        const POINT axes[4] = {{box.right + 50, cy}, {cx, box.top - 7}, {box.left - 1, cy}, {cx, box.bottom + 300}};
        // off lies on the right edge a quarter of the height down, in the upper right and on
        // neither axis; for the small box it is (12, 11).
        const POINT off = {box.right, box.top + (box.bottom - box.top) / 4};
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(testing::Message() << "box right " << box.right << " axis " << i);
            EXPECT_EQ(ConvertOne(EMR_ARC, box, axes[i], off).size(), 1u);
            const std::vector<Figure> asEnd = ConvertOne(EMR_PIE, box, off, axes[i]);
            ASSERT_EQ(asEnd.size(), 1u);
            // The figure starts at the middle of that edge.
            const double edgeX[4] = {static_cast<double>(box.right), static_cast<double>(cx),
                                     static_cast<double>(box.left), static_cast<double>(cx)};
            const double edgeY[4] = {static_cast<double>(cy), static_cast<double>(box.top), static_cast<double>(cy),
                                     static_cast<double>(box.bottom)};
            // With the end on an axis, the first point is that edge's middle; for example, the
            // upward axis on the first box gives (100, 0).
            EXPECT_NEAR(asEnd[0].points.front().x, edgeX[i], 1e-6);
            EXPECT_NEAR(asEnd[0].points.front().y, edgeY[i], 1e-6);
        }
    }
}

TEST(ArcQuarters, BoxesThatCannotBePlacedGiveNothing)
{
    // The boxes are zero width, zero height, right left of left, bottom above top, and all zero.
    // Reversed boxes are not turned round; like the others, they give no figure for any arc type.
    const RECT boxes[] = {{200, 0, 200, 200}, {0, 200, 200, 200}, {200, 0, 0, 200}, {0, 200, 200, 0},
                          {0, 0, 0, 0}};
    for (const RECT& box : boxes)
    {
        for (DWORD type : kArcTypes)
        {
            EXPECT_TRUE(ConvertOne(type, box, {180, 60}, {20, 60}).empty()) << type;
        }
    }
}

TEST(ArcQuarters, BoxesOfAnySizeKeepTheirHalves)
{
    // GDI records boxes inclusively: odd sizes put the centre and the half axes on halves.
    const RECT boxes[] = {{0, 0, 101, 101}, {0, 0, 101, 61}, {-7, 3, 0, 4}, {10, 10, 11, 11}};
    for (const RECT& box : boxes)
    {
        // For {0, 0, 101, 61} the centre is (50.5, 30.5) and the half axes are 50.5 and 30.5,
        // which a double holds exactly, so the pie's centre is compared with EXPECT_EQ.
        const double cx = (box.left + box.right) / 2.0;
        const double cy = (box.top + box.bottom) / 2.0;
        const POINT radial[4] = {{box.left + (box.right - box.left) / 2, box.top - 20},
                                 {box.right + 5, box.bottom + 3},
                                 {box.left - 9, box.top + 1},
                                 {box.left, box.bottom + 40}};
        for (DWORD type : kArcTypes)
        {
            for (int i = 0; i < 4; ++i)
            {
                SCOPED_TRACE(testing::Message() << "box right " << box.right << " type " << type << " radial " << i);
                const POINT start = radial[i];
                const POINT end = radial[(i + 1) % 4];
                const std::vector<Figure> figures = ConvertOne(type, box, start, end);
                ASSERT_EQ(figures.size(), 1u);
                const std::vector<su_dPOINT>& points = figures[0].points;
                // closing counts the points after the arc, so points.size() - 1 - closing is the
                // last arc point, which lies at the start's place.
                const size_t closing = type == EMR_CHORD ? 1 : type == EMR_PIE ? 2 : 0;
                const auto startPlace = Place(start, box);
                const auto endPlace = Place(end, box);
                EXPECT_NEAR(points.front().x, endPlace.first, 1e-9);
                EXPECT_NEAR(points.front().y, endPlace.second, 1e-9);
                EXPECT_NEAR(points[points.size() - 1 - closing].x, startPlace.first, 1e-9);
                EXPECT_NEAR(points[points.size() - 1 - closing].y, startPlace.second, 1e-9);
                if (type == EMR_PIE)
                {
                    EXPECT_EQ(points[points.size() - 2].x, cx);
                    EXPECT_EQ(points[points.size() - 2].y, cy);
                }
            }
        }
    }
}

TEST(ArcQuarters, HugeBoxesNeitherOverflowNorPlaceFiguresOffTheBox)
{
    // -2147483647 - 1 is written so because 2147483648 is not an int. The first box spans the
    // whole LONG range, so right - left is 4294967295, which does not fit a LONG. The second box
    // lies next to the largest value, so any sum of its edges exceeds it.
    const RECT boxes[] = {{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647},
                          {2147483600, 2147483600, 2147483647, 2147483647}};
    for (const RECT& box : boxes)
    {
        for (DWORD type : kArcTypes)
        {
            MateFile_Para para;
            // The rays go from the centre through opposite corners, so they point in opposite
            // directions on these extreme boxes.
            Convert(type, box, {box.right, box.top}, {box.left, box.bottom}, para);
            EXPECT_EQ(CheckFigures(para), "");
        }
    }
}

TEST(ArcTo, GivesTheArcFigureAndLeavesTheCurrentPoint)
{
    // This block has a pen but no brush; only point positions are compared with the EMR_ARC
    // figure, not colours.
    MateFile_Para arcTo;
    EmfRecordBuilder b;
    b.Header().Pen(kPen).MoveTo(-5000, 7000).Arc(EMR_ARCTO, kBox, {140, 20}, {20, 60}).Eof();
    WalkEmfRecords(b.Bytes().data(), b.Bytes().size(), &arcTo);
    // After the ARCTO the current point is still where the move put it; the arc neither starts
    // from it nor updates it.
    EXPECT_EQ(arcTo.m_ptCurrent.x, -5000);
    EXPECT_EQ(arcTo.m_ptCurrent.y, 7000);

    const std::vector<Figure> arcToFigures = ReadFigures(arcTo);
    const std::vector<Figure> arcFigures = ConvertOne(EMR_ARC, kBox, {140, 20}, {20, 60});
    ASSERT_EQ(arcToFigures.size(), 1u);
    ASSERT_EQ(arcFigures.size(), 1u);
    ASSERT_EQ(arcToFigures[0].points.size(), arcFigures[0].points.size());
    for (size_t i = 0; i < arcFigures[0].points.size(); ++i)
    {
        // Exact equality: ARCTO yields the same doubles as ARC for the same box and points.
        EXPECT_EQ(arcToFigures[0].points[i].x, arcFigures[0].points[i].x);
        EXPECT_EQ(arcToFigures[0].points[i].y, arcFigures[0].points[i].y);
    }
}

} // namespace
