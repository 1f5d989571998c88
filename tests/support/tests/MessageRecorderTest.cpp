// The message-sequence recorder: sent and posted told apart whether hooks or a window procedure record, optional
// entries, and the side-by-side report where the sequences part.
#include "CMessageRecorder.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// All three are at or above WM_APP, so FeedingProc records them and passes over the system
// messages the window gets from its creation on.
const UINT WM_FIRST = WM_APP + 1;
const UINT WM_SECOND = WM_APP + 2;
const UINT WM_IGNORED = WM_APP + 3;

// Set only while a test feeds the recorder through the window procedure; it stays null otherwise.
CMessageRecorder* s_pFed = nullptr;

LRESULT CALLBACK FeedingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (s_pFed != nullptr && message >= WM_APP)
        s_pFed->Add(hWnd, message, wParam, lParam);
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class MessageRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = FeedingProc;
        wc.hInstance = ::GetModuleHandleW(NULL);
        // In later tests the registration fails because the class already exists, and the window
        // is created from the first registration.
        wc.lpszClassName = L"SorvaneRecorderTest";
        ::RegisterClassW(&wc);
        m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL);
        ASSERT_NE(m_hWnd, nullptr);
    }
    void TearDown() override
    {
        // Cleared even when a test failed before resetting it, so no later message reaches a
        // recorder that has gone out of scope.
        s_pFed = nullptr;
        ::DestroyWindow(m_hWnd);
    }
    // A sent, a posted and another sent message, then the queue emptied.
    void SendAndPost()
    {
        ::SendMessageW(m_hWnd, WM_FIRST, 1, 2);
        ::PostMessageW(m_hWnd, WM_SECOND, 3, 4);
        ::SendMessageW(m_hWnd, WM_IGNORED, 0, 0);
        // The posted WM_SECOND is delivered only here, when the queue is emptied.
        Pump();
    }

    HWND m_hWnd = NULL;
};

// The two listed messages in the order the hook-based recorder sees SendAndPost, with WM_IGNORED
// absent because it is not listed.
const MessageSequence kSentThenPosted = {
    {WM_FIRST, Msg::Sent | Msg::WParam | Msg::LParam, 1, 2},
    {WM_SECOND, Msg::Posted | Msg::WParam | Msg::LParam, 3, 4},
};
}  // namespace

TEST_F(MessageRecorderTest, HooksTellSentFromPostedAndKeepToTheListedMessages)
{
    CMessageRecorder recorder(m_hWnd, {WM_FIRST, WM_SECOND});
    SendAndPost();
    EXPECT_TRUE(recorder.Matches(kSentThenPosted));
    EXPECT_EQ(recorder.Count(WM_IGNORED), 0);
    // Changing either entry's kind makes the match fail, so the check covers how a message came,
    // not only its order.
    EXPECT_FALSE(recorder.Matches({{WM_FIRST, Msg::Posted}, {WM_SECOND, Msg::Posted}}));
    EXPECT_FALSE(recorder.Matches({{WM_FIRST, Msg::Sent}, {WM_SECOND, Msg::Sent}}));
}

TEST_F(MessageRecorderTest, AWindowProcedureFeedingTheRecorderGetsTheSameAnswer)
{
    // With no window or list, the recorder holds only what Add hands it.
    CMessageRecorder recorder;
    s_pFed = &recorder;
    SendAndPost();
    s_pFed = nullptr;
    // The posted message reaches the procedure only when the queue is emptied, after the later sent one.
    EXPECT_TRUE(recorder.Matches({kSentThenPosted[0], {WM_IGNORED, Msg::Sent}, kSentThenPosted[1]}));
}

TEST_F(MessageRecorderTest, OptionalEntriesMayBeMissingButNothingRecordedMay)
{
    CMessageRecorder recorder(m_hWnd, {WM_FIRST, WM_SECOND});
    ::SendMessageW(m_hWnd, WM_SECOND, 0, 0);
    // WM_FIRST was never sent, so an optional entry for it matches either before or after
    // WM_SECOND.
    EXPECT_TRUE(recorder.Matches({{WM_FIRST, Msg::Sent | Msg::Optional}, {WM_SECOND, Msg::Sent}}));
    EXPECT_TRUE(recorder.Matches({{WM_SECOND, Msg::Sent}, {WM_FIRST, Msg::Optional}}));
    // An empty expectation fails because a WM_SECOND was recorded, and a required WM_FIRST fails
    // because none was.
    EXPECT_FALSE(recorder.Matches({}));
    EXPECT_FALSE(recorder.Matches({{WM_SECOND, Msg::Sent}, {WM_FIRST, Msg::Sent}}));
    recorder.Clear();
    EXPECT_TRUE(recorder.Matches({}));
}

TEST_F(MessageRecorderTest, AMismatchShowsWhereAndBothListsSideBySide)
{
    CMessageRecorder recorder(m_hWnd, {WM_FIRST, WM_SECOND});
    ::SendMessageW(m_hWnd, WM_FIRST, 1, 0);
    ::SendMessageW(m_hWnd, WM_SECOND, 7, 0);
    ::SendMessageW(m_hWnd, WM_SECOND, 8, 0);
    // Entry 2 wants wParam 8, but the second message recorded carries 7, so the report names entry
    // 2 and lists both WM_SECOND messages with hex wParam and lParam.
    const ::testing::AssertionResult result =
        recorder.Matches({{WM_FIRST, Msg::Sent}, {WM_SECOND, Msg::Sent | Msg::WParam, 8}});
    ASSERT_FALSE(result);
    const std::string strReport = result.message();
    EXPECT_NE(strReport.find("entry 2: another wParam"), std::string::npos) << strReport;
    EXPECT_NE(strReport.find("> sent WM_APP+0x2 w=0x8"), std::string::npos) << strReport;
    EXPECT_NE(strReport.find("sent WM_APP+0x2 w=0x7 l=0x0"), std::string::npos) << strReport;
    EXPECT_NE(strReport.find("sent WM_APP+0x2 w=0x8 l=0x0"), std::string::npos) << strReport;
}

TEST(MessageNames, KnownPrivateAndUnknownMessages)
{
    EXPECT_EQ(MessageName(WM_CREATE), "WM_CREATE");
    // Messages in the private ranges print as a hex offset from their base, so WM_APP + 5 gives
    // "WM_APP+0x5"; an unnamed value such as 0x93 prints as four hex digits.
    EXPECT_EQ(MessageName(WM_USER + 0x12), "WM_USER+0x12");
    EXPECT_EQ(MessageName(WM_APP + 5), "WM_APP+0x5");
    EXPECT_EQ(MessageName(0x93), "0x0093");
}
