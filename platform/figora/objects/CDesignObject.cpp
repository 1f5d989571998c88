/*
 * Builds design objects from the context's default records and keeps their records, underlay kinds
 * and function-code stitches consistent. ApplyCodes, TakeNewStitches and RemoveAddedStitches share
 * three private fields (m_nAddedByStart, m_nAddedByEnd, m_endPlace) that record which stitches the
 * codes put in and where the end code sits. This lets the next ApplyCodes take exactly those
 * stitches out before writing the codes again. Whenever the stitches are replaced, TakeNewStitches
 * must run before ApplyCodes so that bookkeeping matches the new list. The rest classifies types,
 * checks coordinates and widens a bounding rectangle.
 */
#include "CDesignObject.h"

#include <cmath>

#include "CFunctionCode.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "StitchFlags.h"

#include <algorithm>

CDesignObject::CDesignObject(int nType, const DRAW_STATE& drawState, const STITCH_FILL& stitchFill,
                             const STITCH_EFFECT& stitchEffect)
    : m_nType(nType)
{
    COPY_STITCH_PARA(drawState, state);
    COPY_STITCH_PARA(stitchFill, fill);
    COPY_STITCH_PARA(stitchEffect, effect);
}

std::unique_ptr<CDesignObject> CDesignObject::WithDefaults(int nType, const MYCDC& context)
{
    auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                  *context.pDefStitchEffect);
    KeepRecordsInBounds(object->state, object->fill, object->effect);  // the stitchers sew one not finite as unset
    ChooseUnderlayKinds(nType, object->fill.byStitchType, object->effect.underlay);
    return object;
}

bool CDesignObject::ChooseUnderlayKinds(int nType, BYTE byCode, EFFECT_UNDERLAY& underlay)
{
    // An underlay that is off, or one with any kind already chosen, is left exactly as it is and
    // gives false.
    if (!underlay.bOn || underlay.bEdgeRun || underlay.bTatami || underlay.bZigzag || underlay.bGrid ||
        underlay.bVertical)
        return false;
    // Line stitching counts as satin here. A satin column or centre line sewn with any other code
    // breaks out of the switch into the edge run plus tatami given to regions.
    const bool bSatin = byCode == STITCH_FILL::CODE_SATIN || byCode == STITCH_FILL::CODE_LINE;
    switch (nType)
    {
    case TYPE_SATIN_RAILS:
    case TYPE_SATIN_ALTERNATE:
        if (!bSatin)
            break;
        underlay.bVertical = 1;
        underlay.byVerticalCount = 1;
        return true;
    case TYPE_CENTRE_SATIN:
        if (!bSatin)
            break;
        underlay.bEdgeRun = 1;
        return true;
    case TYPE_TEXT:
        underlay.bEdgeRun = 1;
        return true;
    // Regions reach the shared edge run plus tatami at the end, as do the satin types that fell
    // through.
    case TYPE_FILL:
    case TYPE_FILL_INNER:
    case TYPE_STAR:
        break;
    default:
        return false;  // sews no underlay
    }
    underlay.bEdgeRun = 1;
    underlay.bTatami = 1;
    return true;
}

bool CDesignObject::KeepRecordsInBounds(DRAW_STATE& drawState, STITCH_FILL& stitchFill, STITCH_EFFECT& stitchEffect)
{
    // Each KeepInBounds call stands before the && so it always runs. Every record is clamped even
    // after an earlier one proved not finite, and the result is still false.
    bool bFinite = KeepInBounds(drawState);
    bFinite = KeepInBounds(drawState.fontInfo) && bFinite;
    bFinite = KeepInBounds(stitchFill) && bFinite;
    bFinite = KeepInBounds(stitchEffect) && bFinite;
    // Every entry of the sequin and rhinestone scheme lists is clamped as well; GetNext advances
    // pos to the next entry.
    for (POSITION pos = stitchEffect.sequin.lstScheme.GetHeadPosition(); pos != nullptr;)
        bFinite = KeepInBounds(*stitchEffect.sequin.lstScheme.GetNext(pos)) && bFinite;
    for (POSITION pos = stitchEffect.rhinestone.lstScheme.GetHeadPosition(); pos != nullptr;)
        bFinite = KeepInBounds(*stitchEffect.rhinestone.lstScheme.GetNext(pos)) && bFinite;
    return bFinite;
}

