/*
 * Records messages per window through two thread hooks that all live recorders share. Registering
 * the first recorder installs both hooks, and unregistering the last one removes them. The
 * call-window-procedure hook notes sent messages. The get-message hook notes posted messages as
 * they leave the queue and remembers the last one taken. Recorders without a window depend on Add
 * from their own window procedure, which uses that remembered message to tell posted from sent.
 * Matches walks the expected table and the recording in step and, where they part, prints the rest
 * of both in two columns.
 */
#include "CMessageRecorder.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace
{
std::vector<CMessageRecorder*> s_active;
HHOOK s_hCallWndProc = NULL;
HHOOK s_hGetMessage = NULL;
// The message the thread last took from its queue, until a window procedure gets it.
MSG s_taken = {};
// Set by GetMsgProc, and cleared by Add once Add has claimed the message as posted.
bool s_bTaken = false;

bool IsTaken(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return s_bTaken && s_taken.hwnd == hWnd && s_taken.message == message && s_taken.wParam == wParam &&
           s_taken.lParam == lParam;
}

std::string Hex(ULONG_PTR nValue)
{
    char sz[32];
    // Formats in lowercase hex: 255 gives "0xff".
    std::snprintf(sz, sizeof(sz), "0x%llx", static_cast<unsigned long long>(nValue));
    return sz;
}

std::string Describe(const ExpectedMessage& entry)
{
    // Posted wins when both flags are set, and neither flag gives no prefix.
    std::string strText = (entry.flags & Msg::Posted) ? "posted " : (entry.flags & Msg::Sent) ? "sent " : "";
    strText += MessageName(entry.message);
    if (entry.flags & Msg::WParam)
        strText += " w=" + Hex(entry.wParam);
    if (entry.flags & Msg::LParam)
        strText += " l=" + Hex(static_cast<ULONG_PTR>(entry.lParam));
    if (entry.flags & Msg::Optional)
        strText += " (optional)";
    return strText;
}

std::string Describe(const RecordedMessage& message)
{
    return std::string(message.bPosted ? "posted " : "sent ") + MessageName(message.message) + " w=" +
           Hex(message.wParam) + " l=" + Hex(static_cast<ULONG_PTR>(message.lParam));
}

// Why the recorded message is not the expected one; empty when it is.
std::string Difference(const ExpectedMessage& expected, const RecordedMessage& recorded)
{
    // The checks run in this order and only the first mismatch is reported, so a wrong message
    // hides a wrong wParam.
    if (expected.message != recorded.message)
        return "another message";
    if ((expected.flags & Msg::Sent) && recorded.bPosted)
        return "posted, not sent";
    if ((expected.flags & Msg::Posted) && !recorded.bPosted)
        return "sent, not posted";
    if ((expected.flags & Msg::WParam) && expected.wParam != recorded.wParam)
        return "another wParam";
    if ((expected.flags & Msg::LParam) && expected.lParam != recorded.lParam)
        return "another lParam";
    return std::string();
}

void AddRow(std::ostringstream& out, const std::string& strMark, const std::string& strExpected,
            const std::string& strRecorded)
{
    // Pads the expected column to 44 characters: a 10-character entry gets 34 spaces, and one of
    // 44 or more gets a single space.
    out << strMark << " " << strExpected << std::string(strExpected.size() < 44 ? 44 - strExpected.size() : 1, ' ')
        << strRecorded << "\n";
}
}  // namespace

CMessageRecorder::CMessageRecorder(HWND hWnd, std::initializer_list<UINT> only) : m_hWnd(hWnd), m_only(only)
{
    Register(this);
}

CMessageRecorder::CMessageRecorder() : m_hWnd(NULL)
{
    Register(this);
}

CMessageRecorder::~CMessageRecorder()
{
    Unregister(this);
}

void CMessageRecorder::Register(CMessageRecorder* pRecorder)
{
    s_active.push_back(pRecorder);
    if (s_active.size() > 1)
        return;
    // Dropping any leftover taken message keeps Add from calling a new message posted just because
    // it equals one from an earlier recording.
    s_bTaken = false;
    s_hCallWndProc = ::SetWindowsHookExW(WH_CALLWNDPROC, &CMessageRecorder::CallWndProc, NULL, ::GetCurrentThreadId());
    s_hGetMessage = ::SetWindowsHookExW(WH_GETMESSAGE, &CMessageRecorder::GetMsgProc, NULL, ::GetCurrentThreadId());
}

void CMessageRecorder::Unregister(CMessageRecorder* pRecorder)
{
    s_active.erase(std::remove(s_active.begin(), s_active.end(), pRecorder), s_active.end());
    if (!s_active.empty())
        return;
    ::UnhookWindowsHookEx(s_hCallWndProc);
    ::UnhookWindowsHookEx(s_hGetMessage);
    s_hCallWndProc = s_hGetMessage = NULL;
}

