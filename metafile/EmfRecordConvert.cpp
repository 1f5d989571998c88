/*
 * Turns one enhanced-metafile record into outline figures or into conversion state on
 * MateFile_Para, choosing the converter by record type in ConvertEmfRecord. Poly records become
 * figures at once through AppendFigure. Bézier and LineTo points wait in m_lstPathPoints until an
 * end-path record flushes them into one figure, which starts at the point set by MoveToEx. Pen and
 * brush records only update m_crPen and m_crBrush, so they must come before the figures they
 * colour. Every converter checks the record's size with Holds before it reads a field.
 */
#include "EmfRecordConvert.h"

#include "EmfArcConvert.h"
#include "EmfBoxShapes.h"
#include "EmfRecordView.h"
#include "FigureAppend.h"

#include "ClassLib.h"

#include <cstdint>
#include <new>
#include <vector>

const wchar_t kRasterPictureMessage[] = L"本图不是矢量图，请用其他方式打开!";

namespace
{
// How a poly record lays out and closes its points.
struct PolyForm
{
    // Points are two 16-bit values (4 bytes) rather than two 32-bit values (8 bytes).
    bool shortPoints;
    // The record carries a polygon count at offset 24 and a table of per-polygon counts before the
    // points; the points of all polygons still form one figure.
    bool polyPoly;
    // Closed figures take the brush colour, open ones the pen colour.
    bool closed;
};

// The listed type numbers, and every type above 122, give result 0 without any conversion; all
// other types reach the switch.
bool TypeGivesNoResult(DWORD type)
{
    return type == 0 || type == 69 || (type >= 102 && type <= 110) || type == 117 || type == 119 ||
           type == 120 || type > 122;
}

// The caller has already checked with Holds that the point's bytes lie inside the record; index 2
// in the 16-bit form reads bytes pointsAt+8 to pointsAt+12.
su_dPOINT ReadArrayPoint(const EmfRecordView& rec, uint64_t pointsAt, DWORD index, bool shortPoints, BYTE kind)
{
    if (shortPoints)
    {
        const size_t at = static_cast<size_t>(pointsAt + 4ull * index);
        return MakeDesignPoint(rec.Short(at), rec.Short(at + 2), kind);
    }
    const size_t at = static_cast<size_t>(pointsAt + 8ull * index);
    return MakeDesignPoint(rec.Long(at), rec.Long(at + 4), kind);
}

// Rule of the poly records: the points in order, a lone point twice, one figure.
int ConvertPolyRecord(const EmfRecordView& rec, MateFile_Para* para, const PolyForm& form)
{
    const uint64_t pointSize = form.shortPoints ? 4 : 8;
    // Plain poly records keep their point count at 24 and their points from 28; poly-poly records
    // keep the polygon count at 24, the total point count at 28 and the per-polygon counts from
    // 32.
    if (!rec.Holds(form.polyPoly ? 32 : 28))
    {
        return 0;
    }
    const DWORD count = rec.Dword(form.polyPoly ? 28 : 24);
    // Example: a poly-polygon of 2 polygons has its points from 32 + 4*2 = 40.
    const uint64_t pointsAt = form.polyPoly ? 32 + 4ull * rec.Dword(24) : 28;
    // The sum is taken in 64 bits, so a large count cannot wrap; a 16-bit polyline of 3 points
    // needs 28 + 4*3 = 40 bytes.
    if (!rec.Holds(pointsAt + pointSize * count))
    {
        return 0;
    }
    if (count == 0)
    {
        // An empty point list counts as a converted record that adds nothing.
        return 1;
    }
    std::vector<su_dPOINT> points;
    try
    {
        // A single point is stored twice, so it needs room for two.
        points.reserve(count == 1 ? 2 : count);
    }
    catch (const std::bad_alloc&)
    {
        // When memory fails, the record counts as not converted.
        return 0;
    }
    for (DWORD i = 0; i < count; ++i)
    {
        points.push_back(ReadArrayPoint(rec, pointsAt, i, form.shortPoints, su_dPOINT::KIND_LINE));
    }
    if (count == 1)
    {
        // The duplicate turns the lone point into a two-point figure.
        points.push_back(points.front());
    }
    AppendFigure(para, points.data(), points.size(), form.closed, form.closed ? para->m_crBrush : para->m_crPen);
    return 1;
}

// Bezier points wait in the path list; whole curves only, control points kind 3, on-curve points
// kind 2 between curves and 0 at the end. The non-"to" forms lead with their start point.
int ConvertBezierRecord(const EmfRecordView& rec, MateFile_Para* para, bool shortPoints, bool fromCurrent)
{
    const uint64_t pointSize = shortPoints ? 4 : 8;
    if (!rec.Holds(28))
    {
        return 0;
    }
    const DWORD count = rec.Dword(24);
    if (!rec.Holds(28 + pointSize * count))
    {
        return 0;
    }
    const DWORD lead = fromCurrent ? 0 : 1;
    // Fewer points than one whole curve (3, plus the start point when one leads) add nothing, yet
    // the record counts as converted.
    if (count < lead + 3)
    {
        return 1;
    }
    // Trailing points that do not complete a curve are left out; example: PolyBezier with 8 points
    // gives lead 1 and (8-1)/3 = 2 curves, so only points 0 to 6 are read.
    const DWORD curves = (count - lead) / 3;
    if (lead)
    {
        para->m_lstPathPoints.AddTail(ReadArrayPoint(rec, 28, 0, shortPoints, su_dPOINT::KIND_LINE));
    }
    for (DWORD c = 0; c < curves; ++c)
    {
        for (DWORD j = 0; j < 3; ++j)
        {
            BYTE kind = su_dPOINT::KIND_CONTROL;
            if (j == 2)
            {
                // Only the last point of the last curve gets kind 0; for 2 curves the kinds run
                // 3,3,2,3,3,0.
                kind = c + 1 < curves ? su_dPOINT::KIND_BEZIER_JOIN : su_dPOINT::KIND_LINE;
            }
            para->m_lstPathPoints.AddTail(ReadArrayPoint(rec, 28, lead + 3 * c + j, shortPoints, kind));
        }
    }
    return 1;
}

// The collected path becomes one closed figure that starts at the current point.
void FlushPath(MateFile_Para* para)
{
    // The current point from the last MoveToEx heads the figure; with an empty path list the
    // result is a one-point figure.
    const POSITION first = para->m_lstPoints.AddTail(para->m_ptCurrent);
    POSITION last = first;
    for (POSITION pos = para->m_lstPathPoints.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& p = para->m_lstPathPoints.GetNext(pos);
        su_dPOINT& previous = para->m_lstPoints.GetAt(last);
        // A line-kind point followed by a control point is re-marked as a Bézier start, as happens
        // to a PolyBezier's leading point or to the current point before a PolyBezierTo; join
        // points keep their own kind.
        if (p.byKind == su_dPOINT::KIND_CONTROL && previous.byKind == su_dPOINT::KIND_LINE)
        {
            previous.byKind = su_dPOINT::KIND_BEZIER;
        }
        last = para->m_lstPoints.AddTail(p);
    }
    // Path figures are always closed and take the brush colour.
    AppendGroup(para, first, last, true, para->m_crBrush);
    // Clearing the list lets the next path start empty; the current point is kept.
    para->m_lstPathPoints.RemoveAll();
}

int ConvertPoint(const EmfRecordView& rec, MateFile_Para* para, bool moveTo)
{
    if (!rec.Holds(16))
    {
        return 0;
    }
    // MoveToEx and LineTo both keep their point at offsets 8 and 12.
    const su_dPOINT p = MakeDesignPoint(rec.Long(8), rec.Long(12), su_dPOINT::KIND_LINE);
    if (moveTo)
    {
        // MoveToEx only sets where the next flushed path starts; it adds no point.
        para->m_ptCurrent = p;
    }
    else
    {
        // LineTo points wait for the end-path record, as Bézier points do.
        para->m_lstPathPoints.AddTail(p);
    }
    return 1;
}

int ConvertColour(const EmfRecordView& rec, size_t colourAt, COLORREF& colour)
{
    if (!rec.Holds(colourAt + 4))
    {
        return 0;
    }
    // The colour read here replaces the earlier one for every later figure; the object's handle
    // number is not looked at.
    colour = rec.Dword(colourAt);
    return 1;
}

RECTL ReadBox(const EmfRecordView& rec)
{
    // The box lies at offsets 8 to 24 as left, top, right, bottom.
    return {rec.Long(8), rec.Long(12), rec.Long(16), rec.Long(20)};
}

int ConvertBoxShape(const EmfRecordView& rec, MateFile_Para* para)
{
    const DWORD type = rec.Type();
    // Round rectangles also carry the corner width and height at 24 and 28.
    if (!rec.Holds(type == EMR_ROUNDRECT ? 32 : 24))
    {
        return 0;
    }
    const BoxD box = EnlargedBox(ReadBox(rec));
    if (type == EMR_ELLIPSE)
    {
        ConvertEllipse(box, para);
    }
    else if (type == EMR_RECTANGLE)
    {
        ConvertRectangle(box, para);
    }
    else
    {
        ConvertRoundRect(box, rec.Long(24), rec.Long(28), para);
    }
    return 1;
}

int ConvertArcRecord(const EmfRecordView& rec, MateFile_Para* para)
{
    if (!rec.Holds(40))
    {
        return 0;
    }
    // Arc, chord and pie records share one layout: the box at 8, the start point at 24 and the end
    // point at 32.
    const RECT box = {rec.Long(8), rec.Long(12), rec.Long(16), rec.Long(20)};
    const POINT start = {rec.Long(24), rec.Long(28)};
    const POINT end = {rec.Long(32), rec.Long(36)};
    if (rec.Type() == EMR_CHORD)
    {
        ConvertChord(&box, start, end, para);
    }
    else if (rec.Type() == EMR_PIE)
    {
        ConvertPie(&box, start, end, para);
    }
    else
    {
        // ArcTo is converted as a plain arc.
        ConvertArc(&box, start, end, para);
    }
    return 1;
}

} // namespace

