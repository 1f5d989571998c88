/*
 * Hands one job record to the converter process and waits for its answer without leaving the
 * window frozen. Run writes the record into the shared block, starts the converter, and then
 * WaitForAnswer alternates between reading the block (HasAnswer) and waiting one period
 * (WaitOnePeriod), which dispatches only paint, timer and sent messages. g_hShareMap is closed on
 * every path out of Run.
 */
#include "CEddHandOff.h"

#include "ClassLib.h"

namespace
{
// Repaints that do not validate would otherwise keep one wake-up busy for ever.
const int MAX_MESSAGES_PER_WAKE = 200;

// The frame takes no input while the converter works, so no command re-enters the document.
class CInputGate
{
public:
    // Disables the main window only if it is enabled now; otherwise the pointer is dropped, so the
    // destructor never enables a window that was disabled by other code.
    CInputGate() : m_pFrame(AfxGetMainWnd())
    {
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr && m_pFrame->IsWindowEnabled())
            m_pFrame->EnableWindow(FALSE);
        else
            m_pFrame = nullptr;
    }
    ~CInputGate()
    {
        // The frame may be destroyed during the wait, so IsWindow is checked before enabling it
        // again.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->EnableWindow(TRUE);
    }
    CInputGate(const CInputGate&) = delete;
    CInputGate& operator=(const CInputGate&) = delete;

private:
    CWnd* m_pFrame;
};
}  // namespace

CEddHandOff::Result CEddHandOff::Run(SHARE_DATA& job, const CString& strConverter)
{
    if (PutShareData(&g_hShareMap, &job) != 0)
    {
        CloseShareMemory(&g_hShareMap);
        return RESULT_NO_BLOCK;
    }
    HANDLE hProcess = StartConverter(strConverter);
    if (hProcess == nullptr)
    {
        CloseShareMemory(&g_hShareMap);
        return RESULT_NO_CONVERTER;
    }
    bool bAnswered = false;
    {
        // The inner scope ends the wait cursor and enables the frame again before the process
        // handle and the block are closed.
        CWaitCursor wait;
        CInputGate gate;
        bAnswered = WaitForAnswer(hProcess, job, m_nPolls, m_dwPeriod);
    }
    ::CloseHandle(hProcess);
    CloseShareMemory(&g_hShareMap);
    return bAnswered ? RESULT_DONE : RESULT_NO_ANSWER;
}

HANDLE CEddHandOff::StartConverter(const CString& strConverter)
{
    // CreateProcessW may write into its command line, so it gets a writable empty buffer rather
    // than a literal; the converter starts with an empty command line.
    wchar_t szCommandLine[1] = {};
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(strConverter, szCommandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    // The thread handle is closed just above; only the process handle is kept, and Run waits on it
    // and closes it.
    return process.hProcess;
}

bool CEddHandOff::HasAnswer(SHARE_DATA& job)
{
    SHARE_DATA answer;
    // A failed read, or any status other than finished, leaves job untouched.
    if (GetShareData(&g_hShareMap, &answer) != 0 || answer.nStatus != SHARE_DATA::STATUS_FINISHED)
        return false;
    job = answer;
    return true;
}

bool CEddHandOff::WaitForAnswer(HANDLE hProcess, SHARE_DATA& job, int nPolls, DWORD dwPeriod)
{
    // With the defaults of 600 polls at 100 ms, the wait lasts about 60 seconds; an nPolls of zero
    // or less returns false without reading the block.
    for (int nLeft = nPolls; nLeft > 0; --nLeft)
    {
        if (HasAnswer(job))
            return true;
        // A converter that has ended gets one last read, because it may have written its answer
        // just before exiting.
        if (WaitOnePeriod(hProcess, dwPeriod))
            return HasAnswer(job);
    }
    return false;
}

bool CEddHandOff::WaitOnePeriod(HANDLE hProcess, DWORD dwPeriod)
{
    const DWORD nHandles = hProcess != nullptr ? 1 : 0;
    const ULONGLONG nEnd = ::GetTickCount64() + dwPeriod;
    for (;;)
    {
        const ULONGLONG nNow = ::GetTickCount64();
        if (nNow >= nEnd)
            return false;
        // The timeout is recomputed on each turn: if messages arrive 30 ms into a 100 ms period,
        // the next wait is 70 ms. The remaining time is below dwPeriod, so the cast to DWORD keeps
        // it whole.
        const DWORD dwResult = ::MsgWaitForMultipleObjects(nHandles, &hProcess, FALSE, static_cast<DWORD>(nEnd - nNow),
                                                           QS_PAINT | QS_TIMER | QS_SENDMESSAGE);
        if (nHandles == 1 && dwResult == WAIT_OBJECT_0)
            return true;
        // The message result comes right after the handles: it is WAIT_OBJECT_0 + 1 with a process
        // handle and WAIT_OBJECT_0 without one.
        if (dwResult == WAIT_OBJECT_0 + nHandles)
            DispatchWaitMessages();
        else if (dwResult != WAIT_TIMEOUT)
            ::Sleep(1);  // a failed wait must not spin
    }
}

// Each message kind is capped at MAX_MESSAGES_PER_WAKE per call. The final PM_NOREMOVE peek
// removes nothing and only lets pending sent messages through.
void CEddHandOff::DispatchWaitMessages()
{
    MSG msg;
    // Peeking also delivers the messages other threads send to our windows.
    for (int i = 0; i < MAX_MESSAGES_PER_WAKE && ::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        ::DispatchMessageW(&msg);
    // Input messages are never removed here, so clicks and keys stay queued until the wait ends.
    for (int i = 0; i < MAX_MESSAGES_PER_WAKE && ::PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE); ++i)
        ::DispatchMessageW(&msg);
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}