LRESULT CALLBACK CMessageRecorder::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A posted message on its way from the queue to the procedure is recorded already.
    if (nCode == HC_ACTION && !IsTaken(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam))
    {
        for (CMessageRecorder* pRecorder : s_active)
        {
            // Only recorders bound to a window take records from the hooks; those with a NULL
            // window are fed through Add alone.
            if (pRecorder->m_hWnd != NULL && pRecorder->m_hWnd == pMsg->hwnd && pRecorder->Wants(pMsg->message))
                pRecorder->m_recorded.push_back({pMsg->hwnd, pMsg->message, false, pMsg->wParam, pMsg->lParam});
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK CMessageRecorder::GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    // Only a removal counts: a peek that leaves the message queued has not been delivered yet.
    if (nCode == HC_ACTION && wParam == PM_REMOVE)
    {
        s_taken = *pMsg;
        s_bTaken = true;
        for (CMessageRecorder* pRecorder : s_active)
        {
            if (pRecorder->m_hWnd != NULL && pRecorder->m_hWnd == pMsg->hwnd && pRecorder->Wants(pMsg->message))
                pRecorder->m_recorded.push_back({pMsg->hwnd, pMsg->message, true, pMsg->wParam, pMsg->lParam});
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

bool CMessageRecorder::Wants(UINT message) const
{
    return m_only.empty() || std::find(m_only.begin(), m_only.end(), message) != m_only.end();
}

void CMessageRecorder::Add(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A posted match is used up, so a later identical message sent directly is noted as sent. For
    // example, WM_TIMER taken from the queue and then passed to Add with the same hwnd, wParam and
    // lParam is noted as posted, but a second such Add is noted as sent.
    const bool bPosted = IsTaken(hWnd, message, wParam, lParam);
    if (bPosted)
        s_bTaken = false;
    m_recorded.push_back({hWnd, message, bPosted, wParam, lParam});
}

int CMessageRecorder::Count(UINT message) const
{
    return static_cast<int>(std::count_if(m_recorded.begin(), m_recorded.end(),
                                          [message](const RecordedMessage& m) { return m.message == message; }));
}

std::vector<WPARAM> CMessageRecorder::WParams(UINT message) const
{
    std::vector<WPARAM> wParams;
    for (const RecordedMessage& recorded : m_recorded)
    {
        if (recorded.message == message)
            wParams.push_back(recorded.wParam);
    }
    return wParams;
}

::testing::AssertionResult CMessageRecorder::Matches(const MessageSequence& expected) const
{
    std::ostringstream rows;
    std::string strFailure;
    size_t nExpected = 0, nRecorded = 0;
    while (strFailure.empty() && nExpected < expected.size())
    {
        const ExpectedMessage& entry = expected[nExpected];
        // Past the recording's end the reason is not empty, so the indexing below happens only
        // while a recorded message remains.
        const std::string strWhy =
            nRecorded < m_recorded.size() ? Difference(entry, m_recorded[nRecorded]) : "nothing more recorded";
        if (strWhy.empty())
        {
            AddRow(rows, " ", Describe(entry), Describe(m_recorded[nRecorded++]));
            ++nExpected;
        }
        else if (entry.flags & Msg::Optional)
        {
            // An optional entry that does not fit consumes only itself. For example, expecting A,
            // optional B and C against a recording of A and C succeeds, with B shown against "-".
            AddRow(rows, " ", Describe(entry), "-");
            ++nExpected;
        }
        else
            strFailure = "entry " + std::to_string(nExpected + 1) + ": " + strWhy;
    }
    // Every recorded message must be used by some entry.
    if (strFailure.empty() && nRecorded < m_recorded.size())
        strFailure = "more recorded than expected";
    if (strFailure.empty())
        return ::testing::AssertionSuccess();
    // From the point of parting, the rest of both lists side by side.
    for (bool bFirst = true; nExpected < expected.size() || nRecorded < m_recorded.size(); bFirst = false)
    {
        // The first row of the tail, where the two lists part, is marked with ">".
        AddRow(rows, bFirst ? ">" : " ", nExpected < expected.size() ? Describe(expected[nExpected++]) : "-",
               nRecorded < m_recorded.size() ? Describe(m_recorded[nRecorded++]) : "-");
    }
    std::string strHeader = "expected";
    // The header gets the same 44-character column. After the two-space indent below, it lines up
    // with each row's mark and space.
    strHeader += std::string(44 - strHeader.size(), ' ') + "recorded\n";
    return ::testing::AssertionFailure() << "message sequence differs, " << strFailure << "\n  " << strHeader
                                         << rows.str();
}
