// The update check of Help > 检查更新 against an HTTP server on the loopback address that the test runs: what
// each answer of the server leads to, what the check refuses, and that a running check is not started again.
#include "AppIds.h"
#include "CTessaloomApp.h"
#include "CUpdateCheck.h"
#include "ShellOpen.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const wchar_t SETTINGS[] = L"Settings";
const wchar_t UPDATE_SERVER[] = L"UpdateServer";
const char PAGE_REQUEST[] = "GET /Item/2001.aspx HTTP/1.1";
const char MOVED_PAGE_REQUEST[] = "GET /moved HTTP/1.1";
const char DOWNLOAD_REQUEST[] = "HEAD /Common/ShowDownloadUrl.aspx?urlid=0&id=2001 HTTP/1.1";

struct ShellCall
{
    std::wstring strFile;
    int nShowCmd;
};
std::vector<ShellCall> g_shellCalls;

HINSTANCE RecordShellCall(HWND, LPCWSTR pszFile, LPCWSTR, int nShowCmd)
{
    g_shellCalls.push_back({pszFile, nShowCmd});
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
}

// The application with its message boxes recorded instead of shown.
class CUpdateApp : public CTessaloomApp
{
public:
    CUpdateApp()
    {
        SetRegistryKey(L"Sorvane Update Tests");
        m_strFileVersion = L"5.2.13.0415";
    }
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        m_messages.push_back(lpszPrompt);
        m_types.push_back(nType);
        return IDOK;
    }
    std::vector<std::wstring> m_messages;
    std::vector<UINT> m_types;
};

std::string Utf8(const std::wstring& text)
{
    std::string bytes(static_cast<size_t>(text.size() * 4), '\0');
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &bytes[0],
                                        static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<size_t>(n));
    return bytes;
}

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shellCalls.clear();
        m_pfnShell = SetShellOpen(RecordShellCall);
    }
    void TearDown() override
    {
        SetShellOpen(m_pfnShell);
        m_app.WriteProfileString(SETTINGS, NULL, NULL);
    }

    // Runs the check against a server that answers the product page with the page and the download address
    // with the HEAD answer.
    void CheckAgainst(const std::string& strPage, const std::string& strHeadAnswer)
    {
        m_strPage = strPage;
        m_strHeadAnswer = strHeadAnswer;
        m_server.ClearRequests();
        m_app.WriteProfileString(SETTINGS, UPDATE_SERVER, m_server.Address().c_str());
        m_app.m_messages.clear();
        m_app.CheckForUpdate();
    }
    std::string Answer(const std::string& strRequest) const
    {
        if (m_nAnswerDelayMs > 0)
            ::Sleep(m_nAnswerDelayMs);  // a slow server
        if (strRequest.compare(0, sizeof(MOVED_PAGE_REQUEST) - 1, MOVED_PAGE_REQUEST) == 0)
            return CLoopbackHttpServer::Response(200, "OK", m_strPage);
        if (!m_strPageMovedTo.empty() && strRequest.compare(0, 4, "GET ") == 0)
            return CLoopbackHttpServer::Response(301, "Moved Permanently", "", "Location: " + m_strPageMovedTo + "\r\n");
        if (strRequest.compare(0, sizeof(PAGE_REQUEST) - 1, PAGE_REQUEST) == 0)
            return CLoopbackHttpServer::Response(200, "OK", m_strPage, "Content-Type: text/html; charset=utf-8\r\n");
        if (strRequest.compare(0, sizeof(DOWNLOAD_REQUEST) - 1, DOWNLOAD_REQUEST) == 0)
            return m_strHeadAnswer;
        return CLoopbackHttpServer::Response(404, "Not Found", "");
    }
    std::string Redirect(const std::string& strLocation) const
    {
        return CLoopbackHttpServer::Response(302, "Found", "", "Location: " + strLocation + "\r\n");
    }
    std::string OwnDownload() const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/download";
    }

    CUpdateApp m_app;
    PFN_SHELL_OPEN m_pfnShell = nullptr;
    std::string m_strPage;
    std::string m_strHeadAnswer;
    std::string m_strPageMovedTo;  // every GET but the moved page's is sent there
    DWORD m_nAnswerDelayMs = 0;
    CLoopbackHttpServer m_server{[this](const std::string& strRequest) { return Answer(strRequest); }};
};
}  // namespace

