// The internet wrappers against a small HTTP server on the loopback address, run by the test itself.
#include "CLoopbackHttpServer.h"
#include "ClassLib.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
const char kBody[] = "\xe4\xbd\xa0\xe5\xa5\xbd, embroidery";  // "你好" in UTF-8

// /hello with a body, /redirect with a 302 to /final, /final with an empty 200, anything else 404.
class LoopbackHttpServer : public CLoopbackHttpServer
{
public:
    // The server hands each request's text to Answer and sends back the string it returns.
    LoopbackHttpServer() : CLoopbackHttpServer([this](const std::string& request) { return Answer(request); }) {}

private:
    std::string Answer(const std::string& request) const
    {
        // HEAD is recognised by the request line's first five characters.
        const bool bHead = request.compare(0, 5, "HEAD ") == 0;
        // The spaces around the path match it only as the whole target of the request line, so a
        // path such as /hello2 does not match.
        if (request.find(" /hello ") != std::string::npos)
        {
            std::string response = Response(200, "OK", kBody, "Content-Type: text/plain; charset=utf-8\r\n");
            // HEAD gets the GET response minus as many trailing bytes as the body has,
            // sizeof(kBody) - 1, so the headers, Content-Length included, stay the same.
            return bHead ? response.substr(0, response.size() - (sizeof(kBody) - 1)) : response;
        }
        if (request.find(" /redirect ") != std::string::npos)
            return Response(302, "Found", "", "Location: http://127.0.0.1:" + std::to_string(Port()) + "/final\r\n");
        if (request.find(" /final ") != std::string::npos)
            return Response(200, "OK", "");
        return Response(404, "Not Found", "");
    }
};

// The request reloads from the server and writes nothing to the cache, so every test actually
// reaches the loopback server.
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
    // The returned connection and file are owned and deleted by the unique_ptrs.
    std::unique_ptr<CHttpConnection> connection(m_session.GetHttpConnection(L"127.0.0.1", server.Port()));
    std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/hello", NULL, 1, NULL, NULL, kNoCache));
    ASSERT_TRUE(file->SendRequest());
    DWORD dwStatus = 0, dwLength = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(dwStatus));
    EXPECT_EQ(dwStatus, 200u);
    EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, dwLength));
    // Content-Length counts bytes without the string's terminator, matching sizeof(kBody) - 1.
    EXPECT_EQ(dwLength, sizeof(kBody) - 1);
    CString strType;
    EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_TYPE, strType));
    EXPECT_STREQ(strType, L"text/plain; charset=utf-8");

    std::string body;
    char buffer[4];  // small reads: the body takes several
    // Read returns 0 at the end of the body. The 4-byte buffer splits the UTF-8 characters across
    // reads, which is fine because the body is put back together byte by byte.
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
    // WinINet follows the 302 by itself, so the status and the address read below belong to
    // /final.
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
    std::unique_ptr<CHttpConnection> connection(
        m_session.GetHttpConnection(L"127.0.0.1", CLoopbackHttpServer::ClosedPort()));
    // Context 77 passed here must come back in the exception's m_dwContext.
    std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/", NULL, 77, NULL, NULL, kNoCache));
    CInternetException* pCaught = nullptr;
    // The library throws exceptions as pointers, and the caught one is released with Delete at the
    // end.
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
    // 4242424 is not a known error code, yet the message still has to contain the number.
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
        // Flags are passed with no port, so the connection chooses the default port from
        // INTERNET_FLAG_SECURE.
        std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(L"127.0.0.1", c.dwFlags));
        // The port WinINet was given, read back from a request's address.
        std::unique_ptr<CHttpFile> file(connection->OpenRequest(HTTP_VERB_GET, L"/x"));
        CString strUrl;
        ASSERT_TRUE(file->QueryOption(INTERNET_OPTION_URL, strUrl));
        // A default port does not appear in the URL, so only the scheme shows which of 80 or 443
        // was chosen.
        EXPECT_STREQ(strUrl, c.nExpected == 443 ? L"https://127.0.0.1/x" : L"http://127.0.0.1/x");
    }
}
