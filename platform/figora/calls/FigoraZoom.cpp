/*
 * Sets the view's zoom and origin in the context. It either fits the design's bounds into the
 * client area or keeps the centre of the previous view, and it can swap the current zoom and
 * origin with the saved ones. Fitting and keeping the centre clamp the zoom to 0.05..200 and each
 * origin coordinate to 0..DESIGN_AREA.
 */
#include "Figora.h"

#include "CFigoraEngine.h"

#include <algorithm>
#include <utility>

namespace
{
const double MIN_ZOOM = 0.05;
const double MAX_ZOOM = 200.0;
const double AREA = MYCDC::DESIGN_AREA;
const double FIT_MARGIN = 1.1;  // the bounds take at most 1 / 1.1 of the client

double ClientWidth(const MYCDC& context)
{
    return static_cast<double>(context.rcClient.right - context.rcClient.left);
}

double ClientHeight(const MYCDC& context)
{
    return static_cast<double>(context.rcClient.bottom - context.rcClient.top);
}

// Puts the logical point (x, y) at the client centre under the current zoom.
void CentreOn(MYCDC& context, double x, double y)
{
    // The origin is the logical point at the client's top-left, and half the client size divided
    // by the zoom is half the visible logical size. E.g. zoom 2, client 800 wide and centre x 500
    // give origin x 300.
    context.ptOrigin.x = std::min(std::max(x - ClientWidth(context) / 2 / context.dZoom, 0.0), AREA);
    context.ptOrigin.y = std::min(std::max(y - ClientHeight(context) / 2 / context.dZoom, 0.0), AREA);
}

bool Fit(MYCDC& context, const CFigoraEngine& engine)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    if (!engine.Bounds(dLeft, dTop, dRight, dBottom) || ClientWidth(context) <= 0 || ClientHeight(context) <= 0)
        return false;
    // Each side counts as at least 1 logical unit, so a single point or a straight line cannot
    // cause a division by zero.
    const double dWidth = std::max(dRight - dLeft, 1.0), dHeight = std::max(dBottom - dTop, 1.0);
    // The smaller ratio keeps both sides inside. E.g. client 1100x550 and bounds 100x100 give
    // 1100/110 = 10 and 550/110 = 5, so the zoom is 5.
    const double dZoom = std::min(ClientWidth(context) / (dWidth * FIT_MARGIN), ClientHeight(context) / (dHeight * FIT_MARGIN));
    context.dZoom = std::min(std::max(dZoom, MIN_ZOOM), MAX_ZOOM);
    CentreOn(context, (dLeft + dRight) / 2, (dTop + dBottom) / 2);
    return true;
}

// Recentres on the centre of the previous view, or on the design zero point when there are no
// bounds or no saved zoom.
void KeepCentre(MYCDC& context, const CFigoraEngine& engine)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    double x = context.ptDesignZero.x, y = context.ptDesignZero.y;
    if (engine.Bounds(dLeft, dTop, dRight, dBottom) && context.dOldZoom > 0)
    {
        x = context.ptOldOrigin.x + ClientWidth(context) / 2 / context.dOldZoom;
        y = context.ptOldOrigin.y + ClientHeight(context) / 2 / context.dOldZoom;
    }
    context.dZoom = std::min(std::max(context.dZoom, MIN_ZOOM), MAX_ZOOM);
    CentreOn(context, x, y);
}
}  // namespace

bool SetCurZoomPos_Draw(MYCDC* pContext, bool bFit)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    if (bFit)
        return Fit(*pContext, *pEngine);
    KeepCentre(*pContext, *pEngine);
    return true;
}

void SetCurZoomToOld_Draw(MYCDC* pContext)
{
    // Nothing is saved to return to; because the values are swapped, a second call goes back
    // again.
    if (pContext == nullptr || pContext->dOldZoom <= 0)
        return;
    std::swap(pContext->dZoom, pContext->dOldZoom);
    std::swap(pContext->ptOrigin, pContext->ptOldOrigin);
}
