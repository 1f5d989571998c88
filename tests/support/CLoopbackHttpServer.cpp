#include <winsock2.h>
#include <ws2tcpip.h>

#include "CLoopbackHttpServer.h"

#include <algorithm>

namespace
{
const size_t SEND_CHUNK = 65536;

SOCKET LoopbackSocket(sockaddr_in& addr)
{
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname then reads the chosen one back
    // into addr. That is how both the constructor and ClosedPort learn the number.
    addr.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    int len = sizeof(addr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    return s;
}
}  // namespace

CLoopbackHttpServer::CLoopbackHttpServer(Responder responder) : m_responder(std::move(responder))
{
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    sockaddr_in addr;
    SOCKET listener = LoopbackSocket(addr);
    ::listen(listener, 8);
    m_listener = static_cast<uintptr_t>(listener);
    m_nPort = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    m_bStop = true;
    m_thread.join();
    ::closesocket(static_cast<SOCKET>(m_listener));
    ::WSACleanup();
}

std::wstring CLoopbackHttpServer::Address() const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_nPort);
}

std::vector<std::string> CLoopbackHttpServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void CLoopbackHttpServer::ClearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

std::string CLoopbackHttpServer::Response(int nStatus, const std::string& strReason, const std::string& strBody,
                                          const std::string& strHeaders)
{
    return "HTTP/1.1 " + std::to_string(nStatus) + " " + strReason + "\r\n" + strHeaders +
           "Content-Length: " + std::to_string(strBody.size()) + "\r\nConnection: close\r\n\r\n" + strBody;
}

unsigned short CLoopbackHttpServer::ClosedPort()
{
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    sockaddr_in addr;
    SOCKET s = LoopbackSocket(addr);
    ::closesocket(s);
    ::WSACleanup();
    return ntohs(addr.sin_port);
}

// Polls the stop flag between connections.
void CLoopbackHttpServer::Serve()
{
    const SOCKET listener = static_cast<SOCKET>(m_listener);
    while (!m_bStop)
    {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(listener, &set);
        // The 50 ms wait bounds how long the destructor's join can take once m_bStop is set.
        timeval wait{0, 50000};
        if (::select(0, &set, NULL, NULL, &wait) <= 0)
            continue;
        SOCKET client = ::accept(listener, NULL, NULL);
        if (client != INVALID_SOCKET)
            Answer(static_cast<uintptr_t>(client));
    }
}

void CLoopbackHttpServer::Answer(uintptr_t nClient)
{
    const SOCKET client = static_cast<SOCKET>(nClient);
    std::string request;
    char buffer[1024];
    // Reads only up to the blank line that ends the headers, or until the client closes or fails.
    // Any body bytes that arrived along with the head stay in request.
    while (request.find("\r\n\r\n") == std::string::npos)
    {
        int n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        request.append(buffer, n);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keeps only the request line. When there is no CRLF at all, the whole text is kept.
        m_requests.push_back(request.substr(0, request.find("\r\n")));
    }
    const std::string response = m_responder(request);
    // A client that stops reading (a capped body) ends the sending.
    for (size_t nSent = 0; nSent < response.size();)
    {
        const int n = ::send(client, response.data() + nSent,
                             static_cast<int>(std::min(SEND_CHUNK, response.size() - nSent)), 0);
        if (n <= 0)
            break;
        nSent += static_cast<size_t>(n);
    }
    ::shutdown(client, SD_SEND);
    // After shutting down its own side, the server reads until the client closes. The client thus
    // gets the whole response and a normal end before the socket is closed.
    while (::recv(client, buffer, sizeof(buffer), 0) > 0)
    {
    }
    ::closesocket(client);
}
