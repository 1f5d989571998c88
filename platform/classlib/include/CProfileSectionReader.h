#pragma once
// Many integers of one profile section, read with the section opened once: a saved bar layout reads about a
// hundred of them while the program starts, and opening the keys for each took a twentieth of the start-up.
#include "ClassLibCore.h"

class CProfileStore;

class CLASSLIB_API CProfileSectionReader
{
public:
    CProfileSectionReader(const CProfileStore& profile, LPCTSTR lpszSection);
    ~CProfileSectionReader();
    CProfileSectionReader(const CProfileSectionReader&) = delete;
    CProfileSectionReader& operator=(const CProfileSectionReader&) = delete;

    // nDefault when the entry is missing or not a 32-bit integer.
    UINT GetInt(LPCTSTR lpszEntry, int nDefault) const;

private:
    const CProfileStore& m_profile;
    CString m_strSection;
    HKEY m_hKey;  // NULL for a file profile or a missing section
};
