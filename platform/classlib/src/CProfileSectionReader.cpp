/*
 * Reads values from one profile section and keeps the section's registry key open for the reader's
 * lifetime, so repeated reads need not reopen it. Without a registry key, reads go through the
 * profile store's INI path.
 */
#include "CProfileSectionReader.h"

#include "CProfileStore.h"

CProfileSectionReader::CProfileSectionReader(const CProfileStore& profile, LPCTSTR lpszSection)
    : m_profile(profile), m_strSection(lpszSection), m_hKey(NULL)
{
    if (profile.GetRegistryKey() != NULL)
        m_hKey = profile.OpenSectionKey(lpszSection, FALSE);
}

CProfileSectionReader::~CProfileSectionReader()
{
    if (m_hKey != NULL)
        ::RegCloseKey(m_hKey);
}

UINT CProfileSectionReader::GetInt(LPCTSTR lpszEntry, int nDefault) const
{
    if (m_profile.GetRegistryKey() == NULL)
        return m_profile.GetInt(m_strSection, lpszEntry, nDefault);
    if (m_hKey == NULL)
        return (UINT)nDefault;
    DWORD dwValue = 0, dwType = 0, dwSize = sizeof(dwValue);
    const LONG lResult =
        ::RegQueryValueExW(m_hKey, lpszEntry, NULL, &dwType, reinterpret_cast<BYTE*>(&dwValue), &dwSize);
    // Only a 4-byte REG_DWORD counts; any other type or size returns the default.
    if (lResult != ERROR_SUCCESS || dwType != REG_DWORD || dwSize != sizeof(dwValue))
        return (UINT)nDefault;
    return dwValue;
}
