/*
 * Runs each test's callbacks from the modal hook. Idle calls are counted, and each one either
 * presses Enter on a message box or goes to m_onIdle. AnswerModal returns FALSE when no answer is
 * set.
 */
#include "CScriptHook.h"

#include "RealInput.h"

void CScriptHook::OnModalIdle(const AFX_MODAL_INFO& info)
{
    ++m_nIdleCalls;
    if (m_bEnterOnMessageBoxes && info.nKind == afxModalMessageBox)
    {
        QueueKey(VK_RETURN);
        return;
    }
    if (m_onIdle)
        m_onIdle(info);
}

BOOL CScriptHook::AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    return m_answer ? m_answer(info, nResult) : FALSE;
}

void CScriptHook::OnModalTimeout(const AFX_MODAL_INFO&)
{
    m_bTimedOut = true;
}

void CScriptHook::PumpMessages(DWORD dwMilliseconds)
{
    const DWORD dwEnd = ::GetTickCount() + dwMilliseconds;
    // The signed difference keeps the wait correct when the tick count wraps during it.
    while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}
