/*
 * Turns the ENTITIES section of a DXF file into one flat point list, plus groups that each span
 * the contiguous run of points one entity produced, with point kinds that tell the painter how to
 * draw them. ReadDxfFile finds the section and ReadEntities sends each entity name to its reader.
 * Each reader pulls pairs until a code-0 pair, which HoldPair keeps so the entity loop sees it
 * next; m_bHeldPair, m_heldValue and m_bEnded are that shared reading state. Arcs and splines
 * become Bezier points, while circles and ellipses become three points that EllipseToBezier
 * expands later; the bound and fit helpers then map all points into a preview size.
 */
#include "CReadDXF.h"

#include "Basora.h"
#include "Inkora.h"
#include "Needlora.h"

#include <cmath>
#include <vector>

namespace
{
// Null-terminated for FindNameIndex; ENTITIES sits at kEntitiesSection.
const char* const kSectionNames[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS", nullptr};
const int kEntitiesSection = 4;

// The positions in this table are the EntityIndex values. Names with no EntityIndex entry, such as
// POINT or TEXT, are matched but get no conversion.
const char* const kEntityNames[] = {"LINE",     "LWPOLYLINE", "POINT",  "ARC",   "CIRCLE",
                                    "POLYLINE", "VERTEX",     "SPLINE", "MLINE", "ELLIPSE",
                                    "TEXT",     "MTEXT",      "INSERT", "BLOCK", "ENDBLK", nullptr};
enum EntityIndex
{
    ENTITY_LINE = 0,
    ENTITY_LWPOLYLINE = 1,
    ENTITY_ARC = 3,
    ENTITY_CIRCLE = 4,
    ENTITY_POLYLINE = 5,
    ENTITY_SPLINE = 7,
    ENTITY_MLINE = 8,
    ENTITY_ELLIPSE = 9
};

// 256 is DXF's by-layer colour number and is the reader's starting colour.
const int kByLayer = 256;
const COLORREF kByLayerColour = 0xDADADA;
const double kPi = 3.141592653589793;
const double kHalfPi = 1.5707963267948966;
// 2^30 - 1: the difference of any two clamped coordinates still fits an int.
const double kCoordinateLimit = 1073741823.0;

double Clamp(double value)
{
    // NaN compares false both ways, so it must be caught before the range test.
    if (std::isnan(value))
        return 0.0;
    return value < -kCoordinateLimit ? -kCoordinateLimit : value > kCoordinateLimit ? kCoordinateLimit : value;
}

// A value line as a number: infinite or NaN counts as 0, huge values are clamped.
double Number(const CDxfText::Line& value)
{
    const double number = value.Number();
    return std::isfinite(number) ? Clamp(number) : 0.0;
}

// Every stored coordinate passes through Clamp, so a later integer conversion stays within int.
void AppendPoint(CList<su_dPOINT>* points, double x, double y, BYTE kind)
{
    su_dPOINT point;
    OffSetData(point);
    point.x = Clamp(x);
    point.y = Clamp(y);
    point.byKind = kind;
    points->AddTail(point);
}

void AppendPoint(CList<su_dPOINT>* points, const tagxypoint& p, BYTE kind)
{
    AppendPoint(points, p.x, p.y, kind);
}

// The list position of an index, walked from the nearer end so that appending groups stays linear.
POSITION PositionOfIndex(CList<su_dPOINT>* points, INT_PTR index)
{
    // Example: with 10 points, index 9 is the tail itself and index 2 is found from the head; an
    // index outside 0..count-1 gives nullptr.
    const INT_PTR count = points->GetCount();
    if (index < 0 || index >= count)
        return nullptr;
    if (index < count / 2)
        return points->FindIndex(index);
    POSITION pos = points->GetTailPosition();
    for (INT_PTR i = count - 1; i > index; --i)
        points->GetPrev(pos);
    return pos;
}

tagxypoint XY(const su_dPOINT& p)
{
    return {p.x, p.y};
}

} // namespace

CReadDXF::CReadDXF() : m_nColourNumber(kByLayer), m_bHeldPair(false), m_bEnded(false)
{
}

CReadDXF::~CReadDXF()
{
}

void CReadDXF::ReadDxfFile(CString path, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points)
{
    CDxfText text;
    if (!text.Load(path))
        return;
    m_bHeldPair = false;
    m_bEnded = false;
    // Starting at the current count lets groups be added to lists that already hold points;
    // ReadEntities advances it past each new group.
    int prev = static_cast<int>(points->GetCount());
    int code = 0;
    CDxfText::Line value;
    while (ReadPair(text, code, value))
    {
        // Only a code-2 pair whose value is ENTITIES enters the section; every other pair, other
        // sections included, is skipped here.
        if (code == 2 && FindNameIndex(value, kSectionNames) == kEntitiesSection)
            ReadEntities(text, groups, points, &prev);
    }
}

void CReadDXF::ReadEntities(CDxfText& text, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, int* prev)
{
    int code = 0;
    CDxfText::Line value;
    while (ReadPair(text, code, value))
    {
        // Pairs that are not code 0 belong to an entity with no reader, or are left over after a
        // reader stopped early, and are skipped.
        if (code != 0)
            continue;
        Conversion convert = ConversionFor(FindNameIndex(value, kEntityNames));
        if (convert != nullptr)
        {
            int closed = 0;
            (this->*convert)(text, points, &closed);
            // A reader that ended at a code-0 pair has held it, so the next ReadPair returns it as
            // the next entity's name. A reader that stopped earlier leaves its remaining pairs to
            // the skip above.
            const int count = static_cast<int>(points->GetCount());
            // An entity that gave no point makes no group.
            if (count > *prev)
            {
                GROUP_INFO group;
                // The group spans point indices *prev to count - 1.
                MakeGroupInfo(group, closed, *prev, count, m_nColourNumber, points);
                groups->AddTail(group);
                *prev = count;
            }
        }
        // ENDSEC has no conversion, so here it only stops the section.
        if (value.Is("ENDSEC"))
            return;
    }
}

CReadDXF::Conversion CReadDXF::ConversionFor(int entityIndex)
{
    switch (entityIndex)
    {
    case ENTITY_LINE: return &CReadDXF::ReadLineEntity;
    case ENTITY_LWPOLYLINE: return &CReadDXF::ReadLwPolyline;
    case ENTITY_ARC: return &CReadDXF::ReadArc;
    case ENTITY_CIRCLE: return &CReadDXF::ReadCircle;
    case ENTITY_POLYLINE: return &CReadDXF::ReadPolyline;
    case ENTITY_SPLINE: return &CReadDXF::ReadSpline;
    case ENTITY_MLINE: return &CReadDXF::ReadMline;
    case ENTITY_ELLIPSE: return &CReadDXF::ReadEllipse;
    default: return nullptr;
    }
}

// A pair is a code line and a value line; a missing value line ends the reading like a missing code line.
bool CReadDXF::ReadPair(CDxfText& text, int& code, CDxfText::Line& value)
{
    // A held pair is always a code-0 pair, so only its value is kept.
    if (m_bHeldPair)
    {
        m_bHeldPair = false;
        code = 0;
        value = m_heldValue;
        return true;
    }
    CDxfText::Line codeLine;
    // m_bEnded is sticky: after one failed read, every later call fails without touching the text,
    // so all the nested reader loops unwind.
    if (m_bEnded || !text.ReadLine(codeLine) || !text.ReadLine(value))
    {
        m_bEnded = true;
        return false;
    }
    // A code line without digits reads as code 0.
    code = codeLine.Integer();
    return true;
}

// A pair inside an entity: a code-0 pair ends the entity and goes back to the entity loop.
bool CReadDXF::ReadEntityPair(CDxfText& text, int& code, CDxfText::Line& value)
{
    if (!ReadPair(text, code, value))
        return false;
    if (code != 0)
        return true;
    // Holding lets the entity loop see the next entity's name, which this reader had to read to
    // know it was done.
    HoldPair(value);
    return false;
}

void CReadDXF::HoldPair(const CDxfText::Line& value)
{
    m_bHeldPair = true;
    m_heldValue = value;
}

// x from the current value and y from the next pair, whatever its code, unless that pair ends the entity.
bool CReadDXF::ReadCoordinates(CDxfText& text, const CDxfText::Line& xValue, double& x, double& y)
{
    int code = 0;
    CDxfText::Line yValue;
    // On false the code-0 pair is held, and x and y keep their prior values.
    if (!ReadEntityPair(text, code, yValue))
        return false;
    x = Number(xValue);
    y = Number(yValue);
    return true;
}

int CReadDXF::FindNameIndex(const CDxfText::Line& key, const char* const* table)
{
    for (int i = 0; table[i] != nullptr; ++i)
    {
        // The match is case-sensitive, so lower-case names are not found; -1 when no name matches.
        if (key.Is(table[i]))
            return i;
    }
    return -1;
}

void CReadDXF::MakeGroupInfo(GROUP_INFO& out, int closed, int firstIndex, int endIndex, int /*colourNumber*/,
                             CList<su_dPOINT>* points)
{
    out.FreeLink();
    out.posFirst = PositionOfIndex(points, firstIndex);
    // An entity that adds points always has endIndex > firstIndex, so posLast is its last point.
    out.posLast = endIndex > 0 ? PositionOfIndex(points, endIndex - 1) : nullptr;
    // Only bit 0 of the reader's closed value counts.
    out.byClosed = (closed & 1) ? 1 : 0;
    out.byKind = 0;
    // Every group takes the by-layer colour of the reader's colour number.
    out.nValue = static_cast<int>(kByLayerColour);
}

void CReadDXF::ReadLineEntity(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 0;
    int code = 0;
    CDxfText::Line value;
    // Every 10 or 11 pair adds a point, and the 11 pair ends reading, so a LINE with 10 then 11
    // gives two points; ReadEntities skips the rest of the entity.
    while (ReadEntityPair(text, code, value))
    {
        if (code != 10 && code != 11)
            continue;
        double x = 0, y = 0;
        if (!ReadCoordinates(text, value, x, y))
            return;
        AppendPoint(points, x, y, su_dPOINT::KIND_LINE);
        if (code == 11)
            return;
    }
}

// A closed polyline keeps all its vertices: the group's closed flag joins the last to the first.
void CReadDXF::ReadLwPolyline(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    ReadCountedVertices(text, points, closed, {70, 1, 90, 10});
}

// The points come from the VERTEX records only; the record's own group 10 is a placeholder.
void CReadDXF::ReadPolyline(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 1;
    bool inVertex = false;
    int code = 0;
    CDxfText::Line value;
    // Uses ReadPair rather than ReadEntityPair, because the VERTEX and SEQEND records are code-0
    // pairs that belong to this entity. Every POLYLINE group is marked closed, and its code 70 is
    // not read.
    while (ReadPair(text, code, value))
    {
        if (code == 0)
        {
            if (value.Is("VERTEX"))
            {
                inVertex = true;
                continue;
            }
            // SEQEND belongs to the polyline; any other entity name goes back to the entity loop.
            if (!value.Is("SEQEND"))
                HoldPair(value);
            return;
        }
        if (code == 10 && inVertex)
        {
            double x = 0, y = 0;
            // The y pair may be a code-0 VERTEX pair; it is then held, and this loop's next
            // ReadPair returns it.
            if (!ReadCoordinates(text, value, x, y))
                return;
            AppendPoint(points, x, y, su_dPOINT::KIND_LINE);
        }
    }
}

void CReadDXF::ReadMline(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    ReadCountedVertices(text, points, closed, {71, 2, 72, 11});
}

// Vertices announced by a count; the entity ends when the count runs out or at a code-0 pair.
void CReadDXF::ReadCountedVertices(CDxfText& text, CList<su_dPOINT>* points, int* closed,
                                   const VertexCodes& codes)
{
    *closed = 1;
    // count is 0 until a count pair arrives, so vertices before it drive count negative, it never
    // reaches 0 and reading runs to the code-0 pair. An announced 3 returns after the third
    // vertex.
    long long count = 0;
    int code = 0;
    CDxfText::Line value;
    while (ReadEntityPair(text, code, value))
    {
        // closed stays 1 when no flags pair comes.
        if (code == codes.flags)
            *closed = (value.Integer() & codes.closedBit) ? 1 : 0;
        else if (code == codes.count)
            count = value.Integer();
        else if (code == codes.vertex)
        {
            double x = 0, y = 0;
            if (!ReadCoordinates(text, value, x, y))
                return;
            AppendPoint(points, x, y, su_dPOINT::KIND_LINE);
            if (--count == 0)
                return;
        }
    }
}

void CReadDXF::ReadCircle(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 1;
    // Without a 40 pair the radius is 10. Reading stops at the 40 pair, so the entity loop skips
    // any later pairs.
    double cx = 0, cy = 0, r = 10.0;
    int code = 0;
    CDxfText::Line value;
    while (ReadEntityPair(text, code, value))
    {
        if (code == 10 && !ReadCoordinates(text, value, cx, cy))
            break;
        if (code == 40)
        {
            r = Number(value);
            break;
        }
    }
    // Three points on the circle at 0, 90 and 180 degrees: centre (0, 0) with r 5 gives (5, 0),
    // about (0, 5) and about (-5, 0). DrawEllipse and GroupBoundRect expand them with
    // EllipseToBezier into the full outline.
    AppendPoint(points, cx + r * std::cos(0.0), cy + r * std::sin(0.0), KIND_ELLIPSE_FIRST);
    AppendPoint(points, cx + r * std::cos(kHalfPi), cy + r * std::sin(kHalfPi), KIND_ELLIPSE_SECOND);
    AppendPoint(points, cx + r * std::cos(kPi), cy + r * std::sin(kPi), su_dPOINT::KIND_LINE);
}

void CReadDXF::ReadArc(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 0;
    tagxypoint centre = {0, 0};
    // Angles are in degrees, and reading stops at the code-51 pair; a missing 40 leaves the radius
    // at 10.
    double r = 10.0, start = 0, end = 0;
    int code = 0;
    CDxfText::Line value;
    while (ReadEntityPair(text, code, value))
    {
        if (code == 10 && !ReadCoordinates(text, value, centre.x, centre.y))
            break;
        if (code == 40)
            r = Number(value);
        else if (code == 50)
            start = Number(value);
        else if (code == 51)
        {
            end = Number(value);
            break;
        }
    }
    ArcToBezier(centre, r, start, end, points);
}

void CReadDXF::ReadEllipse(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 1;
    // Code 11 is the major axis end relative to the centre and 40 the minor-to-major ratio.
    // Reading stops at a 42 pair, and 41 is not read.
    double cx = 0, cy = 0, mx = 0, my = 0, ratio = 1.0;
    int code = 0;
    CDxfText::Line value;
    while (ReadEntityPair(text, code, value))
    {
        if (code == 10 && !ReadCoordinates(text, value, cx, cy))
            break;
        if (code == 11)
        {
            if (!ReadCoordinates(text, value, mx, my))
                break;
            ratio = my;
        }
        else if (code == 40)
            ratio = Number(value);
        else if (code == 42)
            break;
    }
    // Example: centre (0, 0), axis (10, 0) and ratio 0.5 give major 10, minor 5 and angle 0, so
    // the points are (10, 0), (0, 5) and (-10, 0). That is an axis end, a minor end and the
    // opposite axis end, the same layout ReadCircle uses.
    const double ax = cx + mx, ay = cy + my;
    const double major = GetDistance(cx, cy, ax, ay);
    const double minor = ratio * major;
    const double angle = GetAngleFromXAx(cx, cy, ax, ay);
    AppendPoint(points, ax, ay, KIND_ELLIPSE_FIRST);
    AppendPoint(points, cx + minor * std::cos(angle + kHalfPi), cy + minor * std::sin(angle + kHalfPi),
                KIND_ELLIPSE_SECOND);
    AppendPoint(points, cx + major * std::cos(angle + kPi), cy + major * std::sin(angle + kPi),
                su_dPOINT::KIND_LINE);
}

void CReadDXF::ReadSpline(CDxfText& text, CList<su_dPOINT>* points, int* closed)
{
    *closed = 0;
    // Fit points (code 11) replace control points (code 10) once a 74 pair gives a positive fit
    // count. Each kind's count ends the reading when it reaches 0.
    long long controlCount = 0, fitCount = 0;
    bool useFit = false;
    CList<su_dPOINT> defining(10);
    int code = 0;
    CDxfText::Line value;
    while (ReadEntityPair(text, code, value))
    {
        // Closed is bit 0 of the flags, so it is 0 or 1.
        if (code == 70)
            *closed = value.Integer() & 1;
        else if (code == 73)
            controlCount = value.Integer();
        else if (code == 74)
        {
            fitCount = value.Integer();
            useFit = fitCount > 0;
        }
        else if ((code == 10 && !useFit) || (code == 11 && useFit))
        {
            double x = 0, y = 0;
            if (!ReadCoordinates(text, value, x, y))
                break;
            AppendPoint(&defining, x, y, su_dPOINT::KIND_LINE);
            long long& count = useFit ? fitCount : controlCount;
            if (--count == 0)
                break;
        }
    }
    if (!useFit)
        ReduceControlPoints(defining);
    CList<su_dPOINT> bezier(10);
    SplineToBezier_HD(defining, bezier);
    // For a closed spline the last Bezier point is dropped and the group's closed flag is set. The
    // painter's DrawBezier instead ends a piece whose second control point is the group's last
    // point at the group's first point.
    if (*closed == 1 && !bezier.IsEmpty())
        bezier.RemoveTail();
    for (POSITION pos = bezier.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& p = bezier.GetNext(pos);
        // Kinds from the Bezier list are kept, and the coordinates are clamped again on the way
        // in.
        AppendPoint(points, p.x, p.y, p.byKind);
    }
}

// Q0, S1 .. Sn-5, Qn-2, Qn-1 with Sk = (Qk + 4 Qk+1 + Qk+2) / 6, for five or more control points.
void CReadDXF::ReduceControlPoints(CList<su_dPOINT>& controls)
{
    const INT_PTR n = controls.GetCount();
    // Four or fewer points stay as they are.
    if (n <= 4)
        return;
    std::vector<su_dPOINT> q;
    q.reserve(static_cast<size_t>(n));
    for (POSITION pos = controls.GetHeadPosition(); pos != nullptr;)
        q.push_back(controls.GetNext(pos));
    controls.RemoveAll();
    controls.AddTail(q[0]);
    // Example: six points give Q0, S1 = (Q1 + 4 Q2 + Q3) / 6, Q4, Q5, and five points give Q0, Q3,
    // Q4, so n points always become n - 2.
    for (INT_PTR k = 1; k <= n - 5; ++k)
    {
        // Averaged points take KIND_LINE; the kept end points keep their own kinds.
        AppendPoint(&controls, (q[k].x + 4 * q[k + 1].x + q[k + 2].x) / 6, (q[k].y + 4 * q[k + 1].y + q[k + 2].y) / 6,
                    su_dPOINT::KIND_LINE);
    }
    controls.AddTail(q[n - 2]);
    controls.AddTail(q[n - 1]);
}

void CReadDXF::DegreeToRadian(double deg, double* rad)
{
    *rad = deg * kPi / 180;
}

// The point of a DXF angle: (cx + r, cy) turned clockwise by 360 - t lands at t counter-clockwise.
tagxypoint CReadDXF::PointAtAngle(const tagxypoint& centre, double radius, double degrees)
{
    tagxypoint p = {centre.x + radius, centre.y};
    double radians = 0;
    DegreeToRadian(360 - degrees, &radians);
    _rotationpoint(centre, p, radians);
    return p;
}

// The arc's midpoint for sweeps above 120: toward the chord's midpoint, or through the centre beyond 180.
tagxypoint CReadDXF::ArcMiddle(const tagxypoint& centre, double radius, double startDeg, double sweep)
{
    const tagxypoint s = PointAtAngle(centre, radius, startDeg);
    const tagxypoint e = PointAtAngle(centre, radius, startDeg + sweep);
    const tagxypoint m = middle(e, s);
    const double d = dis_pp(m.x, m.y, centre.x, centre.y);
    // Half a turn: the chord's midpoint is the centre and gives no direction.
    if (d <= 1e-9 * radius)
        return PointAtAngle(centre, radius, startDeg + sweep / 2);
    tagxypoint mid = centre;
    // Beyond 180 the middle lies on the far side of the centre from the chord: going radius + d
    // from m, passing through the centre, reaches the circle there.
    if (sweep <= 180)
        _getpointatsect(centre, m, radius, mid);
    else
        _getpointatsect(m, centre, radius + d, mid);
    return mid;
}

void CReadDXF::ArcToBezier(const tagxypoint& centre, double radius, double startDeg, double endDeg,
                           CList<su_dPOINT>* points)
{
    const double r = std::fabs(radius);
    // fmod keeps the sign, so negatives are lifted into 0..360: -90 becomes 270.
    double s = std::fmod(startDeg, 360.0), e = std::fmod(endDeg, 360.0);
    s += s < 0 ? 360 : 0;
    e += e < 0 ? 360 : 0;
    // Example: start 350 and end 10 give a sweep of 20 across 0; equal angles give 360, a full
    // circle.
    const double sweep = s < e ? e - s : 360 - (s - e);
    tagxypoint ctrl[7];
    // Above 120 degrees the arc is split at its middle into two pieces of seven points in all;
    // otherwise it is one piece of four points.
    if (sweep > 120)
    {
        tagxypoint in[3] = {PointAtAngle(centre, r, s), ArcMiddle(centre, r, s, sweep), PointAtAngle(centre, r, e)};
        _getctrlpointsfromarcex(in, ctrl);
        AddCurvePoints(ctrl, points, L"Arc1");
    }
    else
    {
        // The third point 40 degrees past the end always lies outside the arc.
        tagxypoint in[3] = {PointAtAngle(centre, r, s), PointAtAngle(centre, r, e), PointAtAngle(centre, r, e + 40)};
        _getctrlpointsfromarcex(in, ctrl);
        AddCurvePoints(ctrl, points, L"Arc2");
    }
}

void CReadDXF::AddCurvePoints(const tagxypoint* ctrl, CList<su_dPOINT>* points, CString form)
{
    // The form string only picks the point count: Arc1 reads ctrl[0..6], and anything else reads
    // ctrl[0..3].
    const int last = form == L"Arc1" ? 6 : 3;
    for (int i = 0; i <= last; ++i)
    {
        BYTE kind = su_dPOINT::KIND_CONTROL;
        // Seven points become bezier, control, control, join, control, control, bezier, and four
        // become bezier, control, control, bezier. DrawGroup draws a cubic piece from a bezier or
        // join point through the three points after it.
        if (i == 0 || i == last)
            kind = su_dPOINT::KIND_BEZIER;
        else if (i % 3 == 0)
            kind = su_dPOINT::KIND_BEZIER_JOIN;
        AppendPoint(points, ctrl[i], kind);
    }
}

POINT CReadDXF::ToIntegerPoint(const su_dPOINT& point)
{
    // Clamping to 2^30 - 1 first keeps the converted coordinates within int for any su_dPOINT
    // passed in.
    su_dPOINT clamped = point;
    clamped.x = Clamp(point.x);
    clamped.y = Clamp(point.y);
    POINT result;
    PointToPoint(clamped, result);
    return result;
}

void CReadDXF::GetGroupsBoundRect(CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, CRect* rect)
{
    // With no group of two or more points the box stays (0, 0, 0, 0).
    bool any = false;
    CRect total(0, 0, 0, 0);
    for (POSITION pos = groups->GetHeadPosition(); pos != nullptr;)
    {
        CRect bounds;
        if (!GroupBoundRect(groups->GetNext(pos), points, &bounds))
            continue;
        if (any)
            UnionBoundRect(bounds, total, &total);
        else
            total = bounds;
        any = true;
    }
    *rect = total;
}

// A group of two or more points: the box of its points, control points included. A circle or
// ellipse is boxed by its four Bezier quarters, since its three stored points cover only half of it.
bool CReadDXF::GroupBoundRect(const GROUP_INFO& group, CList<su_dPOINT>* points, CRect* rect)
{
    // CountGroupPoints gives -1 for a single point or a null start, so only groups of two or more
    // are boxed.
    const int count = CountGroupPoints(points, group.posFirst, group.posLast);
    if (count < 2)
        return false;
    POSITION pos = group.posFirst;
    const su_dPOINT& first = points->GetNext(pos);
    if (count >= 3 && first.byKind == KIND_ELLIPSE_FIRST)
    {
        su_dPOINT three[3] = {first, points->GetNext(pos), points->GetNext(pos)};
        CList<su_dPOINT> quarters(16);
        EllipseToBezier(three, &quarters);
        std::vector<POINT> pts;
        for (POSITION q = quarters.GetHeadPosition(); q != nullptr;)
            pts.push_back(ToIntegerPoint(quarters.GetNext(q)));
        GetPointsBoundRect(pts.data(), rect, static_cast<int>(pts.size()));
        return true;
    }
    const POINT p0 = ToIntegerPoint(first);
    rect->SetRect(p0.x, p0.y, p0.x, p0.y);
    for (int i = 1; i < count; ++i)
    {
        const POINT p = ToIntegerPoint(points->GetNext(pos));
        rect->left = p.x < rect->left ? p.x : rect->left;
        rect->top = p.y < rect->top ? p.y : rect->top;
        rect->right = p.x > rect->right ? p.x : rect->right;
        rect->bottom = p.y > rect->bottom ? p.y : rect->bottom;
    }
    return true;
}

int CReadDXF::CountGroupPoints(CList<su_dPOINT>* points, POSITION first, POSITION last)
{
    int steps = 0;
    // Walks to last, or to the list end if last is never reached.
    for (POSITION pos = first; pos != nullptr && pos != last; ++steps)
        points->GetNext(pos);
    // A group whose first position is its last takes no step and gives -1, as does a null first; a
    // three-point group takes 2 steps and gives 3.
    return steps > 0 ? steps + 1 : -1;
}

void CReadDXF::GetPointsBoundRect(const POINT* pts, CRect* rect, int count)
{
    // No points give an empty box at the origin.
    if (count <= 0)
    {
        rect->SetRect(0, 0, 0, 0);
        return;
    }
    rect->SetRect(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
    for (int i = 1; i < count; ++i)
    {
        if (pts[i].x < rect->left)
            rect->left = pts[i].x;
        if (pts[i].x > rect->right)
            rect->right = pts[i].x;
        if (pts[i].y < rect->top)
            rect->top = pts[i].y;
        if (pts[i].y > rect->bottom)
            rect->bottom = pts[i].y;
    }
}

void CReadDXF::UnionBoundRect(CRect a, CRect b, CRect* out)
{
    // Both boxes are taken as normalised, with left <= right and top <= bottom, as the bound
    // helpers here build them.
    out->SetRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                 a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}

void CReadDXF::FitPointsToSize(CList<GROUP_INFO>* /*groups*/, CList<su_dPOINT>* points, CRect rect, CSize* size)
{
    const double w = static_cast<double>(rect.right) - rect.left;
    const double h = static_cast<double>(rect.bottom) - rect.top;
    // A flat or empty box takes the ratio of its other side; a single point keeps its size.
    double s = 1.0;
    // s is the smaller of the two ratios, so the whole box fits and keeps its proportions.
    if (w > 0 && h > 0)
        s = size->cx / w < size->cy / h ? size->cx / w : size->cy / h;
    else if (h > 0)
        s = size->cy / h;
    else if (w > 0)
        s = size->cx / w;
    // Centring offsets, shifted one pixel up and left. Example: box (0, 0)-(100, 50) into 200 x
    // 200 gives s 2, offX -1 and offY 49, so (0, 0) maps to (-1, 151) and (100, 50) to (199, 51).
    const int offX = (size->cx - static_cast<int>(std::trunc(w * s))) / 2 - 1;
    const int offY = (size->cy - static_cast<int>(std::trunc(h * s))) / 2 - 1;
    for (POSITION pos = points->GetHeadPosition(); pos != nullptr;)
    {
        su_dPOINT& p = points->GetNext(pos);
        p.x = Clamp((p.x - rect.left) * s + offX);
        // y is flipped: the box's top edge, its smallest y, ends up at the bottom of the preview.
        p.y = Clamp(size->cy - ((p.y - rect.top) * s + offY));
    }
}

void CReadDXF::EllipseToBezier(const su_dPOINT* three, CList<su_dPOINT>* out)
{
    const tagxypoint a = XY(three[0]), b = XY(three[1]), c = XY(three[2]);
    // Cleared first, so out holds only this ellipse's 13 points.
    out->RemoveAll();
    tagxypoint k[4];
    // k[0] and k[1] are placed between a and b, and k[2] and k[3] between b and c, as the control
    // points of those two quarters.
    _getellipsepoints(a, b, c, k);
    const BYTE firstHalf[] = {su_dPOINT::KIND_BEZIER, su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_CONTROL,
                              su_dPOINT::KIND_BEZIER_JOIN, su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_CONTROL,
                              su_dPOINT::KIND_BEZIER_JOIN};
    const tagxypoint firstPoints[] = {a, k[0], k[1], b, k[2], k[3], c};
    for (int i = 0; i < 7; ++i)
        AppendPoint(out, firstPoints[i], firstHalf[i]);

    tagxypoint opposite = b;
    // Turning b half a turn about the middle of a and c gives its mirror through the centre, the
    // fourth axis end, for the half from c back to a.
    _rotationpoint(middle(a, c), opposite, kPi);
    _getellipsepoints(c, opposite, a, k);
    const BYTE secondHalf[] = {su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_BEZIER_JOIN,
                               su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_CONTROL, su_dPOINT::KIND_LINE};
    const tagxypoint secondPoints[] = {k[0], k[1], opposite, k[2], k[3], a};
    // 7 + 6 = 13 points, so DrawEllipse's PolyBezierTo after the first point gets 12, which is
    // four cubic quarters. The last point, a again, is KIND_LINE.
    for (int i = 0; i < 6; ++i)
        AppendPoint(out, secondPoints[i], secondHalf[i]);
}
