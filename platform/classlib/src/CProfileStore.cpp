/*
 * Stores application settings either in the registry under HKEY_CURRENT_USER, Software, the
 * registry key name and the profile name, or in an INI file when no registry key is set. Each read
 * or write opens the section key, does its work and closes the key again; GetInt reuses
 * CProfileSectionReader for the registry path. SetRegistryKey chooses the backend for every later
 * call, and GetAppProfile shares one instance.
 */
#include "ClassLibFrame.h"

CProfileStore::CProfileStore()
{
}

CProfileStore::~CProfileStore()
{
}

CProfileStore& PASCAL CProfileStore::GetAppProfile()
{
    static CProfileStore s_profile;
    return s_profile;
}

void CProfileStore::SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName)
{
    m_strRegistryKey = lpszRegistryKey;
    m_strProfileName = lpszProfileName;
}

void CProfileStore::SetIniFile(LPCTSTR lpszIniFile)
{
    m_strIniFile = lpszIniFile;
}

LPCTSTR CProfileStore::GetRegistryKey() const
{
    // An empty key means INI mode, which is reported as NULL so callers can test for it.
    return m_strRegistryKey.IsEmpty() ? NULL : (LPCTSTR)m_strRegistryKey;
}

LPCTSTR CProfileStore::GetProfileName() const
{
    return m_strProfileName;
}

HKEY CProfileStore::OpenAppKey() const
{
    if (m_strRegistryKey.IsEmpty())
        return NULL;
    CString strPath = L"Software\\" + m_strRegistryKey + L"\\" + m_strProfileName;
    HKEY hKey = NULL;
    // The application key is created if it is missing, so even reads make it exist.
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, strPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, NULL,
                          &hKey, NULL) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

HKEY CProfileStore::OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate) const
{
    HKEY hAppKey = OpenAppKey();
    if (hAppKey == NULL)
        return NULL;
    HKEY hKey = NULL;
    // Reads open without creating so that a missing section is not made; writes create it.
    LONG lResult = bCreate ? ::RegCreateKeyExW(hAppKey, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE,
                                               KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
                           : ::RegOpenKeyExW(hAppKey, lpszSection, 0, KEY_READ, &hKey);
    ::RegCloseKey(hAppKey);
    return lResult == ERROR_SUCCESS ? hKey : NULL;
}

UINT CProfileStore::GetInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    // In INI mode the value comes straight from the file; otherwise a reader opens the section
    // just for this one value.
    if (m_strRegistryKey.IsEmpty())
        return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_strIniFile);
    return CProfileSectionReader(*this, lpszSection).GetInt(lpszEntry, nDefault);
}

CString CProfileStore::GetString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
    if (lpszDefault == NULL)
        lpszDefault = L"";
    if (m_strRegistryKey.IsEmpty())
    {
        // INI values longer than this buffer come back cut to 4095 characters.
        wchar_t szValue[4096];
        ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault, szValue, _countof(szValue), m_strIniFile);
        return szValue;
    }
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == NULL)
        return lpszDefault;
    DWORD dwType = 0, dwSize = 0;
    LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, NULL, &dwSize);
    CString strValue = lpszDefault;
    // Only string types up to 1 MB are read; anything else keeps the default.
    if (lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ) && dwSize <= 0x100000)
    {
        // The stored text need not end in a zero: room for one more.
        int nChars = (int)(dwSize / sizeof(wchar_t));
        LPWSTR pBuf = strValue.GetBuffer(nChars + 1);
        lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, reinterpret_cast<BYTE*>(pBuf), &dwSize);
        // The second query gives dwSize in bytes: "abc" with its terminator is 8 bytes, so index 4
        // receives a zero. If the query fails, the buffer is emptied before the default is
        // restored.
        pBuf[lResult == ERROR_SUCCESS ? dwSize / sizeof(wchar_t) : 0] = 0;
        strValue.ReleaseBuffer();
        if (lResult != ERROR_SUCCESS)
            strValue = lpszDefault;
    }
    ::RegCloseKey(hKey);
    return strValue;
}

BOOL CProfileStore::GetBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes) const
{
    *ppData = NULL;
    *pBytes = 0;
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == NULL)
        return FALSE;
    DWORD dwType = 0, dwSize = 0;
    LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, NULL, &dwSize);
    // Only non-empty REG_BINARY values are read; the caller owns *ppData and frees it with
    // delete[].
    if (lResult == ERROR_SUCCESS && dwType == REG_BINARY && dwSize > 0)
    {
        *ppData = new BYTE[dwSize];
        lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, *ppData, &dwSize);
        if (lResult == ERROR_SUCCESS)
            *pBytes = dwSize;
        else
        {
            delete[] * ppData;
            *ppData = NULL;
        }
    }
    ::RegCloseKey(hKey);
    // TRUE exactly when data was returned.
    return *ppData != NULL;
}

BOOL CProfileStore::WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_strRegistryKey.IsEmpty())
    {
        CString strValue;
        // In INI mode the number is stored as decimal text.
        strValue.Format(L"%d", nValue);
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, strValue, m_strIniFile);
    }
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == NULL)
        return FALSE;
    // The bits are kept as they are, so -1 is stored as 0xFFFFFFFF and GetInt returns 4294967295.
    DWORD dwValue = (DWORD)nValue;
    LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                                    sizeof(dwValue));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

BOOL CProfileStore::WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_strRegistryKey.IsEmpty())
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_strIniFile);
    // A NULL entry deletes the whole section, subkeys included; a section that is already absent
    // counts as success.
    if (lpszEntry == NULL)
    {
        HKEY hAppKey = OpenAppKey();
        if (hAppKey == NULL)
            return FALSE;
        LONG lResult = ::RegDeleteTreeW(hAppKey, lpszSection);
        ::RegCloseKey(hAppKey);
        return lResult == ERROR_SUCCESS || lResult == ERROR_FILE_NOT_FOUND;
    }
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == NULL)
        return FALSE;
    LONG lResult;
    // A NULL value deletes the entry, and an absent entry still counts as success.
    if (lpszValue == NULL)
        lResult = ::RegDeleteValueW(hKey, lpszEntry);
    else
        lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                   (DWORD)((wcslen(lpszValue) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS || (lpszValue == NULL && lResult == ERROR_FILE_NOT_FOUND);
}

BOOL CProfileStore::WriteBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData, UINT nBytes)
{
    // There is no INI branch here: with no registry key, OpenSectionKey returns NULL and the write
    // fails. GetBinary behaves the same way.
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == NULL)
        return FALSE;
    LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}
