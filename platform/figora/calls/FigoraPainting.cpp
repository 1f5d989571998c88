#include "Figora.h"

#include "CDesignPainter.h"
#include "CSelectionTool.h"
#include "CStitchEditTool.h"
#include "EngineCall.h"
#include "EngineMessages.h"
#include "ClassLib.h"

#include <cmath>

namespace
{
enum TrueViewQuery
{
    EITHER_VIEW = -1,
    VIEW_1 = 0,
    VIEW_2 = 1
};

HWND ViewWindow(const MYCDC& context)
{
    HWND hWnd = context.pWnd != nullptr ? context.pWnd->GetSafeHwnd() : nullptr;
    return hWnd != nullptr && ::IsWindow(hWnd) ? hWnd : nullptr;
}

// Whatever a painting of the view's window covers, the cross-hair and the drag feedback are drawn again over it;
// they never go into a picture or onto paper.
template <class TPaint>
void Painted(MYCDC* pContext, TPaint paint)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        CDesignPainter painter(*pContext, *pEngine, pEngine->Overlays());
        paint(painter);
    }
    catch (...)
    {
    }
    const HWND hView = ViewWindow(*pContext);
    if (hView != nullptr && pContext->pDC != nullptr && ::WindowFromDC(pContext->pDC->GetSafeHdc()) == hView)
        pEngine->input.RestoreFeedback(*pContext);
}

// The selection's rectangle on the client with room for its handles; empty without a selection.
RECT SelectionArea(const MYCDC& context, const CFigoraEngine& engine)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (object->bSelected)
            object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    if (!bAny)
        return RECT{};
    const int nRoom = CSelectionTool::HANDLE_HALF + 2;
    auto device = [&](double dValue, double dOrigin) {
        return static_cast<LONG>(std::lround((dValue - dOrigin) * context.dZoom));
    };
    return RECT{context.rcClient.left + device(dLeft, context.ptOrigin.x) - nRoom,
                context.rcClient.top + device(dTop, context.ptOrigin.y) - nRoom,
                context.rcClient.left + device(dRight, context.ptOrigin.x) + nRoom + 1,
                context.rcClient.top + device(dBottom, context.ptOrigin.y) + nRoom + 1};
}
}  // namespace

void DrawObjs(MYCDC* pContext)
{
    Painted(pContext, [](CDesignPainter& painter) { painter.Paint(); });
}

void Invalidate_Draw(MYCDC* pContext)
{
    if (pContext == nullptr)
        return;
    if (ViewWindow(*pContext) != nullptr)
        RepaintDesign(*pContext);
    else
        DrawObjs(pContext);
}

void InvalidatePart_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || ViewWindow(*pContext) == nullptr)
    {
        Invalidate_Draw(pContext);
        return;
    }
    const RECT area = SelectionArea(*pContext, *pEngine);
    RepaintDesign(*pContext, ::IsRectEmpty(&area) ? nullptr : &area);
}

void InitBackGroundColor(MYCDC* pContext)
{
    Painted(pContext, [](CDesignPainter& painter) { painter.PaintBackground(); });
}

void DrawRunStitch(MYCDC* pContext)
{
    // With a view window its paint handler shows the run: a device context lent for this call alone may be
    // gone by the time anything painted into it would be seen.
    if (pContext != nullptr && ViewWindow(*pContext) != nullptr)
    {
        EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
            CStitchEditTool::ShowRunToCurrent(context, engine);
        });
        return;
    }
    Painted(pContext, [](CDesignPainter& painter) { painter.PaintRunToCurrent(); });
}

void DrawEditPreSelected_Draw(MYCDC* pContext)
{
    if (CFigoraEngine::Of(pContext) != nullptr)
        Invalidate_Draw(pContext);
}

bool GetTrueViewSwitch_Draw(MYCDC* pContext, int nView)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || !pEngine->bTrueView)
        return false;
    switch (nView)
    {
    case EITHER_VIEW: return true;
    case VIEW_1: return pContext->bTrueView1 != 0;
    case VIEW_2: return pContext->bTrueView1 == 0;
    default: return false;
    }
}

void TrueViewSwitch_Draw(MYCDC* pContext, bool bOn)
{
    if (CFigoraEngine* pEngine = CFigoraEngine::Of(pContext))
        pEngine->bTrueView = bOn;
}