// Delegating copies the three records the same way the main constructor does. Every other field,
// the private code bookkeeping included, is copied by hand, so a field added to the class must
// also be added here.
CDesignObject::CDesignObject(const CDesignObject& other)
    : CDesignObject(other.m_nType, other.state, other.fill, other.effect)
{
    contours = other.contours;
    stitches = other.stitches;
    letters = other.letters;
    bSelected = other.bSelected;
    bStitchesKept = other.bStitchesKept;
    bClosed = other.bClosed;
    bReference = other.bReference;
    dFillAngle = other.dFillAngle;
    nStartCode = other.nStartCode;
    nStartArg = other.nStartArg;
    nEndCode = other.nEndCode;
    nEndArg = other.nEndArg;
    m_nAddedByStart = other.m_nAddedByStart;
    m_nAddedByEnd = other.m_nAddedByEnd;
    m_endPlace = other.m_endPlace;
    bHidden = other.bHidden;
    bLocked = other.bLocked;
    nGroup = other.nGroup;
    nCombine = other.nCombine;
    bFilled = other.bFilled;
    crFill = other.crFill;
}

void CDesignObject::ApplyCodes()
{
    // Removes what the previous call added, so calling ApplyCodes again never stacks duplicate
    // stitches. bLastOwnCodes is true when the last stitch left still carries its own flags.
    const bool bLastOwnCodes = RemoveAddedStitches();
    if (stitches.empty())
        return;
    size_t nLast = stitches.size() - 1;
    // Codes below NORMAL, such as NONE, leave the stitch untouched.
    if (nStartCode >= FunctionCode::NORMAL)
    {
        const bool bMove = get_pos_run(stitches.front()) == StitchFlags::RUN_JUMP;
        CFunctionCode::Apply(stitches.front(), nStartCode, nStartArg);
        if (bMove)  // the move from the object before stays unsewn, whatever the code
            set_pos_run(stitches.front(), StitchFlags::RUN_JUMP);
    }
    if (nEndCode >= FunctionCode::NORMAL)
    {
        // By default the end code overwrites the last stitch's flags. A copy of the last stitch at
        // the same spot takes it instead only when that stitch is a real part-closing stitch.
        m_endPlace = END_OVER_LAST;
        if (bLastOwnCodes && ClosesPart(stitches[nLast]))
        {
            // Written over the sequin or stone part's closing code, it would leave the machine in that mode.
            stitches.push_back(stitches[nLast]);
            m_endPlace = END_ON_CARRIER;
            ++nLast;
        }
        CFunctionCode::Apply(stitches[nLast], nEndCode, nEndArg);
    }
    STITCH_PT added;
    // The added stitches come after the codes are written, end first. Because the start's stitch
    // is inserted at index 1, the end's stitch stays last. Example: TWO_STOPS on a 10-stitch
    // object stops the last stitch and appends an 11th stop stitch at the same point.
    if (nEndCode >= FunctionCode::NORMAL && CFunctionCode::AddedStitch(nEndCode, stitches[nLast], added))
    {
        stitches.push_back(added);
        m_nAddedByEnd = nEndCode;
    }
    if (nStartCode >= FunctionCode::NORMAL && CFunctionCode::AddedStitch(nStartCode, stitches.front(), added))
    {
        stitches.insert(stitches.begin() + 1, added);
        m_nAddedByStart = nStartCode;
    }
}

void CDesignObject::TakeNewStitches(bool bAsStored)
{
    // A stored object's stitches already hold what its codes add, so the bookkeeping is set as if
    // ApplyCodes had run. Freshly generated stitches hold nothing.
    m_nAddedByStart = bAsStored ? nStartCode : FunctionCode::NONE;
    m_nAddedByEnd = bAsStored ? nEndCode : FunctionCode::NONE;
    m_endPlace = END_NONE;
    if (!bAsStored || nEndCode < FunctionCode::NORMAL)
        return;
    STITCH_PT added;
    // Skips the end code's added stitch, if the code adds one, then looks for a closing stitch
    // followed by its carrier. Example: with ..., closer, carrier, added stop, nAdded is 1 and the
    // pair checked is stitches[n-3] and stitches[n-2].
    const size_t nAdded = !stitches.empty() && CFunctionCode::AddedStitch(nEndCode, stitches.back(), added) ? 1 : 0;
    const size_t nCount = stitches.size();
    const bool bCarrier = nCount >= nAdded + 2 && IsCarrier(stitches[nCount - nAdded - 2], stitches[nCount - nAdded - 1]);
    m_endPlace = bCarrier ? END_ON_CARRIER : END_OVER_LAST;
}

bool CDesignObject::ClosesPart(const STITCH_PT& stitch)
{
    const int nBig = get_pos_big(stitch);
    return nBig == StitchFlags::BIG_SEQUIN_OFF || nBig == StitchFlags::BIG_RHINESTONE_OFF;
}

