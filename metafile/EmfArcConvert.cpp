#include "EmfArcConvert.h"

#include "EmfBoxShapes.h"
#include "FigureAppend.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
const double kOnCurveTolerance = 1.0;

// Arc points of the longest figure plus the points that close a pie.
const int kMaxFigurePoints = 18;

using AppendFn = void (*)(int, int, const tagxypoint*, tagxypoint, tagxypoint, const tagxypoint*,
                          const tagxypoint*, MateFile_Para*);

// Position of each quarter's piece in ellipse order: piece k runs over points 3k to 3k + 3.
int PieceOfQuarter(int quarter)
{
    static const int pieces[5] = {-1, 1, 0, 3, 2};
    return pieces[quarter];
}

bool InQuarterBox(int quarter, const tagxypoint& p, const tagxypoint* e)
{
    const double left = e[0].x;
    const double top = e[3].y;
    const double right = e[6].x;
    const double bottom = e[9].y;
    const double midX = e[3].x;
    const double midY = e[0].y;
    switch (quarter)
    {
    case 1:
        return midX <= p.x && p.x < right && top <= p.y && p.y < midY;
    case 2:
        return left <= p.x && p.x < midX && top < p.y && p.y <= midY;
    case 3:
        return left < p.x && p.x <= midX && midY < p.y && p.y <= bottom;
    default:
        return midX < p.x && p.x <= right && midY <= p.y && p.y < bottom;
    }
}

LONG TruncateToLong(double v)
{
    if (!(v > static_cast<double>(LONG_MIN) - 1.0))
    {
        return v < 0 ? LONG_MIN : 0;
    }
    if (v >= static_cast<double>(LONG_MAX) + 1.0)
    {
        return LONG_MAX;
    }
    return static_cast<LONG>(v);
}

// The place of the radial point on the ellipse: the parametric point at the radial point's angle
// about the whole-number centre.
tagxypoint MapRadialPoint(const RECT& box, POINT radial)
{
    const int64_t width = static_cast<int64_t>(box.right) - box.left;
    const int64_t height = static_cast<int64_t>(box.bottom) - box.top;
    const double cx = static_cast<double>(box.left + width / 2);
    const double cy = static_cast<double>(box.top + height / 2);
    const double a = static_cast<double>(width / 2);
    const double b = static_cast<double>(height / 2);
    const double angle = _getangletoxaax(cx, cy, radial.x, radial.y);
    return {a * std::cos(angle) + cx, b * std::sin(angle) + cy};
}

void ConvertEllipsePart(const RECT* box, POINT start, POINT end, MateFile_Para* para, AppendFn append)
{
    tagxypoint ellipse[13];
    BuildEllipsePoints({static_cast<double>(box->left), static_cast<double>(box->top),
                        static_cast<double>(box->right), static_cast<double>(box->bottom)},
                       ellipse);
    const tagxypoint ptStart = MapRadialPoint(*box, start);
    const tagxypoint ptEnd = MapRadialPoint(*box, end);
    tagxypoint startSplit[7];
    tagxypoint endSplit[7];
    const int startQuarter = SplitEllipseAtPoint(ellipse, ptStart, startSplit);
    const int endQuarter = SplitEllipseAtPoint(ellipse, ptEnd, endSplit);
    append(startQuarter, endQuarter, ellipse, ptStart, ptEnd, startSplit, endSplit, para);
}

void AddPoint(su_dPOINT* points, int& count, const tagxypoint& p, BYTE kind)
{
    points[count++] = MakeDesignPoint(p.x, p.y, kind);
}

// The three points that follow a piece's first point, the last of them on the curve.
void AddPieceTail(su_dPOINT* points, int& count, const tagxypoint* piece, BYTE endKind)
{
    AddPoint(points, count, piece[1], su_dPOINT::KIND_CONTROL);
    AddPoint(points, count, piece[2], su_dPOINT::KIND_CONTROL);
    AddPoint(points, count, piece[3], endKind);
}

void AddCopyOfFirst(su_dPOINT* points, int& count)
{
    points[count] = points[0];
    points[count++].byKind = su_dPOINT::KIND_LINE;
}

// Only x is compared: it rises along quarters 1 and 2 and falls along 3 and 4.
bool EndLiesBeforeStart(int quarter, const tagxypoint& ptStart, const tagxypoint& ptEnd)
{
    return quarter <= 2 ? ptEnd.x <= ptStart.x : ptEnd.x > ptStart.x;
}

