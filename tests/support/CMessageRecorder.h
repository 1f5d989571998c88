#pragma once
// Message sequences in the manner of the Wine conformance tests: a recorder notes what a window received, sent
// or posted, and compares it with a table of expected messages; where they part it prints both side by side.
//
//   CMessageRecorder frame(hFrame, {WM_FUNCCODE_BUTTON});
//   ...
//   EXPECT_TRUE(frame.Matches({{WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam, 0},
//                              {WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam, 1}}));
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// How an expected message arrives and what of it is compared.
namespace Msg
{
enum : unsigned
{
    Sent = 0x01,      // to the window procedure directly (SendMessage, or the system)
    Posted = 0x02,    // through the thread's queue
    WParam = 0x04,    // wParam must be equal
    LParam = 0x08,    // lParam must be equal
    Optional = 0x10,  // may be missing
};
}  // namespace Msg

struct ExpectedMessage
{
    UINT message;
    unsigned flags;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
using MessageSequence = std::vector<ExpectedMessage>;

struct RecordedMessage
{
    HWND hWnd;
    UINT message;
    bool bPosted;
    WPARAM wParam;
    LPARAM lParam;
};

class CMessageRecorder
{
public:
    // Records what hWnd receives while the recorder lives: sent messages as its procedure is called, posted ones
    // as they leave the queue. With 'only', just those messages.
    explicit CMessageRecorder(HWND hWnd, std::initializer_list<UINT> only = {});
    // A recorder that a test's own window procedure feeds through Add (its window need not exist yet).
    CMessageRecorder();
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    // Notes a message the window procedure got: posted when it is the message the thread last took from its
    // queue, else sent.
    void Add(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Clear() { m_recorded.clear(); }
    const std::vector<RecordedMessage>& Recorded() const { return m_recorded; }
    int Count(UINT message) const;
    // The wParams of this message, in the order received.
    std::vector<WPARAM> WParams(UINT message) const;

    // The recording against the table, in order; an optional entry that does not fit is skipped. Every recorded
    // message must be accounted for.
    ::testing::AssertionResult Matches(const MessageSequence& expected) const;

private:
    bool Wants(UINT message) const;
    static void Register(CMessageRecorder* pRecorder);
    static void Unregister(CMessageRecorder* pRecorder);
    static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;  // NULL: fed through Add
    std::vector<UINT> m_only;
    std::vector<RecordedMessage> m_recorded;
};

// "WM_CREATE", "WM_USER+0x12", "WM_APP+0x5" or "0x0093".
std::string MessageName(UINT message);
