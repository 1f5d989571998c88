#pragma once
// The modal hook of the window tests: each modal window that comes up is handed to the next queued
// step; one nobody expected, or one left open past the limit, fails the running test.
#include "ClassLib.h"
#include <deque>
#include <functional>

class CModalScript : public CModalHook
{
public:
    using Step = std::function<void(const AFX_MODAL_INFO&)>;

    // The next modal window is driven by step.
    void Expect(Step step);
    // Number of modal windows still expected.
    size_t Pending() const { return m_steps.size(); }

    void OnModalIdle(const AFX_MODAL_INFO& info) override;
    void OnModalTimeout(const AFX_MODAL_INFO& info) override;
    DWORD GetTimeLimit() const override { return m_dwTimeLimit; }

    DWORD m_dwTimeLimit = 15000;
    bool m_bTimeoutExpected = false;
    int m_nTimeouts = 0;

private:
    std::deque<Step> m_steps;
};

CModalScript& TheModalScript();
