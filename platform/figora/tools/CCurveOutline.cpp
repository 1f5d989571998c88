#include "CCurveOutline.h"

#include <algorithm>
#include <cmath>

namespace
{
const double QUARTER_TURN = PI / 2;
const double COLLINEAR = 1e-9;   // |cross| relative to the two lengths below which three points make no circle
const double MAX_RADIUS = 1e7;   // logical units: a flatter arc is drawn straight

DPoint At(const su_dPOINT& point)
{
    return DPoint{point.x, point.y};
}

DPoint Plus(const DPoint& a, const DPoint& b, double k)
{
    return DPoint{a.x + k * b.x, a.y + k * b.y};
}

DPoint Minus(const DPoint& a, const DPoint& b)
{
    return DPoint{a.x - b.x, a.y - b.y};
}

double Cross(const DPoint& a, const DPoint& b)
{
    return a.x * b.y - a.y * b.x;
}

double Norm(const DPoint& v)
{
    return std::hypot(v.x, v.y);
}

// The angle taken into [0, 2 pi).
double Positive(double dAngle)
{
    dAngle = std::fmod(dAngle, 2 * PI);
    return dAngle < 0 ? dAngle + 2 * PI : dAngle;
}

bool IsCurve(const su_dPOINT& point)
{
    return point.byFlag == CCurveOutline::CURVE_CLICK;
}

su_dPOINT Point(const DPoint& at, BYTE byKind)
{
    su_dPOINT point;
    point.x = at.x;
    point.y = at.y;
    point.byKind = byKind;
    return point;
}
}  // namespace

std::vector<su_dPOINT> CCurveOutline::Build(const std::vector<su_dPOINT>& clicks, bool bClosed, int nArcMode)
{
    if (clicks.empty())
        return {};
    const bool bLoop = bClosed && clicks.size() >= 3;
    std::vector<Piece> pieces = nArcMode == ARC_CIRCULAR ? Circular(clicks, bLoop) : Smooth(clicks, bLoop);
    if (bLoop)
        return Emit(pieces, nullptr, true);
    return Emit(pieces, &clicks.back(), false);
}

