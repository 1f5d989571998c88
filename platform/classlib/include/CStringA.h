#pragma once
#include "ClassLibApi.h"

class CString;

// 8-bit text in the ANSI code page, for the few places that need narrow strings (paths, tool tips).
class CLASSLIB_API CStringA
{
public:
    CStringA();
    CStringA(const CStringA& src);
    CStringA(LPCSTR psz);
    CStringA(LPCSTR pch, int nLength);
    CStringA(LPCWSTR psz);  // converted to the ANSI code page
    CStringA(const CString& src);
    ~CStringA();

    CStringA& operator=(const CStringA& src);
    CStringA& operator=(LPCSTR psz);
    CStringA& operator=(LPCWSTR psz);

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    LPCSTR GetString() const { return m_pszData; }
    operator LPCSTR() const { return m_pszData; }
    int Compare(LPCSTR psz) const;

    LPSTR GetBuffer(int nMinBufferLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    void Assign(LPCSTR pch, int nLength);
    void AssignWide(LPCWSTR pch, int nLength);

    LPSTR m_pszData;
};

inline bool operator==(const CStringA& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator!=(const CStringA& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
