/*
 * Converts parsed shapes into pattern objects. Build first prices the whole shape list with CostOf
 * and refuses it, before creating anything, when the estimated stitches or archived bytes exceed
 * the limits; only then does it create one object per shape through NewObject. CostOf prices bytes
 * by archiving sample objects through ObjectBytes and counts run stitches with the same RunSteps
 * that AddRunStitches uses, so the estimate tracks the real output. The builder holds references
 * to the fill and effect records, which must outlive it.
 */
#include "CPatternBuilder.h"

#include "ArchiveField.h"
#include "CByteFile.h"
#include "Needlora.h"
#include "ParameterArchive.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
const int TYPE_RUN_LINE = 1;
const int TYPE_FILL = 5;
const double DESIGN_ZERO = 10000.0;
const double DEFAULT_STITCH_MM = 2.5;
const double MIN_STITCH_MM = 0.5;
const double MAX_STITCH_MM = 12.0;
const double MIN_FILL_STEP_MM = 0.1;  // the engine raises shorter fill steps to this

// Each stitch starts from OffSetData's values and then takes the colour; only the first stitch of
// an object is marked as a jump.
STITCH_PT MakeStitch(double x, double y, int nColor, bool bJump)
{
    STITCH_PT stitch;
    stitch.x = x;
    stitch.y = y;
    OffSetData(stitch);
    set_pos_color(stitch, nColor);
    if (bJump)
        set_pos_run(stitch, StitchFlags::RUN_JUMP);
    return stitch;
}
}  // namespace

bool CPatternBuilder::Build(const std::vector<CEddFile::Shape>& shapes, CList<EDD_STRUCT*>& objects) const
{
    const Cost cost = CostOf(shapes);
    // Written as !(cost <= limit) so that a NaN cost is refused too.
    if (!(cost.dStitches <= static_cast<double>(MAX_STITCHES)) ||
        !(cost.dBytes <= static_cast<double>(MAX_PATTERN_BYTES)))
        return false;
    for (const CEddFile::Shape& shape : shapes)
        objects.AddTail(NewObject(shape));
    return true;
}

CPatternBuilder::Cost CPatternBuilder::CostOf(const std::vector<CEddFile::Shape>& shapes) const
{
    // Fill spacing and length below 0.1 mm are raised, which also keeps the divisions below away
    // from zero.
    const auto atLeast = [](double dValue) { return dValue >= MIN_FILL_STEP_MM ? dValue : MIN_FILL_STEP_MM; };
    const double dSpacing = atLeast(m_fill.tatami.dSpacing), dLength = atLeast(m_fill.tatami.dLength);
    // Bytes per point and per stitch are measured as differences between archived sample objects,
    // so an object costs dEmpty + points × dPoint + stitches × dStitch.
    const double dEmpty = ObjectBytes(0, 0), dPoint = ObjectBytes(1, 0) - dEmpty,
                 dStitch = ObjectBytes(0, 1) - dEmpty;
    Cost cost;
    for (const CEddFile::Shape& shape : shapes)
    {
        const std::vector<double>& c = shape.coordinates;
        // Relies on every shape having at least one point, which ParseLine's minimum of two points
        // ensures.
        double dLeft = c[0], dRight = c[0], dTop = c[1], dBottom = c[1];
        const size_t nPoints = c.size() / 2;
        double dRunStitches = 1.0;  // the jump to the start
        for (size_t i = 0; i < nPoints; ++i)
        {
            // The wrap from the last point back to the first is counted only for a fill, matching
            // the closing corner that AddRunStitches adds.
            const size_t nNext = (i + 1) % nPoints;
            if (nNext != 0 || shape.bFill)
                dRunStitches += RunSteps(UserValueToLogic(c[2 * nNext] - c[2 * i]),
                                         UserValueToLogic(c[2 * nNext + 1] - c[2 * i + 1]));
            dLeft = std::min(dLeft, c[2 * i]);
            dRight = std::max(dRight, c[2 * i]);
            dTop = std::min(dTop, c[2 * i + 1]);
            dBottom = std::max(dBottom, c[2 * i + 1]);
        }
        cost.dStitches += dRunStitches;
        cost.dBytes += dEmpty + dPoint * static_cast<double>(nPoints) + dStitch * dRunStitches;
        if (shape.bFill)
        {
            const double dDiagonal = std::hypot(dRight - dLeft, dBottom - dTop);
            // A 10 × 10 mm box has a diagonal of about 14.14; at spacing 0.4 and length 4 this
            // gives (35.36 + 1) × (3.54 + 2), about 201 stitches.
            cost.dStitches += (dDiagonal / dSpacing + 1.0) * (dDiagonal / dLength + 2.0);
        }
    }
    return cost;
}

