/*
 * Checks over HTTP(S) whether the server offers a newer build and, if so, opens its download
 * address in the shell. Run makes the session and a deadline; every request made through Send sets
 * its timeouts to the time left, and TimeLeft throws once it has passed, which Run reports. The
 * product page is fetched, following only allowed redirects, and its date is compared as text with
 * the tail of the file version. The download address is asked with HEAD, without following, and
 * opened only if it is secure or loopback and on the server's host.
 */
#include "CUpdateCheck.h"

#include "AppIds.h"
#include "Localisation.h"
#include "ShellOpen.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const wchar_t PRODUCT_PAGE[] = L"/Item/2001.aspx";
const wchar_t DOWNLOAD_ADDRESS[] = L"/Common/ShowDownloadUrl.aspx?urlid=0&id=2001";
const wchar_t MARKER[] = L"更新时间";
const int UTF8_MAX_BYTES = 4;
// Bytes read per call while the page body is read.
const int READ_CHUNK = 16384;

std::string ToUtf8(LPCWSTR pszText)
{
    const int nLength = lstrlenW(pszText);
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, pszText, nLength, NULL, 0, NULL, NULL);
    // For an empty text nBytes is 0, and the result is an empty string.
    std::string text(static_cast<size_t>(std::max(nBytes, 0)), '\0');
    if (nBytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, pszText, nLength, &text[0], nBytes, NULL, NULL);
    return text;
}

CString FromUtf8(const std::string& text)
{
    const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), NULL, 0);
    // Invalid or empty input gives an empty string.
    if (nChars <= 0)
        return CString();
    std::vector<wchar_t> wide(static_cast<size_t>(nChars));
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), nChars);
    return CString(wide.data(), nChars);
}

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// The digits of text[nFrom, nTo), one or two of them (exactly nMin to 2), as two digits; false otherwise.
bool TwoDigits(const CString& text, int nFrom, int nTo, int nMin, CString& strDigits)
{
    const int nCount = nTo - nFrom;
    // nMin 2 allows only two digits; nMin 1 also takes one. nFrom below 0 covers a delimiter too
    // near the start.
    if (nFrom < 0 || nCount < nMin || nCount > 2)
        return false;
    for (int i = nFrom; i < nTo; ++i)
        if (!IsDigit(text[i]))
            return false;
    // A single digit gets a leading zero: "3" gives "03", and "12" stays "12".
    strDigits = nCount == 1 ? L"0" + text.Mid(nFrom, 1) : text.Mid(nFrom, 2);
    return true;
}

bool IsRedirect(DWORD dwStatus)
{
    return dwStatus == HTTP_STATUS_MOVED || dwStatus == HTTP_STATUS_REDIRECT ||
           dwStatus == HTTP_STATUS_REDIRECT_METHOD || dwStatus == HTTP_STATUS_REDIRECT_KEEP_VERB ||
           dwStatus == HTTP_STATUS_PERMANENT_REDIRECT;
}

bool IsSuccess(DWORD dwStatus)
{
    // 200 up to 299; HTTP_STATUS_AMBIGUOUS is 300, so no redirect counts as success.
    return dwStatus >= HTTP_STATUS_OK && dwStatus < HTTP_STATUS_AMBIGUOUS;
}

// A fixed path below the server's base address.
CString PathOnServer(const CWebAddress& server, LPCWSTR pszPath)
{
    CString strBase = server.Path();
    // A base path of "/shop/" gives "/shop" plus the fixed path, so no double slash appears.
    strBase.TrimRight(L'/');
    return strBase + pszPath;
}

// The path and query of an address; a fragment is never sent.
CString ObjectOf(const CWebAddress& address)
{
    const CString strObject = address.Path() + address.Extra();
    const int nFragment = strObject.Find(L'#');
    // "/a?b#c" is sent as "/a?b".
    return nFragment >= 0 ? strObject.Left(nFragment) : strObject;
}

void ShowMessage(const CString& strText)
{
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

CUpdateCheck::CUpdateCheck(const CString& strServer, const CString& strFileVersion, DWORD dwDeadlineMs)
    : m_strServer(strServer), m_strFileVersion(strFileVersion), m_dwDeadlineMs(dwDeadlineMs)
{
}

void CUpdateCheck::Run(CInternetSession*& rpSession)
{
    // A session already set means a check is running, and this call does nothing.
    if (rpSession != NULL)
        return;
    CWebAddress server;
    if (!ParseServer(server))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_UPDATE_NO_SERVER), MB_OK | MB_ICONINFORMATION);
        return;
    }
    CWaitCursor wait;
    // One deadline for the whole check: connecting, redirects, the HEAD request and reading the
    // body all share it.
    m_nDeadline = ::GetTickCount64() + m_dwDeadlineMs;
    try
    {
        // A loopback server is never reached through a proxy.
        rpSession = new CInternetSession(NULL, 1, server.IsLoopback() ? LOCAL_INTERNET_ACCESS
                                                                      : PRE_CONFIG_INTERNET_ACCESS);
        CheckWith(*rpSession, server);
    }
    catch (CInternetException* pError)
    {
        wchar_t szText[512] = L"";
        pError->GetErrorMessage(szText, 512);
        pError->Delete();
        ReportFailure(szText);
    }
    // Reached after success and after a reported internet error alike, so the caller's pointer is
    // always NULL again here.
    delete rpSession;
    rpSession = NULL;
}

