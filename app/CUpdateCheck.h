#pragma once
// The update check of the Help menu: reads the date of the latest build from the update server's product page
// and, when it is newer than this program's, opens the server's download page in the browser. Only https
// servers count (plain http on the loopback address alone); the body read is capped, redirections are followed
// by hand (a few, each target checked as the first address), the requests time out and the whole check has one
// deadline, and the download page opens only on the update host. Nothing is ever downloaded or run.
#include "CWebAddress.h"
#include "ClassLib.h"

#include <memory>
#include <string>

class CUpdateCheck
{
public:
    enum
    {
        BODY_CAP = 1024 * 1024,   // bytes of the product page read at most
        TIMEOUT_MS = 15000,       // connecting, sending and receiving
        DEADLINE_MS = 30000,      // the whole check
        MAX_REDIRECTS = 5,        // of the product page
        DATE_CHARS = 31,          // characters of the page taken from the marker on
        ADDRESS_CHARS = 260       // the download address, its terminating zero included
    };

    // strServer: the update server's base address; strFileVersion: "5.2.13.0415".
    CUpdateCheck(const CString& strServer, const CString& strFileVersion, DWORD dwDeadlineMs = DEADLINE_MS);

    // The check, on the UI thread, with its session kept in rpSession while it runs; returns at once when one is
    // set already. Silent when the program is up to date; a message otherwise says what went wrong.
    void Run(CInternetSession*& rpSession);

private:
    bool ParseServer(CWebAddress& server) const;
    void CheckWith(CInternetSession& session, const CWebAddress& server);
    // A request for strObject (path and query) on a connection of its own to the address's host, sent, with the
    // redirection read and not followed; the session's time-outs are cut to what is left of the deadline first.
    struct CRequest
    {
        std::unique_ptr<CHttpConnection> connection;
        std::unique_ptr<CHttpFile> file;  // deleted before its connection
        DWORD dwStatus = 0;
        CString strAsked;
        CString strRedirect;  // absolute; empty without a redirection or for a location that cannot be taken
    };
    void Send(CInternetSession& session, const CWebAddress& address, const CString& strObject, int nVerb,
              CRequest& request);
    // The product page up to the cap, through at most MAX_REDIRECTS allowed redirections; false after
    // reporting a status that is not success (a redirection not followed included).
    bool ReadPage(CInternetSession& session, const CWebAddress& server, std::string& page);
    void ReadBody(CHttpFile& file, std::string& page) const;
    // Where the server sends the user for the download: the target of its redirection, else the address asked.
    // False after reporting a status that is neither.
    bool AskDownloadAddress(CInternetSession& session, const CWebAddress& server, CString& strAddress);
    bool IsAllowedTarget(const CString& strAddress, const CWebAddress& server) const;
    // Milliseconds left until the deadline; throws the time-out as an internet exception when none are.
    DWORD TimeLeft() const;

    // The build date after the marker "更新时间" as "yy.mmdd"; false unless the date has the form
    // "dd年m月d日" (one or two digits for month and day) right there.
    static bool FindBuildDate(const std::string& page, CString& strDate);
    // The last seven characters of a file version of the form "dd.dddd"; false for another form.
    static bool VersionDate(const CString& strFileVersion, CString& strDate);
    // A failure of the connection or of the server, with its own text.
    static void ReportFailure(const CString& strDetail);
    static bool ReportStatus(const CHttpFile& file);

    CString m_strServer;
    CString m_strFileVersion;
    DWORD m_dwDeadlineMs;
    ULONGLONG m_nDeadline = 0;  // tick count
};