// Catmull-Rom tangents: a curve point's tangent is half the difference of its neighbours (one-sided at an
// open end); a corner's side of a curved stretch follows the chord.
std::vector<CCurveOutline::Piece> CCurveOutline::Smooth(const std::vector<su_dPOINT>& clicks, bool bClosed)
{
    const size_t n = clicks.size();
    auto tangent = [&](size_t k) {
        const bool bPrevious = bClosed || k > 0, bNext = bClosed || k + 1 < n;
        const DPoint previous = At(clicks[(k + n - 1) % n]), next = At(clicks[(k + 1) % n]), here = At(clicks[k]);
        if (bPrevious && bNext)
            return Plus(DPoint{}, Minus(next, previous), 0.5);
        return bNext ? Minus(next, here) : Minus(here, previous);
    };
    std::vector<Piece> pieces;
    const size_t nStretches = bClosed ? n : n - 1;
    for (size_t i = 0; i < nStretches; ++i)
    {
        const size_t j = (i + 1) % n;
        Piece piece;
        piece.start = At(clicks[i]);
        if (IsCurve(clicks[i]) || IsCurve(clicks[j]))
        {
            const DPoint chord = Minus(At(clicks[j]), piece.start);
            piece.bCurve = true;
            piece.c1 = Plus(piece.start, IsCurve(clicks[i]) ? tangent(i) : chord, 1.0 / 3);
            piece.c2 = Plus(At(clicks[j]), IsCurve(clicks[j]) ? tangent(j) : chord, -1.0 / 3);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// A curve point takes the arc from the point before it through itself to the point after it, which then starts
// what follows. A closed outline is walked from a point that is not a curve point, if it has one.
std::vector<CCurveOutline::Piece> CCurveOutline::Circular(std::vector<su_dPOINT> clicks, bool bClosed)
{
    const size_t n = clicks.size();
    if (bClosed)
    {
        const auto corner = std::find_if(clicks.begin(), clicks.end(), [](const su_dPOINT& p) { return !IsCurve(p); });
        if (corner != clicks.end())
            std::rotate(clicks.begin(), corner, clicks.end());
    }
    const size_t nLast = bClosed ? n : n - 1;  // the index of the outline's end (the first point when closed)
    std::vector<Piece> pieces;
    for (size_t k = 0; k < nLast;)
    {
        if (k + 2 <= nLast && IsCurve(clicks[k + 1]) &&
            AppendArc(At(clicks[k]), At(clicks[k + 1]), At(clicks[(k + 2) % n]), pieces))
        {
            k += 2;
            continue;
        }
        Piece line;
        line.start = At(clicks[k]);
        pieces.push_back(line);
        ++k;
    }
    return pieces;
}

bool CCurveOutline::AppendArc(const DPoint& a, const DPoint& m, const DPoint& b, std::vector<Piece>& pieces)
{
    const DPoint am = Minus(m, a), ab = Minus(b, a);
    const double dCross = Cross(am, ab);
    if (!(std::fabs(dCross) > COLLINEAR * Norm(am) * Norm(ab)))
        return false;
    // The circumcentre from a, relative to a.
    const double dAm = am.x * am.x + am.y * am.y, dAb = ab.x * ab.x + ab.y * ab.y;
    const DPoint centre{a.x + (ab.y * dAm - am.y * dAb) / (2 * dCross), a.y + (am.x * dAb - ab.x * dAm) / (2 * dCross)};
    const double dRadius = Norm(Minus(a, centre));
    if (!std::isfinite(dRadius) || dRadius > MAX_RADIUS)
        return false;
    auto angle = [&](const DPoint& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    const double dA = angle(a), dM = angle(m), dB = angle(b);
    // The turn from a that passes m before it reaches b.
    double dFirst = Positive(dM - dA), dWhole = Positive(dB - dA);
    if (dFirst > dWhole)
    {
        dFirst = -Positive(dA - dM);
        dWhole = -Positive(dA - dB);
    }
    auto onCircle = [&](double dAngle) {
        return DPoint{centre.x + dRadius * std::cos(dAngle), centre.y + dRadius * std::sin(dAngle)};
    };
    auto sweep = [&](const DPoint& from, double dFrom, double dTurn, const DPoint& to) {
        const int nPieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dTurn) / QUARTER_TURN - 1e-9)));
        const double dStep = dTurn / nPieces, k = 4.0 / 3.0 * std::tan(dStep / 4) * dRadius;
        for (int i = 0; i < nPieces; ++i)
        {
            const double d0 = dFrom + i * dStep, d1 = d0 + dStep;
            Piece piece;
            piece.bCurve = true;
            piece.start = i == 0 ? from : onCircle(d0);
            const DPoint end = i + 1 == nPieces ? to : onCircle(d1);
            piece.c1 = Plus(piece.start, DPoint{-std::sin(d0), std::cos(d0)}, k);
            piece.c2 = Plus(end, DPoint{-std::sin(d1), std::cos(d1)}, -k);
            pieces.push_back(piece);
        }
    };
    sweep(a, dA, dFirst, m);
    sweep(m, dA + dFirst, dWhole - dFirst, b);
    return true;
}

std::vector<su_dPOINT> CCurveOutline::Emit(const std::vector<Piece>& pieces, const su_dPOINT* pEnd, bool bClosed)
{
    std::vector<su_dPOINT> out;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const Piece& piece = pieces[i];
        const bool bAfterCurve = i > 0 ? pieces[i - 1].bCurve : bClosed && pieces.back().bCurve;
        BYTE byKind = su_dPOINT::KIND_LINE;
        if (piece.bCurve)
            byKind = bAfterCurve ? su_dPOINT::KIND_BEZIER_JOIN : su_dPOINT::KIND_BEZIER;
        out.push_back(Point(piece.start, byKind));
        if (!piece.bCurve)
            continue;
        out.push_back(Point(piece.c1, su_dPOINT::KIND_CONTROL));
        out.push_back(Point(piece.c2, su_dPOINT::KIND_CONTROL));
    }
    if (pEnd != nullptr)
        out.push_back(Point(At(*pEnd), su_dPOINT::KIND_LINE));
    return out;
}