bool CUpdateCheck::ParseServer(CWebAddress& server) const
{
    CString strServer = m_strServer;
    strServer.Trim();
    // A query or fragment on the server is refused, since fixed paths are appended to its path.
    return server.Parse(strServer) && (server.IsSecure() || server.IsLoopback()) && server.Extra().IsEmpty();
}

DWORD CUpdateCheck::TimeLeft() const
{
    const ULONGLONG nNow = ::GetTickCount64();
    if (nNow >= m_nDeadline)
        AfxThrowInternetException(0, ERROR_INTERNET_TIMEOUT);
    // The time left, capped at TIMEOUT_MS; past the deadline it throws, and Run reports the error.
    return static_cast<DWORD>(std::min<ULONGLONG>(m_nDeadline - nNow, TIMEOUT_MS));
}

void CUpdateCheck::CheckWith(CInternetSession& session, const CWebAddress& server)
{
    std::string page;
    if (!ReadPage(session, server, page))
        return;
    CString strPageDate;
    CString strOwnDate;
    if (!FindBuildDate(page, strPageDate) || !VersionDate(m_strFileVersion, strOwnDate) ||
        strPageDate.Compare(strOwnDate) <= 0)
        return;
    CString strTarget;
    if (!AskDownloadAddress(session, server, strTarget))
        return;
    if (!IsAllowedTarget(strTarget, server))
    {
        ShowMessage(LoadLanguageStringCopy(IDS_UPDATE_ADDRESS_REFUSED));
        return;
    }
    CWnd* pMainWnd = AfxGetMainWnd();
    // ShellOpen results of 32 or less mean failure, as with ShellExecute.
    if (reinterpret_cast<INT_PTR>(ShellOpen(pMainWnd->GetSafeHwnd(), strTarget, NULL, SW_SHOWNORMAL)) <= 32)
    {
        CString strMessage = LoadLanguageStringCopy(IDS_UPDATE_PAGE_NOT_OPENED);
        strMessage.Replace(L"%1", strTarget);
        ShowMessage(strMessage);
    }
}

