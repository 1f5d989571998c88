#pragma once
// A modal hook whose work each test sets: it drives the modal window that is up, may answer one without a
// window, and records a window left open.
#include "ClassLib.h"

#include <functional>

class CScriptHook : public CModalHook
{
public:
    std::function<void(const AFX_MODAL_INFO&)> m_onIdle;
    // A message box shown for real (CRecordingApp::m_bShowBoxes) is closed with a real Enter, before m_onIdle.
    bool m_bEnterOnMessageBoxes = false;
    std::function<BOOL(const AFX_MODAL_INFO&, INT_PTR&)> m_answer;
    int m_nIdleCalls = 0;
    bool m_bTimedOut = false;
    DWORD m_dwTimeLimit = 20000;

    void OnModalIdle(const AFX_MODAL_INFO& info) override;
    BOOL AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult) override;
    void OnModalTimeout(const AFX_MODAL_INFO& info) override;
    DWORD GetTimeLimit() const override { return m_dwTimeLimit; }

    // Lets windows paint and reach the screen, and lets delayed work of system dialogs run.
    static void PumpMessages(DWORD dwMilliseconds);
};