void ReportRasterPicture(bool& rasterReported)
{
    if (!rasterReported)
    {
        rasterReported = true;
        AfxMessageBox(kRasterPictureMessage, MB_OK);
    }
}

int ConvertEmfRecord(const ENHMETARECORD* record, MateFile_Para* para, bool& rasterReported)
{
    const EmfRecordView rec(record);
    const DWORD type = rec.Type();
    if (TypeGivesNoResult(type))
    {
        return 0;
    }
    switch (type)
    {
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIERTO:
        // The "to" forms go on from the current point and have no leading start point of their
        // own.
        return ConvertBezierRecord(rec, para, false, type == EMR_POLYBEZIERTO);
    case EMR_POLYBEZIER16:
    case EMR_POLYBEZIERTO16:
        return ConvertBezierRecord(rec, para, true, type == EMR_POLYBEZIERTO16);
    case EMR_POLYGON:
        return ConvertPolyRecord(rec, para, {false, false, true});
    case EMR_POLYGON16:
        return ConvertPolyRecord(rec, para, {true, false, true});
    case EMR_POLYLINE:
    case EMR_POLYLINETO:
    // PolyDraw records are taken as a polyline of their points alone.
    case EMR_POLYDRAW:
        return ConvertPolyRecord(rec, para, {false, false, false});
    case EMR_POLYLINE16:
    case EMR_POLYLINETO16:
    case EMR_POLYDRAW16:
        return ConvertPolyRecord(rec, para, {true, false, false});
    case EMR_POLYPOLYLINE:
        return ConvertPolyRecord(rec, para, {false, true, false});
    case EMR_POLYPOLYGON:
        return ConvertPolyRecord(rec, para, {false, true, true});
    case EMR_POLYPOLYLINE16:
        return ConvertPolyRecord(rec, para, {true, true, false});
    case EMR_POLYPOLYGON16:
        return ConvertPolyRecord(rec, para, {true, true, true});
    case EMR_MOVETOEX:
        return ConvertPoint(rec, para, true);
    case EMR_LINETO:
        return ConvertPoint(rec, para, false);
    case EMR_ENDPATH:
        // A path becomes a figure only here; points collected without an end-path record stay in
        // m_lstPathPoints.
        FlushPath(para);
        return 1;
    case EMR_CREATEPEN:
        // The pen's colour lies at 24 inside its LOGPEN, the brush's colour at 16 inside its
        // LOGBRUSH.
        return ConvertColour(rec, 24, para->m_crPen);
    case EMR_CREATEBRUSHINDIRECT:
        return ConvertColour(rec, 16, para->m_crBrush);
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_ROUNDRECT:
        return ConvertBoxShape(rec, para);
    case EMR_ARC:
    case EMR_ARCTO:
    case EMR_CHORD:
    case EMR_PIE:
        return ConvertArcRecord(rec, para);
    case EMR_STRETCHDIBITS:
        // Only the stretch-DIB record reports a raster picture; the flag keeps it to one message
        // per file.
        ReportRasterPicture(rasterReported);
        return 1;
    // Other known types are ignored, yet they count as converted.
    default:
        return 1;
    }
}
