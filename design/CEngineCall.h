#pragma once
// One engine call of a view: a device context of the view in the context's pDC for as long as the object
// lives, and the client rectangle and event points in logical units where the call needs them. The engine
// sends messages from inside its calls whose handlers open brackets of their own, so each bracket puts
// back the device context, rectangle and points it found; the outermost one leaves pDC null.
// The windows on one design share its context: a bracket puts its window's zoom and origin into it and takes
// them back as the call leaves them. Between calls the context rests with those of the window it serves (pWnd).
#include "CViewPlace.h"
#include "ClassLib.h"
#include "su_dPOINT.h"

class CTessaloomView;
struct MYCDC;

class CEngineCall
{
public:
    // A device context of the view's own.
    CEngineCall(CTessaloomView* pView, MYCDC* pContext);
    // A device context the caller owns (the paint context); it is not released here.
    CEngineCall(CTessaloomView* pView, MYCDC* pContext, CDC* pDC);
    ~CEngineCall();
    CEngineCall(const CEngineCall&) = delete;
    CEngineCall& operator=(const CEngineCall&) = delete;

    // The view's mapping mode on the context, and its client rectangle into rcClient.
    void Prepare();
    // A client point through the mapping mode and the zoom into ptCursor (or ptMouse). Prepare first.
    void SetCursor(CPoint device);
    void SetMouse(CPoint device);
    // The screen cursor's position over the view, in client pixels.
    CPoint ClientCursor() const;
    su_dPOINT ToLogic(CPoint device) const;

    CDC* GetDC() const { return m_pDC; }

private:
    void Enter(CDC* pDC);
    // The bracket on the same context that this one runs inside; null for the outermost.
    const CEngineCall* Enclosing() const;

    CTessaloomView* m_pView;
    MYCDC* m_pContext;
    CDC* m_pDC = nullptr;
    bool m_bOwnDC;
    bool m_bNested = false;
    CDC* m_pFoundDC = nullptr;
    RECT m_rcFound = {};
    su_dPOINT m_ptFoundCursor;
    su_dPOINT m_ptFoundMouse;
    const CEngineCall* m_pOuter = nullptr;  // the bracket, on any context, this one runs inside
    bool m_bPutPlace = false;               // this bracket put its window's place into the context
    CViewPlace m_placeFound;
};
