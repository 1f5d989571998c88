// Arcs, chords and pies as GDI records them (the box inclusively, so centres and half axes often
// end in a half): every one imports, and starts and ends where GDI itself draws it.
#include "FigureReader.h"
#include "RecordedMetafiles.h"
#include "Shapora.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const RECT kBoxes[] = {{100, 50, 900, 650}, {100, 50, 900, 850}, {20, 30, 80, 70}, {0, 0, 8000, 6000}};
const DWORD kTypes[] = {EMR_ARC, EMR_CHORD, EMR_PIE};
const double kPi = 3.141592653589793;

// A radial point well outside the box, at an angle (degrees, counter-clockwise, y up) about its centre.
POINT Radial(const RECT& box, int degrees)
{
    const double reach = 2.0 * ((box.right - box.left) + (box.bottom - box.top));
    const double angle = degrees * kPi / 180;
    return {std::lround((box.left + box.right) / 2.0 + reach * std::cos(angle)),
            std::lround((box.top + box.bottom) / 2.0 - reach * std::sin(angle))};
}

// Every start angle at 3 degrees, with a quarter-turn sweep, in each box, for each record type.
std::vector<DrawnArc> QuarterSweeps()
{
    std::vector<DrawnArc> arcs;
    for (const RECT& box : kBoxes)
    {
        for (DWORD type : kTypes)
        {
            for (int degrees = 0; degrees < 360; degrees += 3)
            {
                arcs.push_back({type, box, Radial(box, degrees), Radial(box, degrees + 90)});
            }
        }
    }
    return arcs;
}

size_t LastCurvePoint(const PathFigure& figure)
{
    size_t last = 0;
    for (size_t k = 0; k < figure.types.size(); ++k)
    {
        if ((figure.types[k] & ~PT_CLOSEFIGURE) == PT_BEZIERTO)
        {
            last = k;
        }
    }
    return last;
}

double Distance(const su_dPOINT& p, const POINT& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The signed distance of a point from the line through a and b.
double Side(const POINT& a, const POINT& b, double x, double y)
{
    return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

TEST(RecordedArcs, QuarterSweepsAtEveryThreeDegreesImportWhereGdiDrawsThem)
{
    const std::vector<DrawnArc> arcs = QuarterSweeps();
    const std::vector<BYTE> emf = RecordArcsEmf(arcs);
    const std::vector<PathFigure> drawn = PlayIntoPath(emf);
    ASSERT_EQ(drawn.size(), arcs.size());

    TempFolder folder;
    MateFile_Para para;
    para.m_strPathName = folder.Write(L"arcs.emf", emf);
    ASSERT_EQ(MateFileRead(&para), 1);
    const std::vector<Figure> figures = ReadFigures(para);
    ASSERT_EQ(figures.size(), arcs.size());

    int misplaced = 0;
    for (size_t i = 0; i < arcs.size() && misplaced < 10; ++i)
    {
        const DrawnArc& arc = arcs[i];
        const size_t closing = arc.type == EMR_ARC ? 0 : arc.type == EMR_CHORD ? 1 : 2;
        const std::vector<su_dPOINT>& points = figures[i].points;
        const std::vector<POINT>& gdi = drawn[i].points;
        ASSERT_GT(points.size(), closing + 3);
        ASSERT_GE(gdi.size(), 4u);
        // GDI's path runs counter-clockwise from the start to the end (its last curve point; a pie
        // then goes to the centre); the figure runs back from the end to the start.
        const POINT& gdiStart = gdi.front();
        const POINT& gdiEnd = gdi[LastCurvePoint(drawn[i])];
        const su_dPOINT& start = points[points.size() - closing - 1];
        const su_dPOINT& end = points.front();
        bool placed = Distance(start, gdiStart) <= 1.0 && Distance(end, gdiEnd) <= 1.0;
        // The quarter between, not the three quarters round: no on-curve point lies on the
        // centre's side of the chord.
        const double centreSide = Side(gdiStart, gdiEnd, (arc.box.left + arc.box.right) / 2.0,
                                       (arc.box.top + arc.box.bottom) / 2.0) > 0 ? 1.0 : -1.0;
        for (size_t k = 0; k + closing < points.size(); ++k)
        {
            if (points[k].byKind != su_dPOINT::KIND_CONTROL)
            {
                placed = placed && Side(gdiStart, gdiEnd, points[k].x, points[k].y) * centreSide <= 1.0;
            }
        }
        if (!placed)
        {
            ++misplaced;
            ADD_FAILURE() << "figure " << i << " type " << arc.type << " box right " << arc.box.right << " start ("
                          << start.x << ", " << start.y << ") GDI (" << gdiStart.x << ", " << gdiStart.y
                          << "), end (" << end.x << ", " << end.y << ") GDI (" << gdiEnd.x << ", " << gdiEnd.y << ")";
        }
    }
}
} // namespace
