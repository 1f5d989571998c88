#pragma once
// The update check of the Help menu: reads the date of the latest build from the update server's product page
// and, when it is newer than this program's, opens the server's download page in the browser. Only https
// servers count (plain http on the loopback address alone); the body read is capped, the requests time out,
// and the download page opens only on the update host. Nothing is ever downloaded or run.
#include "CWebAddress.h"
#include "ClassLib.h"

#include <string>

class CUpdateCheck
{
public:
    enum
    {
        BODY_CAP = 1024 * 1024,   // bytes of the product page read at most
        TIMEOUT_MS = 15000,       // connecting, sending and receiving
        DATE_CHARS = 31,          // characters of the page taken from the marker on
        ADDRESS_CHARS = 260       // the download address, its terminating zero included
    };

    // strServer: the update server's base address; strFileVersion: "5.2.13.0415".
    CUpdateCheck(const CString& strServer, const CString& strFileVersion);

    // The check, on the UI thread, with its session kept in rpSession while it runs; returns at once when one is
    // set already. Silent when the program is up to date; a message otherwise says what went wrong.
    void Run(CInternetSession*& rpSession);

private:
    bool ParseServer(CWebAddress& server) const;
    void CheckWith(CInternetSession& session, const CWebAddress& server);
    DWORD RequestFlags(const CWebAddress& server) const;
    // The product page up to the cap; false after reporting a status that is not success.
    bool ReadPage(CHttpConnection& connection, const CWebAddress& server, std::string& page);
    // Where the server sends the user for the download: the target of its redirection, else the address asked.
    // False after reporting a status that is neither.
    bool AskDownloadAddress(CHttpConnection& connection, const CWebAddress& server, CString& strAddress);
    bool IsAllowedTarget(const CString& strAddress, const CWebAddress& server) const;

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
};
