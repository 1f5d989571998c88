#pragma once
// The application's profile: HKCU\Software\<registry key>\<profile name>\<section> once a registry
// key is set, else the private profile file <profile name>.ini. Values are 32-bit integers, strings
// and binary blocks.
#include "ClassLibCore.h"

class CLASSLIB_API CProfileStore
{
public:
    CProfileStore();
    ~CProfileStore();

    // The application's profile.
    static CProfileStore& PASCAL GetAppProfile();
    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    void SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName);
    void SetIniFile(LPCTSTR lpszIniFile);
    LPCTSTR GetRegistryKey() const;   // NULL when the profile is a file
    LPCTSTR GetProfileName() const;

    UINT GetInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    CString GetString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const;
    // A new[] block the caller deletes; FALSE (NULL, 0) when there is no such value.
    BOOL GetBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes) const;
    BOOL WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // A NULL entry removes the section; a NULL value removes the entry.
    BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData, UINT nBytes);

    // HKCU\Software\<key>\<profile name>, opened or created; the caller closes it. NULL for a file profile.
    HKEY OpenAppKey() const;
    HKEY OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate) const;

private:
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strIniFile;
};
