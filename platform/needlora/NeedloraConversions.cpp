/*
 * Converts points and rectangles between floating and integer forms, between device and logical
 * coordinates, and between logical units and millimetres. It also resets records to their
 * constructed values. Every integer result goes through DoubleToLong. Scaling uses only the
 * context's zoom, and a null context or an unusable zoom counts as 1.
 */
#include "Needlora.h"

#include "Basora.h"
#include "GeometryHelpers.h"
#include "StitchFlags.h"

#include <cmath>

namespace
{
// Tenths of a millimetre per logical unit: 254 units per inch.
const double UNITS_PER_MILLIMETRE = 10.0;

// The context's zoom; a missing or broken one counts as 1:1 so that no conversion divides by zero.
double Zoom(const MYCDC* pContext)
{
    const double dZoom = pContext != nullptr ? pContext->dZoom : 1.0;
    // NaN, infinite, zero and negative zooms all become 1.0; a zoom of 0 would otherwise make
    // device.x / 0 infinite.
    return std::isfinite(dZoom) && dZoom > 0 ? dZoom : 1.0;
}
}  // namespace

void PointToPoint(const su_dPOINT& src, POINT& dst)
{
    dst.x = DoubleToLong(src.x);
    dst.y = DoubleToLong(src.y);
}

void PointToPoint(const STITCH_PT& src, POINT& dst)
{
    dst.x = DoubleToLong(src.x);
    dst.y = DoubleToLong(src.y);
}

void PointToPoint(const STITCH_PT& src, CPoint& dst)
{
    // CPoint derives from POINT, so the cast lets the POINT overload fill it.
    PointToPoint(src, static_cast<POINT&>(dst));
}

void PointToPoint(const su_dPOINT& src, su_dPOINT& dst)
{
    dst = src;
}

void PointToPoint(const STITCH_PT& src, STITCH_PT& dst)
{
    dst = src;
}

void PointToPoint(const POINT& src, POINT& dst)
{
    dst = src;
}

void PointToPoint(const STITCH_PT& src, su_dPOINT& dst)
{
    dst.x = src.x;
    dst.y = src.y;
}

void RectToRect(const su_dRECT& src, su_dRECT& dst)
{
    dst = src;
}

void RectToRect(const CRect& src, CRect& dst)
{
    dst = src;
}

void RectToRect(const su_dRECT& src, CRect& dst)
{
    // Each corner is converted on its own, with no reordering: an inverted rectangle stays
    // inverted.
    dst.SetRect(DoubleToLong(src.ptLow.x), DoubleToLong(src.ptLow.y), DoubleToLong(src.ptHigh.x), DoubleToLong(src.ptHigh.y));
}

void OffSetData(su_dPOINT& point)
{
    point = su_dPOINT();
}

void OffSetData(STITCH_PT& stitch)
{
    stitch = STITCH_PT();
    // Default construction alone does not give the no-code state, so the big and small codes are
    // set to their NONE values.
    set_pos_big(stitch, StitchFlags::BIG_NONE);
    set_pos_small(stitch, StitchFlags::SMALL_NONE);
}

void OffSetData(GROUP_INFO& group)
{
    group = GROUP_INFO();
}

void OffSetData(su_dRECT& rect)
{
    rect = su_dRECT();
}

void DeviceToLogic(MYCDC* pContext, const POINT& device, su_dPOINT& logic)
{
    const double dZoom = Zoom(pContext);
    // No scroll offset is applied: at zoom 2, device (100, 50) becomes logic (50, 25).
    logic.x = device.x / dZoom;
    logic.y = device.y / dZoom;
}

void DeviceToLogic(MYCDC* pContext, const CRect& device, su_dRECT& logic)
{
    DeviceToLogic(pContext, device.TopLeft(), logic.ptLow);
    DeviceToLogic(pContext, device.BottomRight(), logic.ptHigh);
    CenterDRect(logic);
}

void LogicToDevice(MYCDC* pContext, const su_dPOINT& logic, POINT& device)
{
    const double dZoom = Zoom(pContext);
    // At zoom 1.5, a logical x of 3.0 gives 4.5, which DoubleToLong turns into an integer.
    device.x = DoubleToLong(logic.x * dZoom);
    device.y = DoubleToLong(logic.y * dZoom);
}

void LogicToDevice(MYCDC* pContext, const POINT& logic, POINT& device)
{
    const double dZoom = Zoom(pContext);
    device.x = DoubleToLong(logic.x * dZoom);
    device.y = DoubleToLong(logic.y * dZoom);
}

void LogicToUser(MYCDC* pContext, su_dPOINT& in, su_dPOINT& out)
{
    // A null context puts the zero point at the origin, so out equals in.
    const double dZeroX = pContext != nullptr ? pContext->ptDesignZero.x : 0.0;
    const double dZeroY = pContext != nullptr ? pContext->ptDesignZero.y : 0.0;
    // Each output field is written only from its own input field, so in and out may be the same
    // object.
    out.byFlag = in.byFlag;
    out.byKind = in.byKind;
    out.x = in.x - dZeroX;
    out.y = in.y - dZeroY;
}

double LogicValueToUser(double dLogic)
{
    // For example, 25 logical units give 2.5 mm, and 2.5 mm gives 25 units.
    return dLogic / UNITS_PER_MILLIMETRE;
}

double UserValueToLogic(double dMillimetres)
{
    return dMillimetres * UNITS_PER_MILLIMETRE;
}
