#pragma once
// A small HTTP server on the loopback address, run by the test itself on a thread of its own: every connection
// gets one answer, made by the test's function from the request, and the request lines are kept.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CLoopbackHttpServer
{
public:
    // The whole response (status line, headers, body) for a request (its request line and headers).
    using Responder = std::function<std::string(const std::string& strRequest)>;

    explicit CLoopbackHttpServer(Responder responder);
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    unsigned short Port() const { return m_nPort; }
    // "http://127.0.0.1:<port>".
    std::wstring Address() const;
    // The request lines so far ("GET /x HTTP/1.1").
    std::vector<std::string> Requests() const;
    void ClearRequests();

    // A response with Content-Length and "Connection: close"; extra header lines end in "\r\n".
    static std::string Response(int nStatus, const std::string& strReason, const std::string& strBody,
                                const std::string& strHeaders = std::string());
    // A port on the loopback address nobody listens on.
    static unsigned short ClosedPort();

private:
    void Serve();
    void Answer(uintptr_t client);

    Responder m_responder;
    uintptr_t m_listener;
    unsigned short m_nPort = 0;
    std::atomic<bool> m_bStop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