TEST_F(UpdateCheckTest, TheServersAnswersDecideWhatOpens)
{
    const std::string strNewer = Utf8(L"<p>更新时间2013年5月2日</p>");
    const std::string strRefused = Utf8(L"更新服务器给出的下载地址不可信，已拒绝打开。");
    struct Case
    {
        const char* pszName;
        std::string strPage;
        std::string strHeadAnswer;
        bool bHead;
        std::string strOpened;  // empty: nothing opened
        std::string strMessage;
    } cases[] = {
        {"same date", Utf8(L"<html>版本说明 更新时间：2013年4月15日 下载</html>"), Redirect(OwnDownload()), false, "",
         ""},
        {"newer, own download page", strNewer, Redirect(OwnDownload()), true, OwnDownload(), ""},
        {"newer, relative location", strNewer, Redirect("/download"), true, OwnDownload(), ""},
        {"newer, no redirection", strNewer, CLoopbackHttpServer::Response(200, "OK", ""), true,
         "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/Common/ShowDownloadUrl.aspx?urlid=0&id=2001", ""},
        {"another host", strNewer, Redirect("https://other.example/x"), true, "", strRefused},
        {"a program file", strNewer, Redirect("file:///C:/x.exe"), true, "", strRefused},
        {"a user name", strNewer, Redirect("http://me@127.0.0.1:" + std::to_string(m_server.Port()) + "/x"), true,
         "", strRefused},
        {"too long", strNewer, Redirect(OwnDownload() + "?" + std::string(240, 'a')), true, "", strRefused},
        {"no marker", "<html>2013年5月2日</html>", Redirect(OwnDownload()), false, "", ""},
        {"empty body", "", Redirect(OwnDownload()), false, "", ""},
        {"no year digits", Utf8(L"更新时间年5月2日"), Redirect(OwnDownload()), false, "", ""},
        {"three-digit day", Utf8(L"更新时间2013年5月112日"), Redirect(OwnDownload()), false, "", ""},
        {"marker beyond a zero byte", std::string("x\0", 2) + strNewer, Redirect(OwnDownload()), false, "", ""},
        {"marker beyond the cap", std::string(2 * 1024 * 1024, 'x') + strNewer + std::string(3 * 1024 * 1024, 'y'),
         Redirect(OwnDownload()), false, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        g_shellCalls.clear();
        CheckAgainst(c.strPage, c.strHeadAnswer);
        std::vector<std::string> expected = {PAGE_REQUEST};
        if (c.bHead)
            expected.push_back(DOWNLOAD_REQUEST);
        EXPECT_EQ(m_server.Requests(), expected);
        if (c.strOpened.empty())
        {
            EXPECT_TRUE(g_shellCalls.empty());
        }
        else
        {
            ASSERT_EQ(g_shellCalls.size(), 1u);
            EXPECT_EQ(g_shellCalls[0].strFile, std::wstring(c.strOpened.begin(), c.strOpened.end()));
            EXPECT_EQ(g_shellCalls[0].nShowCmd, SW_SHOWNORMAL);
        }
        if (c.strMessage.empty())
        {
            EXPECT_TRUE(m_app.m_messages.empty()) << (m_app.m_messages.empty() ? "" : Utf8(m_app.m_messages[0]));
        }
        else
        {
            ASSERT_EQ(m_app.m_messages.size(), 1u);
            EXPECT_EQ(Utf8(m_app.m_messages[0]), c.strMessage);
        }
        EXPECT_EQ(m_app.m_pInternet, nullptr);
    }
}

TEST_F(UpdateCheckTest, TheProductPageIsFollowedThroughAFewRedirectionsToAllowedTargetsOnly)
{
    const std::string strNetwork = Utf8(L"无法连接更新服务器，请检查网络连接。\nHTTP 301 Moved Permanently");
    const std::vector<std::string> loop(6, "GET /a HTTP/1.1");
    struct Case
    {
        const char* pszName;
        std::string strMovedTo;
        std::vector<std::string> requests;  // after the first
        std::string strMessage;  // its start; empty: none
    } cases[] = {
        {"to the page", "/moved", {MOVED_PAGE_REQUEST, DOWNLOAD_REQUEST}, ""},
        {"absolute, same host", "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/moved",
         {MOVED_PAGE_REQUEST, DOWNLOAD_REQUEST}, ""},
        {"in a loop", "/a", {loop.begin(), loop.end() - 1}, strNetwork},
        {"relative, the path growing each time", "a/",
         {"GET /Item/a/ HTTP/1.1", "GET /Item/a/a/ HTTP/1.1", "GET /Item/a/a/a/ HTTP/1.1",
          "GET /Item/a/a/a/a/ HTTP/1.1", "GET /Item/a/a/a/a/a/ HTTP/1.1"},
         strNetwork},
        {"another host", "https://other.example/moved", {}, strNetwork},
        {"another port, nobody there", "http://127.0.0.1:" + std::to_string(CLoopbackHttpServer::ClosedPort()) + "/x",
         {}, Utf8(L"无法连接更新服务器，请检查网络连接。\n")},
        {"a program file", "file:///C:/x.exe", {}, strNetwork},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        g_shellCalls.clear();
        m_strPageMovedTo = c.strMovedTo;
        CheckAgainst(Utf8(L"更新时间2013年5月2日"), Redirect(OwnDownload()));
        std::vector<std::string> expected = {PAGE_REQUEST};
        expected.insert(expected.end(), c.requests.begin(), c.requests.end());
        EXPECT_EQ(m_server.Requests(), expected);
        EXPECT_EQ(g_shellCalls.size(), c.strMessage.empty() ? 1u : 0u);
        if (c.strMessage.empty())
        {
            EXPECT_TRUE(m_app.m_messages.empty());
        }
        else
        {
            ASSERT_EQ(m_app.m_messages.size(), 1u);
            EXPECT_EQ(Utf8(m_app.m_messages[0]).compare(0, c.strMessage.size(), c.strMessage), 0)
                << Utf8(m_app.m_messages[0]);
        }
        EXPECT_EQ(m_app.m_pInternet, nullptr);
    }
}

TEST_F(UpdateCheckTest, TheWholeCheckEndsAtItsDeadline)
{
    // Each answer takes 400 ms, and every one sends the check on; a deadline of one second ends it after a few.
    m_strPageMovedTo = "/a";
    m_nAnswerDelayMs = 400;
    m_app.m_messages.clear();
    CUpdateCheck check(CString(m_server.Address().c_str()), L"5.2.13.0415", 1000);
    CInternetSession* pSession = nullptr;
    check.Run(pSession);
    EXPECT_EQ(pSession, nullptr);
    EXPECT_LT(m_server.Requests().size(), 4u);
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    const std::wstring strFirstLine = L"无法连接更新服务器，请检查网络连接。\n";
    EXPECT_EQ(m_app.m_messages[0].compare(0, strFirstLine.size(), strFirstLine), 0);
    EXPECT_EQ(m_app.m_messages[0].find(L"HTTP"), std::wstring::npos) << Utf8(m_app.m_messages[0]);
}

TEST_F(UpdateCheckTest, AFailedConnectionShowsTheNetworkMessageWithTheErrorText)
{
    const std::wstring strServer = L"http://127.0.0.1:" + std::to_wstring(CLoopbackHttpServer::ClosedPort());
    m_app.WriteProfileString(SETTINGS, UPDATE_SERVER, strServer.c_str());
    m_app.CheckForUpdate();
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    const std::wstring strFirstLine = L"无法连接更新服务器，请检查网络连接。\n";
    EXPECT_EQ(m_app.m_messages[0].compare(0, strFirstLine.size(), strFirstLine), 0);
    EXPECT_GT(m_app.m_messages[0].size(), strFirstLine.size()) << "the error's own text follows";
    EXPECT_EQ(m_app.m_types[0] & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_TRUE(g_shellCalls.empty());
    EXPECT_EQ(m_app.m_pInternet, nullptr);

    m_app.m_messages.clear();
    m_strPage = "";
    m_app.WriteProfileString(SETTINGS, UPDATE_SERVER, (m_server.Address() + L"/missing").c_str());
    m_app.CheckForUpdate();
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_NE(m_app.m_messages[0].find(L"HTTP 404"), std::wstring::npos) << "a server's error status counts too";
}

TEST_F(UpdateCheckTest, WithoutAnAcceptedServerNothingIsSent)
{
    for (const wchar_t* pszServer : {L"", L"http://update.example.com", L"ftp://127.0.0.1/", L"update.example.com",
                                     L"https://me:secret@update.example.com", L"https://update.example.com/?x=1"})
    {
        SCOPED_TRACE(std::string(pszServer, pszServer + wcslen(pszServer)));
        m_app.m_messages.clear();
        m_app.WriteProfileString(SETTINGS, UPDATE_SERVER, pszServer);
        m_app.CheckForUpdate();
        EXPECT_EQ(m_app.m_messages, std::vector<std::wstring>{L"未设置更新服务器。"});
    }
    m_app.m_messages.clear();
    m_app.WriteProfileString(SETTINGS, NULL, NULL);
    m_app.CheckForUpdate();
    EXPECT_EQ(m_app.m_messages, std::vector<std::wstring>{L"未设置更新服务器。"}) << "no setting at all";
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(UpdateCheckTest, TheHelpCommandReachesTheCheckAndARunningCheckIsNotStartedAgain)
{
    m_app.WriteProfileString(SETTINGS, UPDATE_SERVER, m_server.Address().c_str());
    CFrameWnd* pFrame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"update"));
    m_app.m_pMainWnd = pFrame;
    m_strPage = Utf8(L"更新时间2013年4月15日");
    pFrame->SendMessage(WM_COMMAND, ID_HELP_CHECK_UPDATE);
    EXPECT_EQ(m_server.Requests(), std::vector<std::string>{PAGE_REQUEST}) << "the menu command runs the check";

    m_server.ClearRequests();
    CInternetSession running(L"running", 1, LOCAL_INTERNET_ACCESS);
    m_app.m_pInternet = &running;
    pFrame->SendMessage(WM_COMMAND, ID_HELP_CHECK_UPDATE);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_TRUE(m_app.m_messages.empty());
    EXPECT_EQ(m_app.m_pInternet, &running) << "the running check keeps its session";
    m_app.m_pInternet = nullptr;
    m_app.m_pMainWnd = nullptr;
    pFrame->DestroyWindow();
}