// The arc from the end point's place to the start point's place into points[0..count-1]; count 0
// when it cannot be placed.
int BuildArcPoints(int startQuarter, int endQuarter, const tagxypoint* ellipse, const tagxypoint& ptStart,
                   const tagxypoint& ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                   su_dPOINT* points)
{
    if (startQuarter == 0 || endQuarter == 0)
    {
        return 0;
    }
    int count = 0;
    if (startQuarter == endQuarter && EndLiesBeforeStart(startQuarter, ptStart, ptEnd))
    {
        POINT startInt[4];
        tagxypoint startDbl[4];
        CopyBezierPoints(startSplit, startInt, startDbl, 0, 3);
        double t = 0;
        if (!_ispointatcurve(startInt, ptEnd, kOnCurveTolerance, &t))
        {
            return 0;
        }
        tagxypoint last[7];
        _addpointtocurve(startDbl, t, last);
        AddPoint(points, count, last[3], su_dPOINT::KIND_BEZIER);
        AddPieceTail(points, count, last + 3, su_dPOINT::KIND_LINE);
        return count;
    }

    AddPoint(points, count, endSplit[3], su_dPOINT::KIND_BEZIER);
    AddPieceTail(points, count, endSplit + 3, su_dPOINT::KIND_BEZIER_JOIN);
    const int startPiece = PieceOfQuarter(startQuarter);
    for (int k = (PieceOfQuarter(endQuarter) + 1) % 4; k != startPiece; k = (k + 1) % 4)
    {
        AddPieceTail(points, count, ellipse + 3 * k, su_dPOINT::KIND_BEZIER_JOIN);
    }
    AddPieceTail(points, count, startSplit, su_dPOINT::KIND_LINE);
    return count;
}
} // namespace

void ConvertArc(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, AppendArcFigure);
}

void ConvertChord(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, AppendChordFigure);
}

void ConvertPie(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, AppendPieFigure);
}

int SplitEllipseAtPoint(const tagxypoint* ellipse, tagxypoint pt, tagxypoint* split)
{
    int quarter = 1;
    while (quarter <= 4 && !InQuarterBox(quarter, pt, ellipse))
    {
        ++quarter;
    }
    if (quarter > 4)
    {
        return 0;
    }
    const int first = 3 * PieceOfQuarter(quarter);
    POINT pieceInt[4];
    tagxypoint pieceDbl[4];
    CopyBezierPoints(ellipse, pieceInt, pieceDbl, first, first + 3);
    double t = 0;
    if (!_ispointatcurve(pieceInt, pt, kOnCurveTolerance, &t))
    {
        return 0;
    }
    _addpointtocurve(pieceDbl, t, split);
    return quarter;
}

void CopyBezierPoints(const tagxypoint* src, POINT* dstInt, tagxypoint* dstDbl, int first, int last)
{
    for (int k = first; k <= last; ++k)
    {
        dstInt[k - first] = {TruncateToLong(src[k].x), TruncateToLong(src[k].y)};
        dstDbl[k - first] = src[k];
    }
}

void AppendArcFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                     tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                     MateFile_Para* para)
{
    su_dPOINT points[kMaxFigurePoints];
    const int count = BuildArcPoints(startQuarter, endQuarter, ellipse, ptStart, ptEnd, startSplit, endSplit, points);
    if (count > 0)
    {
        AppendFigure(para, points, static_cast<size_t>(count), false, para->m_crPen);
    }
}

void AppendChordFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                       tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                       MateFile_Para* para)
{
    su_dPOINT points[kMaxFigurePoints];
    int count = BuildArcPoints(startQuarter, endQuarter, ellipse, ptStart, ptEnd, startSplit, endSplit, points);
    if (count > 0)
    {
        AddCopyOfFirst(points, count);
        AppendFigure(para, points, static_cast<size_t>(count), true, para->m_crBrush);
    }
}

void AppendPieFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                     tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                     MateFile_Para* para)
{
    su_dPOINT points[kMaxFigurePoints];
    int count = BuildArcPoints(startQuarter, endQuarter, ellipse, ptStart, ptEnd, startSplit, endSplit, points);
    if (count > 0)
    {
        AddPoint(points, count, {ellipse[3].x, ellipse[0].y}, su_dPOINT::KIND_LINE);
        AddCopyOfFirst(points, count);
        AppendFigure(para, points, static_cast<size_t>(count), true, para->m_crBrush);
    }
}
