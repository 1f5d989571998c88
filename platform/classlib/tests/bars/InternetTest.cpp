// The internet wrappers against a small HTTP server on the loopback address, run by the test itself.
#include <winsock2.h>
#include <ws2tcpip.h>
#include "ClassLib.h"
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace
{
const char kBody[] = "\xe4\xbd\xa0\xe5\xa5\xbd, embroidery";  // "你好" in UTF-8

// Answers one request per connection: /hello with a body, /redirect with a 302 to /final, /final
// with an empty 200. Stops when asked (it polls its stop flag between connections).
class LoopbackHttpServer
{
public:
    LoopbackHttpServer()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(m_listener, 8);
        int len = sizeof(addr);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_nPort = ntohs(addr.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        m_bStop = true;
        m_thread.join();
        ::closesocket(m_listener);
        ::WSACleanup();
    }
    INTERNET_PORT Port() const { return (INTERNET_PORT)m_nPort; }

private:
    void Serve()
    {
        while (!m_bStop)
        {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(m_listener, &set);
            timeval wait{0, 50000};
            if (::select(0, &set, NULL, NULL, &wait) <= 0)
                continue;
            SOCKET client = ::accept(m_listener, NULL, NULL);
            if (client != INVALID_SOCKET)
                Answer(client);
        }
    }
    void Answer(SOCKET client)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos)
        {
            int n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            request.append(buffer, n);
        }
        bool bHead = request.compare(0, 5, "HEAD ") == 0;
        std::string response;
        if (request.find(" /hello ") != std::string::npos)
            response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                       std::to_string(sizeof(kBody) - 1) + "\r\nConnection: close\r\n\r\n" + (bHead ? "" : kBody);
        else if (request.find(" /redirect ") != std::string::npos)
            response = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(m_nPort) +
                       "/final\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else if (request.find(" /final ") != std::string::npos)
            response = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(client, response.data(), (int)response.size(), 0);
        ::shutdown(client, SD_SEND);
        while (::recv(client, buffer, sizeof(buffer), 0) > 0)
        {
        }
        ::closesocket(client);
    }

    SOCKET m_listener;
    int m_nPort = 0;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

// A port on the loopback address that nobody listens on.
INTERNET_PORT ClosedPort()
{
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    int len = sizeof(addr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::closesocket(s);
    ::WSACleanup();
    return ntohs(addr.sin_port);
}

const DWORD kNoCache = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;

class InternetTest : public ::testing::Test
{
protected:
    // Direct access: the loopback server must never be reached through a proxy.
    CInternetSession m_session{L"SorvaneTest", 1, LOCAL_INTERNET_ACCESS};
};
}  // namespace

TEST_F(InternetTest, GetGivesBodyLengthAndHeaders)
{
    LoopbackHttpServer server;
    std::unique_ptr<CHttpConnection> connection(m_session.GetHttpConnection(L"127.0.0.1", server.Port()));
    std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/hello", NULL, 1, NULL, NULL, kNoCache));
    ASSERT_TRUE(file->SendRequest());
    DWORD dwStatus = 0, dwLength = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(dwStatus));
    EXPECT_EQ(dwStatus, 200u);
    EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, dwLength));
    EXPECT_EQ(dwLength, sizeof(kBody) - 1);
    CString strType;
    EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_TYPE, strType));
    EXPECT_STREQ(strType, L"text/plain; charset=utf-8");

    std::string body;
    char buffer[4];  // small reads: the body takes several
    for (UINT n; (n = file->Read(buffer, sizeof(buffer))) > 0;)
        body.append(buffer, n);
    EXPECT_EQ(body, kBody);
    file->Close();
    connection->Close();
}

TEST_F(InternetTest, HeadFollowsARedirectAndReportsTheFinalAddress)
{
    LoopbackHttpServer server;
    std::unique_ptr<CHttpConnection> connection(m_session.GetHttpConnection(L"127.0.0.1", server.Port()));
    std::unique_ptr<CHttpFile> file(
        connection->OpenRequest(HTTP_VERB_HEAD, L"/redirect", NULL, 1, NULL, NULL, kNoCache));
    file->SendRequest();
    DWORD dwStatus = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(dwStatus));
    EXPECT_EQ(dwStatus, 200u);
    CString strUrl;
    EXPECT_TRUE(file->QueryOption(INTERNET_OPTION_URL, strUrl));
    CString strExpected;
    strExpected.Format(L"http://127.0.0.1:%u/final", (unsigned)server.Port());
    EXPECT_STREQ(strUrl, strExpected);
}

TEST_F(InternetTest, ClosedPortThrowsWithTextAndContext)
{
    std::unique_ptr<CHttpConnection> connection(m_session.GetHttpConnection(L"127.0.0.1", ClosedPort()));
    std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/", NULL, 77, NULL, NULL, kNoCache));
    CInternetException* pCaught = nullptr;
    try
    {
        file->SendRequest();
    }
    catch (CInternetException* e)
    {
        pCaught = e;
    }
    ASSERT_NE(pCaught, nullptr);
    EXPECT_NE(pCaught->m_dwError, 0u);
    EXPECT_EQ(pCaught->m_dwContext, 77u);
    TCHAR szText[256] = L"";
    EXPECT_TRUE(pCaught->GetErrorMessage(szText, 256));
    EXPECT_GT(lstrlenW(szText), 0);
    pCaught->Delete();
}

TEST(InternetExceptionTest, UnknownCodesStillHaveAText)
{
    CInternetException e(4242424);
    TCHAR szText[256] = L"";
    EXPECT_TRUE(e.GetErrorMessage(szText, 256));
    EXPECT_NE(std::wstring(szText).find(L"4242424"), std::wstring::npos) << szText;
}

TEST(InternetSessionTest, DefaultPortsFollowTheSecureFlag)
{
    CInternetSession session(NULL, 1, LOCAL_INTERNET_ACCESS);
    struct Case
    {
        DWORD dwFlags;
        INTERNET_PORT nExpected;
    };
    static const Case cases[] = {{0, 80}, {INTERNET_FLAG_SECURE, 443}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(L"127.0.0.1", c.dwFlags));
        // The port WinINet was given, read back from a request's address.
        std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/x"));
        CString strUrl;
        ASSERT_TRUE(file->QueryOption(INTERNET_OPTION_URL, strUrl));
        EXPECT_STREQ(strUrl, c.nExpected == 443 ? L"https://127.0.0.1/x" : L"http://127.0.0.1/x");
    }
}
