/*
 * Turns the font settings and the clicked path into letter outlines set along a baseline, ready
 * for sewing. CLayout::Run reads the characters into lines with Lines and Glyph, then takes each
 * line's baseline from LineBaseline. Glyph has already scaled each letter to the letter height,
 * stretched it by the width percentage and sheared it for italic. Run aligns or justifies each
 * line, places every letter with Put and emits them in sewing order. CLettering::Layout maps each
 * point through the object's stored matrix and records each placed item's contour count, missing
 * flag and angle. Place folds a further affine map into that matrix and moves the current
 * contours, so a later Layout lands in the same place.
 */
#include "CLettering.h"

#include "CFontFamily.h"
#include "CTrueTypeFace.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace
{
const double PERCENT = 100.0;
const double DEFAULT_HEIGHT = 10.0;  // millimetres
// Straight baselines and the ends of free curves run on this far so that letters set before the
// anchor or past the last click still lie on the line; dOrigin is then REACH, the anchor's arc
// length.
const double REACH = 100000.0;         // a straight baseline reaches this far both ways (10 m)
// 360 degrees at 4 steps each gives an ellipse of 1440 pieces.
const int ARC_STEPS_PER_DEGREE = 4;
// Floor for ellipse radii once further lines have shrunk them, so no radius reaches zero or below.
const double MIN_RADIUS = 1.0;
const int STYLE_BOLD = 1, STYLE_ITALIC = 2, STYLE_UNDERLINE = 4;
// Matched against byOrderMode; any other value, alternate lines included, orders a line's letters
// first to last.
const int ORDER_FROM_MIDDLE = 1, ORDER_MIDDLE_TO_END = 2, ORDER_ALTERNATE_LINES = 3;

double Radians(double dDegrees)
{
    return dDegrees * PI / 180.0;
}

// 0 degrees gives (1, 0) and 90 gives (0, -1), which is up on screen.
DPoint Direction(double dDegrees)  // counter-clockwise as seen, y growing downwards
{
    return DPoint{std::cos(Radians(dDegrees)), -std::sin(Radians(dDegrees))};
}

// One letter in its own frame: x from its left edge, y downwards from the baseline.
struct Letter
{
    std::vector<std::vector<su_dPOINT>> contours;
    double dWidth = 0.0;  // the advance without spacing
    bool bMissing = false;
};

struct Placed
{
    std::vector<std::vector<su_dPOINT>> contours;
    bool bMissing = false;
    // From atan2 of the reading direction, so it lies in (-180, 180].
    double dAngle = 0.0;  // raw degrees of the reading direction
};

// The baseline of one line: a polyline and where the alignment counts from.
struct Baseline
{
    CPolyline line;
    double dOrigin = 0.0;   // arc length of the anchor or of the set length's start
    // Alignment counts across this length from dOrigin, and justification fills it.
    double dSetLength = 0.0;  // > 0: the line is to be filled (set length, arc)
    bool bUpright = false;  // letters stand upright, centred on the line (vertical types)
    bool bBelow = false;    // the line is the letters' top line
};

class CLayout
{
public:
    // Reads path.front(), so path must hold at least one point; Layout returns before this on an
    // empty path.
    CLayout(const FONT_INFO& font, const std::vector<su_dPOINT>& path)
        : m_font(font), m_anchor{path.front().x, path.front().y}
    {
        // Repeated clicks are dropped so that no piece of FreeCurve has zero length, which its
        // unit step would divide by.
        for (const su_dPOINT& point : path)
            if (m_path.empty() || point.x != m_path.back().x || point.y != m_path.back().y)
                m_path.push_back(DPoint{point.x, point.y});
        // A height that is not positive and finite falls back to DEFAULT_HEIGHT, and a width
        // percentage to 100, a factor of 1.
        m_dHeight = UserValueToLogic(font.dHeight > 0.0 && std::isfinite(font.dHeight) ? font.dHeight : DEFAULT_HEIGHT);
        m_dWidth = (font.dWidth > 0.0 && std::isfinite(font.dWidth) ? font.dWidth : PERCENT) / PERCENT;
        // The italic angle is folded into (-90, 90] and then clamped to MAX_SHEAR before tan, so
        // tan is never taken near 90. For example, 170 becomes -10 and -100 becomes 80.
        double dItalic = std::isfinite(font.dItalic) ? std::fmod(font.dItalic, 180.0) : 0.0;
        if (dItalic > 90.0)
            dItalic -= 180.0;
        else if (dItalic <= -90.0)
            dItalic += 180.0;
        m_dShear = std::tan(Radians(std::max(-MAX_SHEAR, std::min(MAX_SHEAR, dItalic))));
        // Gap and pitch are percentages of the letter height: with height 10 and line space 20,
        // the pitch is 12.
        m_dGap = m_dHeight * (std::isfinite(font.dCharSpace) ? font.dCharSpace : 0.0) / PERCENT;
        m_dPitch = m_dHeight * (1.0 + (std::isfinite(font.dLineSpace) ? font.dLineSpace : 0.0) / PERCENT);
        const std::wstring strFace = font.strFontName.IsEmpty() ? CLettering::DefaultFace()
                                                                : std::wstring(font.strFontName.GetString());
        // A TrueType face is used when flagged or when no name is given. Otherwise a font family
        // is used, whose outlines count a letter height as its tallest letter (m_dUnits).
        if (font.bTrueType != 0 || font.strFontName.IsEmpty())
            m_face = std::make_unique<CTrueTypeFace>(strFace, (font.byStyle & STYLE_BOLD) != 0,
                                                     (font.byStyle & STYLE_ITALIC) != 0);
        else
        {
            m_family = std::make_unique<CFontFamily>(strFace);
            m_dUnits = m_family->Tallest();
        }
    }

    std::vector<Placed> Run();

private:
    static constexpr double MAX_SHEAR = CLettering::MAX_SHEAR_ANGLE;

    std::vector<std::vector<Letter>> Lines() const;
    Letter Glyph(wchar_t ch) const;
    Letter Underline(double dLength) const;
    Baseline LineBaseline(int nLine) const;
    Baseline Straight(const DPoint& direction, double dSetLength) const;
    Baseline FreeCurve(double dOffset) const;
    Baseline Ellipse(double dRadiusX, double dRadiusY, double dSlant, double dCentre, double dSweep, bool bBelow,
                     bool bSetLength) const;
    Placed Put(const Letter& letter, const Baseline& baseline, double dAt) const;
    static std::vector<size_t> Order(size_t nCount, int nMode, bool bReverse);

    const FONT_INFO& m_font;
    DPoint m_anchor;
    std::vector<DPoint> m_path;  // the clicks, repeats left out
    // Mutable so that the const Glyph can fill it.
    mutable std::map<wchar_t, GlyphShape> m_glyphs;  // a character's outline is read once
    std::unique_ptr<CTrueTypeFace> m_face;
    std::unique_ptr<CFontFamily> m_family;
    double m_dUnits = CTrueTypeFace::EM;  // the outlines' units in a letter height
    double m_dHeight = 0.0;
    double m_dWidth = 1.0;
    double m_dShear = 0.0;
    double m_dGap = 0.0;
    double m_dPitch = 0.0;
};

// A character the face lacks becomes a box with both diagonals, MISSING_WIDTH of the height wide
// times the width factor, sheared like real letters; negative y is above the baseline.
Letter CLayout::Glyph(wchar_t ch) const
{
    Letter letter;
    auto found = m_glyphs.find(ch);
    if (found == m_glyphs.end())
        found = m_glyphs.emplace(ch, m_face ? m_face->Glyph(ch) : m_family->Glyph(ch)).first;
    const GlyphShape& shape = found->second;
    if (!shape.bPresent)
    {
        const double w = m_dHeight * CLettering::MISSING_WIDTH * m_dWidth, h = m_dHeight;
        auto point = [this](double x, double y) {
            su_dPOINT p;
            p.x = x - m_dShear * y;
            p.y = y;
            return p;
        };
        letter.contours = {{point(0, -h), point(w, -h), point(w, 0), point(0, 0)},
                           {point(0, -h), point(w, 0)},
                           {point(w, -h), point(0, 0)}};
        letter.dWidth = w;
        letter.bMissing = true;
        return letter;
    }
    // Font outlines grow upwards, hence the negated y. The shear then moves x by -shear·y, so with
    // shear 0.2 a point 10 above the baseline moves 2 to the right.
    const double dScale = m_dHeight / m_dUnits;
    letter.contours = shape.contours;
    for (std::vector<su_dPOINT>& contour : letter.contours)
        for (su_dPOINT& p : contour)
        {
            const double y = -p.y * dScale;
            p.x = p.x * dScale * m_dWidth - m_dShear * y;
            p.y = y;
        }
    letter.dWidth = shape.dAdvance * dScale * m_dWidth;
    return letter;
}

// Reads m_face, so it needs a TrueType face; Run asks for a bar only when one exists. The bar is
// centred on the face's underline offset, converted from EM units, and is neither sheared nor
// width-scaled.
Letter CLayout::Underline(double dLength) const
{
    const double dScale = m_dHeight / CTrueTypeFace::EM;
    const double dTop = m_face->UnderlineOffset() * dScale - m_face->UnderlineThickness() * dScale / 2.0;
    const double dBottom = dTop + m_face->UnderlineThickness() * dScale;
    Letter bar;
    bar.contours.emplace_back();
    for (const double x : {0.0, dLength})
    {
        su_dPOINT p;
        p.x = x;
        p.y = dTop;
        bar.contours.back().push_back(p);
    }
    for (const double x : {dLength, 0.0})
    {
        su_dPOINT p;
        p.x = x;
        p.y = dBottom;
        bar.contours.back().push_back(p);
    }
    bar.dWidth = dLength;
    return bar;
}

// Each entry contributes its first character. A carriage return starts a new line, while line
// feeds and empty entries are skipped, so a CR LF pair gives one break. There is always at least
// one line, possibly empty.
std::vector<std::vector<Letter>> CLayout::Lines() const
{
    std::vector<std::vector<Letter>> lines(1);
    for (POSITION pos = m_font.lstChar.GetHeadPosition(); pos != nullptr;)
    {
        const CString& entry = m_font.lstChar.GetNext(pos);
        if (entry.IsEmpty() || entry[0] == L'\n')
            continue;
        if (entry[0] == L'\r')
            lines.emplace_back();
        else
            lines.back().push_back(Glyph(entry[0]));
    }
    return lines;
}

// A straight segment 2·REACH long, centred on the anchor.
Baseline CLayout::Straight(const DPoint& direction, double dSetLength) const
{
    Baseline baseline;
    baseline.line = CPolyline({DPoint{m_anchor.x - REACH * direction.x, m_anchor.y - REACH * direction.y},
                               DPoint{m_anchor.x + REACH * direction.x, m_anchor.y + REACH * direction.y}});
    baseline.dOrigin = REACH;
    baseline.dSetLength = dSetLength;
    return baseline;
}

// The whole ellipse once round, starting opposite the centre angle: over the top from left to right, or (bBelow)
// along the bottom from left to right, the angle then counted from the bottom.
Baseline CLayout::Ellipse(double dRadiusX, double dRadiusY, double dSlant, double dCentre, double dSweep, bool bBelow,
                          bool bSetLength) const
{
    // dSign sets the way round. Without bBelow the angle runs from dCentre + 180 down through
    // dCentre, which is reached at step 720, the middle. With bBelow it runs upwards, reaching
    // dCentre - 180 at the middle.
    const double dSign = bBelow ? 1.0 : -1.0;
    const double dMiddle = bBelow ? dCentre - 180.0 : dCentre;
    const int nSteps = 360 * ARC_STEPS_PER_DEGREE;
    const DPoint axisX = Direction(dSlant), axisY = Direction(dSlant + 90.0);
    std::vector<DPoint> points;
    points.reserve(nSteps + 1);
    for (int i = 0; i <= nSteps; ++i)
    {
        const double a = Radians(dMiddle - dSign * 180.0 + dSign * static_cast<double>(i) / ARC_STEPS_PER_DEGREE);
        const double x = dRadiusX * std::cos(a), y = dRadiusY * std::sin(a);
        points.push_back(DPoint{m_anchor.x + x * axisX.x + y * axisY.x, m_anchor.y + x * axisX.y + y * axisY.y});
    }
    Baseline baseline;
    baseline.line = CPolyline(std::move(points));
    baseline.bBelow = bBelow;
    // A non-finite sweep counts as 0, and the sweep is clamped to [0, 360]. A sweep of 0 gives a
    // set length of 0, so the line is treated as having none.
    const double dSpan = std::max(0.0, std::min(360.0, std::isfinite(dSweep) ? dSweep : 0.0));
    const int nMiddle = 180 * ARC_STEPS_PER_DEGREE;
    if (bSetLength)
    {
        // The sweep is centred on the middle step. A sweep of 90 gives nStart 540 and an end at
        // step 900, so the set length is the arc over those 90 degrees of the ellipse's parameter.
        const int nStart = static_cast<int>(std::lround((180.0 - dSpan / 2.0) * ARC_STEPS_PER_DEGREE));
        baseline.dOrigin = baseline.line.LengthAt(static_cast<size_t>(nStart));
        baseline.dSetLength = baseline.line.LengthAt(static_cast<size_t>(nSteps - nStart)) - baseline.dOrigin;
    }
    else
        baseline.dOrigin = baseline.line.LengthAt(static_cast<size_t>(nMiddle));
    return baseline;
}

Baseline CLayout::LineBaseline(int nLine) const
{
    const FONT_INFO& f = m_font;
    // Line nLine lies nLine pitches from the first.
    const double dOffset = nLine * m_dPitch;
    auto radius = [&](double dRadius, bool bOutwards) {
        // Arcs over the top (types 2 and 4) shrink for further lines and arcs below (3 and 5)
        // grow, each clamped at MIN_RADIUS.
        const double r = UserValueToLogic(std::isfinite(dRadius) ? dRadius : 0.0) + (bOutwards ? dOffset : -dOffset);
        return std::max(MIN_RADIUS, r);
    };
    auto shifted = [&](Baseline baseline, const DPoint& direction) {
        // Further lines lie below the first, as seen along the line.
        const DPoint down{-direction.y, direction.x};
        std::vector<DPoint> points = baseline.line.Points();
        for (DPoint& p : points)
        {
            p.x += dOffset * down.x;
            p.y += dOffset * down.y;
        }
        baseline.line = CPolyline(std::move(points));
        return baseline;
    };
    // byBaseLine 1 is a straight line with a set length, 2 and 3 arcs with a set sweep, 4 and 5
    // whole ellipses, 6 a free curve, and 7 and 8 upright lines (8 with a set length). Any other
    // value is a straight line at dSlant0.
    switch (f.byBaseLine)
    {
    case 1: return shifted(Straight(Direction(f.dSlant1), UserValueToLogic(std::max(0.0, f.dLength1))), Direction(f.dSlant1));
    case 2: return Ellipse(radius(f.dRadiusX2, false), radius(f.dRadiusY2, false), f.dSlant2, f.dAlign2, f.dSweep2, false, true);
    case 3: return Ellipse(radius(f.dRadiusX3, true), radius(f.dRadiusY3, true), f.dSlant3, f.dAlign3, f.dSweep3, true, true);
    case 4: return Ellipse(radius(f.dRadiusX4, false), radius(f.dRadiusY4, false), f.dSlant4, f.dAlign4, 0.0, false, false);
    case 5: return Ellipse(radius(f.dRadiusX5, true), radius(f.dRadiusY5, true), f.dSlant5, f.dAlign5, 0.0, true, false);
    case 7:
    case 8:
    {
        const double dSlant = f.byBaseLine == 7 ? f.dSlant7 : f.dSlant8;
        // The upright line runs along the slant turned a quarter turn clockwise; Put turns the
        // letters themselves by the slant.
        const DPoint down = Direction(dSlant - 90.0);
        Baseline baseline = shifted(Straight(down, f.byBaseLine == 8 ? UserValueToLogic(std::max(0.0, f.dLength8)) : 0.0),
                                    down);
        baseline.bUpright = true;
        return baseline;
    }
    case 6: return FreeCurve(dOffset);
    default: return shifted(Straight(Direction(f.dSlant0), 0.0), Direction(f.dSlant0));
    }
}

// The polyline through the clicks, its end pieces reaching on; a further line lies dOffset below it, each point
// moved across the pieces that meet there. One click gives a level straight line.
Baseline CLayout::FreeCurve(double dOffset) const
{
    const size_t n = m_path.size();
    // With fewer than two clicks the baseline is a level line through the anchor, moved dOffset
    // down.
    if (n < 2)
    {
        Baseline baseline = Straight(Direction(0.0), 0.0);
        std::vector<DPoint> points = baseline.line.Points();
        for (DPoint& p : points)
            p.y += dOffset;
        baseline.line = CPolyline(std::move(points));
        return baseline;
    }
    auto unit = [](const DPoint& a, const DPoint& b) {
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        return DPoint{(b.x - a.x) / d, (b.y - a.y) / d};
    };
    std::vector<DPoint> points;
    for (size_t i = 0; i < n; ++i)
    {
        // At the first and last clicks the end piece stands in for the missing neighbour, so in
        // equals out there.
        const DPoint in = unit(m_path[i > 0 ? i - 1 : 0], m_path[i > 0 ? i : 1]);
        const DPoint out = unit(m_path[i + 1 < n ? i : n - 2], m_path[i + 1 < n ? i + 1 : n - 1]);
        // Square to the sum of the two pieces' directions, so each point moves dOffset along the
        // bend's bisector. When the pieces turn straight back the sum is zero and the normal of
        // the incoming piece is used.
        DPoint across{-(in.y + out.y), in.x + out.x};
        const double dLength = std::hypot(across.x, across.y);
        across = dLength > 0.0 ? DPoint{across.x / dLength, across.y / dLength} : DPoint{-in.y, in.x};
        points.push_back(DPoint{m_path[i].x + dOffset * across.x, m_path[i].y + dOffset * across.y});
    }
    // Both end pieces run on REACH along their own direction. The point added in front is REACH
    // before the first click, so dOrigin REACH makes the first click the origin.
    const DPoint first = unit(points[1], points[0]), last = unit(points[n - 2], points[n - 1]);
    points.insert(points.begin(), DPoint{points[0].x + REACH * first.x, points[0].y + REACH * first.y});
    points.push_back(DPoint{points.back().x + REACH * last.x, points.back().y + REACH * last.y});
    Baseline baseline;
    baseline.line = CPolyline(std::move(points));
    baseline.dOrigin = REACH;
    return baseline;
}

Placed CLayout::Put(const Letter& letter, const Baseline& baseline, double dAt) const
{
    // The letter is placed at its middle along the line, dAt plus half its advance (half the
    // height when upright), and follows the tangent there. With dAt 100 and width 8, it is taken
    // at 104.
    const double dMiddle = dAt + (baseline.bUpright ? m_dHeight : letter.dWidth) / 2.0;
    const DPoint centre = baseline.line.At(dMiddle);
    DPoint along = baseline.line.DirectionAt(dMiddle);
    double dShift = 0.0;  // downwards from the line, in the letter's frame
    if (baseline.bUpright)
    {
        // Upright letters keep the fixed slant direction and move half a height down, so they sit
        // centred on the line.
        along = Direction(m_font.byBaseLine == 7 ? m_font.dSlant7 : m_font.dSlant8);
        dShift = m_dHeight / 2.0;
    }
    else
    {
        // byDirection 1 fixes the reading direction at dDirAngle instead of following the line.
        if (m_font.byDirection == 1)
            along = Direction(m_font.dDirAngle);
        const int nPosition = std::min<int>(m_font.byPosition, 2);
        // byPosition 0, 1 and 2 (larger values capped at 2) shift the letter 0, half or a whole
        // height down. On a bBelow line they count the other way, so 0 brings the letter's top
        // onto the line.
        dShift = m_dHeight * (baseline.bBelow ? 2 - nPosition : nPosition) / 2.0;
    }
    const DPoint down{-along.y, along.x};
    const double dHalf = letter.dWidth / 2.0;
    Placed placed;
    placed.bMissing = letter.bMissing;
    placed.dAngle = std::atan2(along.y, along.x) * 180.0 / PI;
    placed.contours = letter.contours;
    for (std::vector<su_dPOINT>& contour : placed.contours)
        for (su_dPOINT& p : contour)
        {
            // Coordinates are centred on the half advance and then turned so that x runs along the
            // line and y runs down from it.
            const double x = p.x - dHalf, y = p.y + dShift;
            p.x = centre.x + x * along.x + y * down.x;
            p.y = centre.y + x * along.y + y * down.y;
        }
    return placed;
}

// m = nCount / 2. From the middle, 5 letters give 2, 3, 1, 4, 0; middle to end gives 2, 3, 4, 1,
// 0. bReverse flips the finished order.
std::vector<size_t> CLayout::Order(size_t nCount, int nMode, bool bReverse)
{
    std::vector<size_t> order;
    const size_t m = nCount / 2;
    if (nMode == ORDER_FROM_MIDDLE)
    {
        order.push_back(m);
        for (size_t k = 1; order.size() < nCount; ++k)
        {
            if (m + k < nCount)
                order.push_back(m + k);
            if (k <= m)
                order.push_back(m - k);
        }
    }
    else if (nMode == ORDER_MIDDLE_TO_END)
    {
        for (size_t i = m; i < nCount; ++i)
            order.push_back(i);
        for (size_t i = m; i-- > 0;)
            order.push_back(i);
    }
    else
        for (size_t i = 0; i < nCount; ++i)
            order.push_back(i);
    if (bReverse)
        std::reverse(order.begin(), order.end());
    return order;
}

std::vector<Placed> CLayout::Run()
{
    std::vector<std::vector<Letter>> lines = Lines();
    double dLongest = 0.0;
    std::vector<double> lengths;
    for (const std::vector<Letter>& line : lines)
    {
        double dLength = 0.0;
        for (const Letter& letter : line)
            dLength += letter.dWidth;
        // A line's length is its letters' advances plus one gap between each pair of neighbours.
        dLength += line.empty() ? 0.0 : m_dGap * (line.size() - 1);
        lengths.push_back(dLength);
        dLongest = std::max(dLongest, dLength);
    }
    // Underlining needs an existing TrueType face.
    const bool bUnderline = (m_font.byStyle & STYLE_UNDERLINE) != 0 && m_face && m_face->Exists();
    std::vector<std::vector<Placed>> placedLines;
    for (size_t nLine = 0; nLine < lines.size(); ++nLine)
    {
        const std::vector<Letter>& line = lines[nLine];
        const Baseline baseline = LineBaseline(static_cast<int>(nLine));
        std::vector<double> steps;  // the advance of each letter along the line
        for (const Letter& letter : line)
            steps.push_back(baseline.bUpright ? m_dHeight : letter.dWidth);
        // Upright lines advance one letter height per letter.
        double dLength = baseline.bUpright ? m_dHeight * line.size() + m_dGap * (line.empty() ? 0 : line.size() - 1)
                                           : lengths[nLine];
        double dExtra = 0.0, dStart = 0.0;
        // Justification fills the set length, or else the longest line. The last line is justified
        // only when a set length is given.
        const double dFill = baseline.dSetLength > 0.0 ? baseline.dSetLength : dLongest;
        const bool bLast = nLine + 1 == lines.size();
        switch (m_font.byAlign)
        {
        // Without a set length a line centres on its origin, so a line of length 40 starts at -20.
        // Right alignment ends it at the origin.
        case CLettering::ALIGN_CENTRE: dStart = (baseline.dSetLength > 0.0 ? baseline.dSetLength : 0.0) / 2.0 - dLength / 2.0; break;
        case CLettering::ALIGN_RIGHT: dStart = (baseline.dSetLength > 0.0 ? baseline.dSetLength : 0.0) - dLength; break;
        case CLettering::ALIGN_JUSTIFY:
            if (line.size() > 1 && (baseline.dSetLength > 0.0 || !bLast))
                dExtra = std::max(0.0, dFill - dLength) / (line.size() - 1);
            break;
        default: break;
        }
        std::vector<Placed> placed;
        double dAt = baseline.dOrigin + dStart;
        for (size_t i = 0; i < line.size(); ++i)
        {
            placed.push_back(Put(line[i], baseline, dAt));
            dAt += steps[i] + m_dGap + dExtra;
        }
        if (bUnderline && !line.empty() && !baseline.bUpright)
        {
            // The bar spans the justified length from the line's start; Put centres it by its own
            // half width.
            dLength += dExtra * (line.size() - 1);
            const Letter bar = Underline(dLength);
            placed.push_back(Put(bar, baseline, baseline.dOrigin + dStart));
        }
        placedLines.push_back(std::move(placed));
    }
    // Sewing order: lines from the first or the last, letters as the order mode says.
    std::vector<Placed> out;
    for (size_t k = 0; k < placedLines.size(); ++k)
    {
        // byLineOrder 1 sews from the last line.
        const size_t nLine = m_font.byLineOrder == 1 ? placedLines.size() - 1 - k : k;
        std::vector<Placed>& line = placedLines[nLine];
        // byRowOrder 1 reverses every line. Alternate-lines mode also flips every second line
        // sewn, and the two combine as an exclusive or.
        const bool bReverse = (m_font.byRowOrder == 1) != (m_font.byOrderMode == ORDER_ALTERNATE_LINES && k % 2 == 1);
        for (size_t i : Order(line.size(), m_font.byOrderMode, bReverse))
            out.push_back(std::move(line[i]));
    }
    return out;
}

// The matrix is [a b c d e f]: x' = a·x + c·y + e and y' = b·x + d·y + f.
void Apply(const double (&m)[6], su_dPOINT& p)
{
    const double x = p.x, y = p.y;
    p.x = m[0] * x + m[2] * y + m[4];
    p.y = m[1] * x + m[3] * y + m[5];
}
}  // namespace

