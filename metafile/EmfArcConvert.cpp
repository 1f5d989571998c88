#include "EmfArcConvert.h"

#include "FigureAppend.h"

#include <cmath>

namespace
{
const double kQuarterTurn = 1.5707963267948966;

// Arc points of the longest figure plus the points that close a pie.
const int kMaxFigurePoints = 18;

struct Vector
{
    double x;
    double y;
};

// Ellipse order runs from the left middle through the top, right and bottom middles (y down). Quarter
// piece k starts at direction k of the unit circle and ends at direction k + 1.
const Vector kPieceStart[5] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};

struct Ellipse
{
    double cx;
    double cy;
    double a;
    double b;
};

// A place on the ellipse: its quarter piece and the parametric angle from the piece's start
// (0 to a quarter turn). Each edge middle belongs to the piece that starts there.
struct Place
{
    int piece;
    double angle;
};

// Where the ray from the centre through the radial point meets the ellipse; the centre itself
// counts as the direction to the right, as GDI takes it.
Place PlaceOfRay(const Ellipse& e, POINT radial)
{
    const double u = (radial.x - e.cx) / e.a;
    const double v = (radial.y - e.cy) / e.b;
    if (u < 0 && v <= 0)
    {
        return {0, std::atan2(-v, -u)};
    }
    if (u >= 0 && v < 0)
    {
        return {1, std::atan2(u, -v)};
    }
    if (u <= 0 && v > 0)
    {
        return {3, std::atan2(-u, v)};
    }
    return {2, std::atan2(v, u)};
}

// The unit-circle direction at the place and its derivative by the angle; a piece's end is exact.
void Direction(const Place& p, Vector& along, Vector& tangent)
{
    const Vector& from = kPieceStart[p.piece];
    const Vector& to = kPieceStart[p.piece + 1];
    const bool atEnd = p.angle >= kQuarterTurn;
    const double c = atEnd ? 0.0 : std::cos(p.angle);
    const double s = atEnd ? 1.0 : std::sin(p.angle);
    along = {from.x * c + to.x * s, from.y * c + to.y * s};
    tangent = {to.x * c - from.x * s, to.y * c - from.y * s};
}

su_dPOINT PointAt(const Ellipse& e, const Place& p, BYTE kind)
{
    Vector along;
    Vector tangent;
    Direction(p, along, tangent);
    return MakeDesignPoint(e.cx + e.a * along.x, e.cy + e.b * along.y, kind);
}

// The three points that follow the first point of the piece of one quarter from one angle to
// another: the cubic whose control points lie along the tangents (a whole quarter gives the
// ellipse record's quarter piece).
void AddPiece(const Ellipse& e, int piece, double from, double to, BYTE endKind, su_dPOINT* points, int& count)
{
    const double h = 4.0 / 3.0 * std::tan((to - from) / 4);
    Vector along[2];
    Vector tangent[2];
    Direction({piece, from}, along[0], tangent[0]);
    Direction({piece, to}, along[1], tangent[1]);
    points[count++] = MakeDesignPoint(e.cx + e.a * (along[0].x + h * tangent[0].x),
                                      e.cy + e.b * (along[0].y + h * tangent[0].y), su_dPOINT::KIND_CONTROL);
    points[count++] = MakeDesignPoint(e.cx + e.a * (along[1].x - h * tangent[1].x),
                                      e.cy + e.b * (along[1].y - h * tangent[1].y), su_dPOINT::KIND_CONTROL);
    points[count++] = PointAt(e, {piece, to}, endKind);
}

// The arc from the end's place in ellipse order to the start's place: one piece when the start
// follows the end within their quarter, else the rest of the end's quarter, the whole quarters
// between and the start of the start's quarter (equal places give the whole ellipse, as GDI draws it).
int BuildArcPoints(const Ellipse& e, const Place& end, const Place& start, su_dPOINT* points)
{
    int count = 0;
    points[count++] = PointAt(e, end, su_dPOINT::KIND_BEZIER);
    int wholePieces = 0;
    if (start.piece != end.piece || start.angle <= end.angle)
    {
        wholePieces = (start.piece - end.piece + 3) % 4 + 1;
    }
    for (int i = 0; i < wholePieces; ++i)
    {
        AddPiece(e, (end.piece + i) % 4, i == 0 ? end.angle : 0.0, kQuarterTurn, su_dPOINT::KIND_BEZIER_JOIN,
                 points, count);
    }
    AddPiece(e, start.piece, wholePieces == 0 ? end.angle : 0.0, start.angle, su_dPOINT::KIND_LINE, points, count);
    return count;
}

enum class Closing
{
    None,
    Chord,
    Pie,
};

void ConvertEllipsePart(const RECT* box, POINT start, POINT end, MateFile_Para* para, Closing closing)
{
    const double left = box->left;
    const double top = box->top;
    const double width = static_cast<double>(box->right) - left;
    const double height = static_cast<double>(box->bottom) - top;
    if (!(width > 0 && height > 0))
    {
        return;
    }
    const Ellipse e = {left + width / 2, top + height / 2, width / 2, height / 2};
    su_dPOINT points[kMaxFigurePoints];
    int count = BuildArcPoints(e, PlaceOfRay(e, end), PlaceOfRay(e, start), points);
    if (closing == Closing::Pie)
    {
        points[count++] = MakeDesignPoint(e.cx, e.cy, su_dPOINT::KIND_LINE);
    }
    if (closing != Closing::None)
    {
        points[count] = points[0];
        points[count++].byKind = su_dPOINT::KIND_LINE;
    }
    const bool closed = closing != Closing::None;
    AppendFigure(para, points, static_cast<size_t>(count), closed, closed ? para->m_crBrush : para->m_crPen);
}
} // namespace

void ConvertArc(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, Closing::None);
}

void ConvertChord(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, Closing::Chord);
}

void ConvertPie(const RECT* box, POINT start, POINT end, MateFile_Para* para)
{
    ConvertEllipsePart(box, start, end, para, Closing::Pie);
}