double CPatternBuilder::ObjectBytes(size_t nPoints, size_t nStitches) const
{
    EDD_STRUCT object;
    // The sample is built from the same records and with one group, as in NewObject, so its
    // archived size matches a real object's.
    object.pStitchFill = new STITCH_FILL(m_fill);
    object.pStitchEffect = new STITCH_EFFECT(m_effect);
    for (size_t i = 0; i < nPoints; ++i)
        object.lstPoint.AddTail(su_dPOINT());
    for (size_t i = 0; i < nStitches; ++i)
        object.lstStitch.AddTail(STITCH_PT());
    GROUP_INDEX group;
    InitGroupIndex(&group);
    object.lstGroup.AddTail(group);
    return static_cast<double>(
        CByteFile::Archived([&](CArchive& ar) { SerializeEddStruct(ar, object, ARCHIVE_VERSION); }).size());
}

int CPatternBuilder::RunSteps(double dx, double dy) const
{
    // Rounds up and gives at least one: a 250-unit (25 mm) segment at a 2.5 mm stitch gives 10,
    // and a zero-length segment still gives 1.
    return std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / UserValueToLogic(StitchLength()))));
}

EDD_STRUCT* CPatternBuilder::NewObject(const CEddFile::Shape& shape) const
{
    std::unique_ptr<EDD_STRUCT> pObject(new EDD_STRUCT);
    pObject->nWord1 = shape.bFill ? TYPE_FILL : TYPE_RUN_LINE;
    pObject->nWord2 = shape.nColor;
    pObject->pStitchFill = new STITCH_FILL(m_fill);
    pObject->pStitchFill->byStitchType = shape.bFill ? STITCH_FILL::CODE_TATAMI : STITCH_FILL::CODE_RUN;
    pObject->pStitchEffect = new STITCH_EFFECT(m_effect);
    su_dPOINT& topLeft = pObject->ptPoint1;
    su_dPOINT& bottomRight = pObject->ptPoint2;
    for (size_t i = 0; i + 1 < shape.coordinates.size(); i += 2)
    {
        su_dPOINT point;
        // Millimetres become logical units offset by the design zero, so (1, 2) mm becomes (10010,
        // 10020).
        point.x = DESIGN_ZERO + UserValueToLogic(shape.coordinates[i]);
        point.y = DESIGN_ZERO + UserValueToLogic(shape.coordinates[i + 1]);
        // The first point sets the bounding box, and later points only widen it.
        const bool bFirst = pObject->lstPoint.IsEmpty();
        topLeft.x = bFirst ? point.x : std::min(topLeft.x, point.x);
        topLeft.y = bFirst ? point.y : std::min(topLeft.y, point.y);
        bottomRight.x = bFirst ? point.x : std::max(bottomRight.x, point.x);
        bottomRight.y = bFirst ? point.y : std::max(bottomRight.y, point.y);
        pObject->lstPoint.AddTail(point);
    }
    GROUP_INDEX group;
    InitGroupIndex(&group);
    group.nFirst = 0;
    // The single group spans every outline point; a fill's group is marked closed.
    group.nLast = static_cast<int>(pObject->lstPoint.GetCount()) - 1;
    group.byClosed = shape.bFill ? 1 : 0;
    pObject->lstGroup.AddTail(group);
    AddRunStitches(*pObject, shape.bFill, shape.nColor);
    return pObject.release();
}

double CPatternBuilder::StitchLength() const
{
    const double dLength = m_fill.run.dLength;
    // A run length outside 0.5 to 12 mm falls back to 2.5 mm, which also keeps RunSteps from
    // dividing by zero.
    return dLength >= MIN_STITCH_MM && dLength <= MAX_STITCH_MM ? dLength : DEFAULT_STITCH_MM;
}

void CPatternBuilder::AddRunStitches(EDD_STRUCT& object, bool bClosed, int nColor) const
{
    std::vector<su_dPOINT> corners;
    for (POSITION pos = object.lstPoint.GetHeadPosition(); pos != nullptr;)
        corners.push_back(object.lstPoint.GetNext(pos));
    // A fill's outline returns to its first corner, adding the closing segment that CostOf counts.
    if (bClosed)
        corners.push_back(corners.front());
    object.lstStitch.AddTail(MakeStitch(corners[0].x, corners[0].y, nColor, true));
    for (size_t i = 1; i < corners.size(); ++i)
    {
        const double dx = corners[i].x - corners[i - 1].x;
        const double dy = corners[i].y - corners[i - 1].y;
        const int nSteps = RunSteps(dx, dy);
        // Stitches fall at k/nSteps along each segment, ending exactly on the next corner and
        // never repeating the previous one.
        for (int k = 1; k <= nSteps; ++k)
            object.lstStitch.AddTail(MakeStitch(corners[i - 1].x + dx * k / nSteps, corners[i - 1].y + dy * k / nSteps,
                                                nColor, false));
    }
}
