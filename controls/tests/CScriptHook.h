#pragma once
// A modal hook whose idle work each test sets: it drives the dialog that is up and records a left-open one.
#include "ClassLib.h"

#include <functional>

class CScriptHook : public CModalHook
{
public:
    std::function<void(const AFX_MODAL_INFO&)> m_onIdle;
    int m_nIdleCalls = 0;
    bool m_bTimedOut = false;

    void OnModalIdle(const AFX_MODAL_INFO& info) override;
    void OnModalTimeout(const AFX_MODAL_INFO& info) override;
    DWORD GetTimeLimit() const override { return 15000; }

    // Lets windows paint and reach the screen, and lets delayed work of system dialogs run.
    static void PumpMessages(DWORD dwMilliseconds);
};