void CUpdateCheck::Send(CInternetSession& session, const CWebAddress& address, const CString& strObject, int nVerb,
                        CRequest& request)
{
    const DWORD dwTimeout = TimeLeft();
    // All three timeouts are set to the time left, so no single stage can outlast the deadline.
    for (DWORD dwOption : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        session.SetOption(dwOption, dwTimeout);
    // Every check asks the server afresh; certificate errors stay errors.
    const DWORD dwSecure = address.IsSecure() ? INTERNET_FLAG_SECURE : 0;
    const DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                          INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT | dwSecure;
    // The previous request's file is closed before the connection it came from is replaced.
    request.file.reset();
    request.connection.reset(session.GetHttpConnection(address.Host(), dwSecure, address.Port()));
    request.file.reset(request.connection->OpenRequest(nVerb, strObject, NULL, 1, NULL, NULL, dwFlags));
    request.file->SendRequest();
    request.file->QueryInfoStatusCode(request.dwStatus);
    wchar_t szAsked[ADDRESS_CHARS] = L"";
    // QueryOption takes a byte count, while InternetCombineUrlW below takes a count of characters.
    DWORD cbAsked = sizeof(szAsked);  // in bytes
    request.file->QueryOption(INTERNET_OPTION_URL, szAsked, &cbAsked);
    request.strAsked = szAsked;
    request.strRedirect.Empty();
    if (!IsRedirect(request.dwStatus))
        return;
    // A location that does not fit the buffer is left empty, and so refused.
    wchar_t szLocation[ADDRESS_CHARS] = L"";
    DWORD cbLocation = sizeof(szLocation);
    if (!request.file->QueryInfo(HTTP_QUERY_LOCATION, szLocation, &cbLocation) || szLocation[0] == L'\0')
        return;
    // A relative location is taken against the address asked.
    wchar_t szTarget[ADDRESS_CHARS] = L"";
    DWORD nTarget = ADDRESS_CHARS;
    // When combining fails, strRedirect stays empty.
    if (::InternetCombineUrlW(szAsked, szLocation, szTarget, &nTarget, ICU_NO_ENCODE))
        request.strRedirect = szTarget;
}

bool CUpdateCheck::ReadPage(CInternetSession& session, const CWebAddress& server, std::string& page)
{
    CRequest request;
    Send(session, server, PathOnServer(server, PRODUCT_PAGE), HTTP_VERB_GET, request);
    // At most MAX_REDIRECTS are followed, each checked first. A refused target or a chain that
    // runs out leaves a 3xx status, which ReportStatus then reports as a failure.
    for (int nRedirects = 0; IsRedirect(request.dwStatus) && nRedirects < MAX_REDIRECTS; ++nRedirects)
    {
        CWebAddress target;
        if (!IsAllowedTarget(request.strRedirect, server) || !target.Parse(request.strRedirect))
            break;
        Send(session, target, ObjectOf(target), HTTP_VERB_GET, request);
    }
    if (!ReportStatus(*request.file))
        return false;
    ReadBody(*request.file, page);
    return true;
}

void CUpdateCheck::ReadBody(CHttpFile& file, std::string& page) const
{
    // Whatever length the server names, no more than the cap is read, and nothing after the deadline.
    std::vector<char> chunk(READ_CHUNK);
    while (page.size() < BODY_CAP)
    {
        DWORD dwTimeout = TimeLeft();
        ::InternetSetOptionW(file, INTERNET_OPTION_RECEIVE_TIMEOUT, &dwTimeout, sizeof(dwTimeout));
        // Never more than the space left under BODY_CAP.
        const UINT nWanted = static_cast<UINT>(std::min<size_t>(chunk.size(), BODY_CAP - page.size()));
        const UINT nRead = file.Read(chunk.data(), nWanted);
        // 0 means the server has sent everything.
        if (nRead == 0)
            break;
        page.append(chunk.data(), nRead);
    }
}

bool CUpdateCheck::AskDownloadAddress(CInternetSession& session, const CWebAddress& server, CString& strAddress)
{
    // The redirection is read, not followed: the target is checked before anything goes near it.
    CRequest request;
    Send(session, server, PathOnServer(server, DOWNLOAD_ADDRESS), HTTP_VERB_HEAD, request);
    if (IsRedirect(request.dwStatus))
    {
        // The target may be empty, for example when the Location header did not fit;
        // IsAllowedTarget in CheckWith decides on it.
        strAddress = request.strRedirect;
        return true;
    }
    if (!ReportStatus(*request.file))
        return false;
    // With no redirect, the address actually asked counts as the download address.
    strAddress = request.strAsked;
    return true;
}

bool CUpdateCheck::IsAllowedTarget(const CString& strAddress, const CWebAddress& server) const
{
    CWebAddress target;
    // The target must be secure or loopback and be on the server's own host.
    return target.Parse(strAddress, ADDRESS_CHARS) && (target.IsSecure() || target.IsLoopback()) &&
           target.IsOnHost(server.Host());
}

bool CUpdateCheck::ReportStatus(const CHttpFile& file)
{
    DWORD dwStatus = 0;
    if (file.QueryInfoStatusCode(dwStatus) && IsSuccess(dwStatus))
        return true;
    CString strStatusText;
    file.QueryInfo(HTTP_QUERY_STATUS_TEXT, strStatusText);
    CString strDetail;
    strDetail.Format(L"HTTP %lu %s", static_cast<unsigned long>(dwStatus), (LPCTSTR)strStatusText);
    ReportFailure(strDetail);
    return false;
}

void CUpdateCheck::ReportFailure(const CString& strDetail)
{
    ShowMessage(LoadLanguageStringCopy(IDS_UPDATE_NO_CONNECTION) + L"\n" + strDetail);
}

bool CUpdateCheck::FindBuildDate(const std::string& page, CString& strDate)
{
    // The page counts as a zero-terminated text.
    const std::string text(page.c_str());
    const size_t nMarker = text.find(ToUtf8(MARKER));
    if (nMarker == std::string::npos)
        return false;
    const CString strFrom =
        FromUtf8(text.substr(nMarker, static_cast<size_t>(DATE_CHARS) * UTF8_MAX_BYTES)).Left(DATE_CHARS);
    const int nYear = strFrom.Find(L'年');
    const int nMonth = strFrom.Find(L'月');
    const int nDay = strFrom.Find(L'日');
    CString strYear;
    CString strMonthDigits;
    CString strDayDigits;
    // The year, month and day delimiters must come in that order, with two year digits before the
    // first delimiter and one or two digits before each of the others.
    if (nYear < 0 || nMonth < nYear || nDay < nMonth || !TwoDigits(strFrom, nYear - 2, nYear, 2, strYear) ||
        !TwoDigits(strFrom, nYear + 1, nMonth, 1, strMonthDigits) ||
        !TwoDigits(strFrom, nMonth + 1, nDay, 1, strDayDigits))
        return false;
    // Year digits 24, month 3 and day 7 give "24.0307", the same form VersionDate takes from the
    // version.
    strDate = strYear + L"." + strMonthDigits + strDayDigits;
    return true;
}

bool CUpdateCheck::VersionDate(const CString& strFileVersion, CString& strDate)
{
    const int nLength = strFileVersion.GetLength();
    if (nLength < 7)
        return false;
    // The last seven characters must be two digits, a dot and four digits: "5.2.13.0415" gives
    // "13.0415".
    const CString strTail = strFileVersion.Right(7);
    for (int i = 0; i < 7; ++i)
    {
        if (i == 2 ? strTail[i] != L'.' : !IsDigit(strTail[i]))
            return false;
    }
    strDate = strTail;
    return true;
}
