/*
 * Forwards the window's mouse and keyboard events to the input handler of the design's engine,
 * each call going through EngineCall with a lambda. The right button and keys act on their press,
 * so their release handlers do nothing. Mouse move and cursor type hand back the number the
 * handler gives, and are passed -1 and 0 alongside the lambda.
 */
#include "Figora.h"

#include "EngineCall.h"

void OnLButtonDown_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnButtonDown(context, engine); });
}

void OnLButtonUp_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnButtonUp(context, engine); });
}

void CancelDrag_Draw(MYCDC* pContext)
{
    // Ends a drag without a button release; the handler needs only the context.
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.CancelDrag(context); });
}

void OnLButtonDblClk_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnDoubleClick(context, engine); });
}

void OnRButtonDown_Draw(MYCDC* pContext)
{
    EngineCall(pContext,
               [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnRightButtonDown(context, engine); });
}

void OnRButtonUp_Draw(MYCDC* /*pContext*/)
{
    // The right button acts on its press; its release has nothing left to do.
}

void OnKeyDown_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnKeyDown(context, engine); });
}

void OnKeyUp_Draw(MYCDC* /*pContext*/)
{
    // Keys act on their press; modifier keys are read when a click needs them.
}

// Character input needs only the context, not the engine.
void OnChar_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.OnChar(context); });
}

int OnMouseMove_Draw(MYCDC* pContext)
{
    // The handler's number goes back to the window, for example to decide whether to redraw.
    return EngineCall(pContext, -1,
                      [](MYCDC& context, CFigoraEngine& engine) { return engine.input.OnMouseMove(context, engine); });
}

int GetCursorType_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, 0,
                      [](MYCDC& context, CFigoraEngine& engine) { return engine.input.CursorType(context, engine); });
}