bool CDesignObject::IsCarrier(const STITCH_PT& closer, const STITCH_PT& stitch)
{
    // Position must match exactly, as it does for the copy ApplyCodes makes, so a carrier moved by
    // hand is kept.
    return ClosesPart(closer) && stitch.x == closer.x && stitch.y == closer.y;
}

bool CDesignObject::RemoveAddedStitches()
{
    // A stitch is taken out only where the code put it and as the code made it: hand edits may have moved it.
    const size_t nCount = stitches.size();
    // Order matters: the end's added stitch is last and goes first, then the start's at index 1.
    // The carrier becomes the last stitch only once the end's added stitch is gone. Comparisons
    // use exact positions and flags.
    if (m_nAddedByEnd >= FunctionCode::NORMAL && nCount >= 2 &&
        CFunctionCode::IsAddedStitch(m_nAddedByEnd, stitches[nCount - 2], stitches[nCount - 1]))
        stitches.pop_back();
    if (m_nAddedByStart >= FunctionCode::NORMAL && stitches.size() >= 2 &&
        CFunctionCode::IsAddedStitch(m_nAddedByStart, stitches[0], stitches[1]))
        stitches.erase(stitches.begin() + 1);
    if (m_endPlace == END_ON_CARRIER && stitches.size() >= 2 &&
        IsCarrier(stitches[stitches.size() - 2], stitches.back()))
        stitches.pop_back();
    // After END_OVER_LAST the last stitch's own flags were overwritten, so ApplyCodes must not
    // take it for a closing stitch.
    const bool bLastOwnCodes = m_endPlace != END_OVER_LAST;
    m_nAddedByStart = m_nAddedByEnd = FunctionCode::NONE;
    m_endPlace = END_NONE;
    return bLastOwnCodes;
}

bool CDesignObject::IsUsable(double x, double y)
{
    // Example: x = 100000 passes, while 100000.5, NaN or infinity fails.
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= COORDINATE_LIMIT && std::fabs(y) <= COORDINATE_LIMIT;
}

bool CDesignObject::HasUsableCoordinates() const
{
    for (const std::vector<su_dPOINT>& contour : contours)
        for (const su_dPOINT& point : contour)
            if (!IsUsable(point.x, point.y))
                return false;
    for (const STITCH_PT& stitch : stitches)
        if (!IsUsable(stitch.x, stitch.y))
            return false;
    for (const su_dPOINT& point : letters.path)
        if (!IsUsable(point.x, point.y))
            return false;
    // The matrix entries, scale and skew terms included, are held to the same limit as
    // coordinates.
    for (double dValue : letters.matrix)
        if (!std::isfinite(dValue) || std::fabs(dValue) > COORDINATE_LIMIT)
            return false;
    return true;
}

bool CDesignObject::IsKnownType(int nType)
{
    switch (nType)
    {
    case TYPE_MANUAL: case TYPE_RUN_LINE: case TYPE_CENTRE_SATIN: case TYPE_SATIN_RAILS: case TYPE_SATIN_ALTERNATE:
    case TYPE_FILL: case TYPE_FILL_INNER: case TYPE_STAR: case TYPE_BRANCH: case TYPE_TEXT: case TYPE_POLYLINE:
    case TYPE_RECTANGLE: case TYPE_ELLIPSE: case TYPE_APPLIQUE: return true;
    default: return false;
    }
}

bool CDesignObject::IsRegion() const
{
    switch (m_nType)
    {
    case TYPE_FILL:
    case TYPE_FILL_INNER:
    case TYPE_TEXT:
    case TYPE_STAR:
    case TYPE_RECTANGLE:
    case TYPE_ELLIPSE:
    case TYPE_APPLIQUE: return true;
    case TYPE_RUN_LINE:
    case TYPE_POLYLINE: return bClosed;
    default: return false;
    }
}

// While bAny is false, the first point overwrites all four values, so callers may pass them
// uninitialised. bAny carries across calls, one per object.
void CDesignObject::Widen(double& dLeft, double& dTop, double& dRight, double& dBottom, bool& bAny) const
{
    auto widen = [&](double x, double y) {
        dLeft = bAny ? std::min(dLeft, x) : x;
        dRight = bAny ? std::max(dRight, x) : x;
        dTop = bAny ? std::min(dTop, y) : y;
        dBottom = bAny ? std::max(dBottom, y) : y;
        bAny = true;
    };
    for (const std::vector<su_dPOINT>& contour : contours)
        for (const su_dPOINT& point : contour)
            widen(point.x, point.y);
    // Stitches widen the box as well as outline points, so stitches lying outside the outline
    // still count.
    for (const STITCH_PT& stitch : stitches)
        widen(stitch.x, stitch.y);
}
