/*
 * Checks a web address in two passes. The first is a character scan that rejects spaces, controls,
 * quotes, backslashes, non-ASCII text and any user part. The second is InternetCrackUrlW, whose
 * parts must show http or https, a host, and no user name or password. Parse overwrites host,
 * path, extra, port and scheme only when every check passes, so a failed Parse keeps the earlier
 * values. IsLoopback and IsOnHost compare only the stored host.
 */
#include "CWebAddress.h"

namespace
{
// Spaces, controls, quotes, backslashes and anything beyond ASCII are never part of an address handed on.
bool IsPlainAddressText(const CString& strAddress)
{
    for (int i = 0; i < strAddress.GetLength(); ++i)
    {
        const wchar_t ch = strAddress[i];
        if (ch <= L' ' || ch >= 0x7F || ch == L'\\' || ch == L'"')
            return false;
    }
    return true;
}

// The part between "//" and the path, where a user name would stand before an '@'.
bool HasUserPart(const CString& strAddress)
{
    const int nStart = strAddress.Find(L"//");
    if (nStart < 0)
        return false;
    for (int i = nStart + 2; i < strAddress.GetLength(); ++i)
    {
        const wchar_t ch = strAddress[i];
        if (ch == L'/' || ch == L'?' || ch == L'#')
            return false;
        if (ch == L'@')
            return true;
    }
    return false;
}

CString Part(LPCWSTR pszStart, DWORD dwLength)
{
    return pszStart != NULL ? CString(pszStart, static_cast<int>(dwLength)) : CString();
}
}  // namespace

bool CWebAddress::Parse(const CString& strAddress, int nMaxLength)
{
    // The length test is GetLength() >= nMaxLength, so with the default of 2048 the longest
    // accepted address has 2047 characters.
    if (strAddress.IsEmpty() || strAddress.GetLength() >= nMaxLength || !IsPlainAddressText(strAddress) ||
        HasUserPart(strAddress))
        return false;
    URL_COMPONENTSW parts = {};
    parts.dwStructSize = sizeof(parts);
    // Lengths of 1 ask for pointers into the text.
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUserNameLength = parts.dwPasswordLength = 1;
    parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
    if (!::InternetCrackUrlW(strAddress, static_cast<DWORD>(strAddress.GetLength()), 0, &parts))
        return false;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return false;
    if (parts.dwHostNameLength == 0 || parts.dwUserNameLength != 0 || parts.dwPasswordLength != 0)
        return false;
    // The pointers point into strAddress and are not terminated at the part's end, so Part copies
    // exactly the given length.
    m_strHost = Part(parts.lpszHostName, parts.dwHostNameLength);
    m_strPath = Part(parts.lpszUrlPath, parts.dwUrlPathLength);
    m_strExtra = Part(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    m_nPort = parts.nPort;
    m_bSecure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return true;
}

bool CWebAddress::IsLoopback() const
{
    return m_strHost == L"127.0.0.1" || m_strHost == L"::1" || m_strHost == L"[::1]" ||
           m_strHost.CompareNoCase(L"localhost") == 0;
}

bool CWebAddress::IsOnHost(const CString& strHost) const
{
    if (strHost.IsEmpty())
        return false;
    if (m_strHost.CompareNoCase(strHost) == 0)
        return true;
    const CString strSuffix = L"." + strHost;
    // The leading dot keeps "xcorp.local" from matching "corp.local". "mail.corp.local" is longer
    // than ".corp.local" and ends with it, so it matches.
    return m_strHost.GetLength() > strSuffix.GetLength() &&
           m_strHost.Right(strSuffix.GetLength()).CompareNoCase(strSuffix) == 0;
}