const wchar_t* CLettering::DefaultFace()
{
    // The face used when the font name is empty.
    return L"宋体";
}

void CLettering::Layout(CDesignObject& object)
{
    CDesignObject::Letters& letters = object.letters;
    if (letters.path.empty())
        return;
    // Each call lays the letters out afresh in layout coordinates and replaces the contours, then
    // the stored matrix maps every point.
    const std::vector<Placed> placed = CLayout(object.state.fontInfo, letters.path).Run();
    object.contours.clear();
    letters.counts.clear();
    letters.missing.clear();
    letters.angles.clear();
    for (const Placed& letter : placed)
    {
        for (std::vector<su_dPOINT> contour : letter.contours)
        {
            for (su_dPOINT& p : contour)
                Apply(letters.matrix, p);
            object.contours.push_back(std::move(contour));
        }
        // One entry per placed item, in sewing order; an underline bar counts as its own item.
        letters.counts.push_back(static_cast<int>(letter.contours.size()));
        letters.missing.push_back(letter.bMissing ? 1 : 0);
        letters.angles.push_back(letter.dAngle);
    }
}

void CLettering::Place(CDesignObject& object, const std::function<DPoint(const DPoint&)>& map)
{
    // The map is affine (moves, resizes, turns, mirrors, skews): three points give it.
    const double dUnit = 1000.0;
    // The map is sampled at the origin and at points 1000 along each axis to recover its linear
    // part and offset.
    const DPoint o = map(DPoint{0.0, 0.0}), ex = map(DPoint{dUnit, 0.0}), ey = map(DPoint{0.0, dUnit});
    const double a[6] = {(ex.x - o.x) / dUnit, (ex.y - o.y) / dUnit, (ey.x - o.x) / dUnit, (ey.y - o.y) / dUnit, o.x, o.y};
    double (&m)[6] = object.letters.matrix;
    // The map is applied after the stored matrix, so the next Layout lands where the contours are
    // moved to now.
    const double composed[6] = {a[0] * m[0] + a[2] * m[1], a[1] * m[0] + a[3] * m[1],
                                a[0] * m[2] + a[2] * m[3], a[1] * m[2] + a[3] * m[3],
                                a[0] * m[4] + a[2] * m[5] + a[4], a[1] * m[4] + a[3] * m[5] + a[5]};
    std::copy(std::begin(composed), std::end(composed), std::begin(m));
    for (std::vector<su_dPOINT>& contour : object.contours)
        for (su_dPOINT& p : contour)
        {
            const DPoint moved = map(DPoint{p.x, p.y});
            p.x = moved.x;
            p.y = moved.y;
        }
}
