#pragma once
// A web address taken apart for the checks made before the program sends a request or hands an address to the
// shell: absolute http or https, printable ASCII only, a host, and no user name or password.
#include "ClassLib.h"

class CWebAddress
{
public:
    enum { MAX_LENGTH = 2048 };

    // False for anything else, and for nMaxLength characters and more.
    bool Parse(const CString& strAddress, int nMaxLength = MAX_LENGTH);
    bool IsSecure() const { return m_bSecure; }
    // 127.0.0.1, ::1 or localhost.
    bool IsLoopback() const;
    // The host itself or one of its subdomains, in any letter case.
    bool IsOnHost(const CString& strHost) const;

    const CString& Host() const { return m_strHost; }
    INTERNET_PORT Port() const { return m_nPort; }
    // The path without query or fragment, and those as written.
    const CString& Path() const { return m_strPath; }
    const CString& Extra() const { return m_strExtra; }

private:
    CString m_strHost;
    CString m_strPath;
    CString m_strExtra;
    INTERNET_PORT m_nPort = 0;
    bool m_bSecure = false;
};
