#include "CEngineCall.h"

#include "CTessaloomView.h"
#include "MYCDC.h"
#include "Needlora.h"

namespace
{
const CEngineCall* g_pInnermostCall = nullptr;
}

CEngineCall::CEngineCall(CTessaloomView* pView, MYCDC* pContext) : m_pView(pView), m_pContext(pContext), m_bOwnDC(true)
{
    Enter(pView->GetDC());
}

CEngineCall::CEngineCall(CTessaloomView* pView, MYCDC* pContext, CDC* pDC)
    : m_pView(pView), m_pContext(pContext), m_bOwnDC(false)
{
    Enter(pDC);
}

void CEngineCall::Enter(CDC* pDC)
{
    m_pDC = pDC;
    m_pFoundDC = m_pContext->pDC;
    m_bNested = m_pFoundDC != nullptr;
    m_rcFound = m_pContext->rcClient;
    m_ptFoundCursor = m_pContext->ptCursor;
    m_ptFoundMouse = m_pContext->ptMouse;
    m_pContext->pDC = pDC;
    m_pOuter = g_pInnermostCall;
    g_pInnermostCall = this;
    // A bracket inside one of the same window works on the zoom and origin as that one has them so far.
    const CEngineCall* pEnclosing = Enclosing();
    m_bPutPlace = pEnclosing == nullptr || pEnclosing->m_pView != m_pView;
    if (m_bPutPlace)
    {
        m_placeFound.Take(*m_pContext);
        m_pView->m_place.Put(*m_pContext);
    }
}

const CEngineCall* CEngineCall::Enclosing() const
{
    const CEngineCall* pCall = m_pOuter;
    while (pCall != nullptr && pCall->m_pContext != m_pContext)
        pCall = pCall->m_pOuter;
    return pCall;
}

CEngineCall::~CEngineCall()
{
    if (m_bPutPlace)
    {
        m_pView->m_place.Take(*m_pContext);
        // Another window's bracket around this one, or the window the context serves, gets its place back.
        if (Enclosing() != nullptr || m_pContext->pWnd != m_pView)
            m_placeFound.Put(*m_pContext);
    }
    g_pInnermostCall = m_pOuter;
    m_pContext->pDC = m_pFoundDC;
    m_pContext->rcClient = m_rcFound;
    // The outermost call leaves the event's points for the painting that follows; an inner one gives the
    // handler around it back its own.
    if (m_bNested)
    {
        m_pContext->ptCursor = m_ptFoundCursor;
        m_pContext->ptMouse = m_ptFoundMouse;
    }
    if (m_bOwnDC && m_pDC != nullptr)
        m_pView->ReleaseDC(m_pDC);
}

void CEngineCall::Prepare()
{
    if (m_pDC == nullptr)
        return;
    m_pView->OnPrepareDC(m_pDC);
    m_pView->GetClientRect(&m_pContext->rcClient);
}

su_dPOINT CEngineCall::ToLogic(CPoint device) const
{
    if (m_pDC != nullptr)
        m_pDC->DPtoLP(&device);
    su_dPOINT logic;
    DeviceToLogic(m_pContext, device, logic);
    return logic;
}

void CEngineCall::SetCursor(CPoint device)
{
    su_dPOINT logic = ToLogic(device);
    m_pContext->ptCursor.x = logic.x;
    m_pContext->ptCursor.y = logic.y;
}

void CEngineCall::SetMouse(CPoint device)
{
    // Only the coordinates: the flag bytes of ptMouse carry the guide line being dragged.
    su_dPOINT logic = ToLogic(device);
    m_pContext->ptMouse.x = logic.x;
    m_pContext->ptMouse.y = logic.y;
}

CPoint CEngineCall::ClientCursor() const
{
    CPoint point;
    ::GetCursorPos(&point);
    m_pView->ScreenToClient(&point);
    return point;
}
