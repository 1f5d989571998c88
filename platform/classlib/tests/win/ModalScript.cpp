/*
 * Hands each modal window, once it goes idle, to the oldest step that Expect queued. A window with
 * no step waiting fails the test and is sent IDCANCEL. Timeouts are counted.
 */
#include "ModalScript.h"
#include <gtest/gtest.h>

void CModalScript::Expect(Step step)
{
    m_steps.push_back(std::move(step));
}

void CModalScript::OnModalIdle(const AFX_MODAL_INFO& info)
{
    if (m_steps.empty())
    {
        ADD_FAILURE() << "a modal window came up that the test did not expect";
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // The step is popped before it runs, so a nested modal window opened by this step meets the
    // next step.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(info);
}

void CModalScript::OnModalTimeout(const AFX_MODAL_INFO&)
{
    m_nTimeouts++;
    if (!m_bTimeoutExpected)
        ADD_FAILURE() << "a modal window stayed open past the time limit";
}
