#pragma once
#include "ClassLibApi.h"
#include <type_traits>

class CStringA;
class CString;

namespace ClassLibFormat
{
// Format arguments pass through the C variadic call: a CString becomes its text, other classes are refused.
inline const wchar_t* Arg(const CString& s);
template <class T>
inline std::decay_t<const T> Arg(const T& value)
{
    static_assert(std::is_scalar<std::decay_t<const T>>::value,
                  "CString::Format takes numbers, pointers and CString; pass other objects' text explicitly");
    return value;
}
}  // namespace ClassLibFormat

// UTF-16 text. The characters live in one block allocated by the layer; sizeof(CString) is one pointer.
class CLASSLIB_API CString
{
public:
    CString();
    CString(const CString& src);
    CString(CString&& src) noexcept;
    CString(LPCWSTR psz);                // a MAKEINTRESOURCE value loads that string resource
    CString(LPCWSTR pch, int nLength);
    CString(LPCSTR psz);                 // ANSI code page
    CString(LPCSTR pch, int nLength);
    CString(WCHAR ch, int nRepeat = 1);
    explicit CString(const CStringA& src);
    ~CString();

    CString& operator=(const CString& src);
    CString& operator=(CString&& src) noexcept;
    CString& operator=(LPCWSTR psz);
    CString& operator=(LPCSTR psz);
    CString& operator=(WCHAR ch);
    CString& operator+=(const CString& src);
    CString& operator+=(LPCWSTR psz);
    CString& operator+=(WCHAR ch);

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    LPCWSTR GetString() const { return m_pszData; }
    operator LPCWSTR() const { return m_pszData; }
    // Index 0..GetLength() (the terminator may be read); anything else fails fast.
    WCHAR GetAt(int nIndex) const;
    WCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, WCHAR ch);

    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    int Find(WCHAR ch, int nStart = 0) const;
    int Find(LPCWSTR pszSub, int nStart = 0) const;
    int ReverseFind(WCHAR ch) const;
    int Replace(WCHAR chOld, WCHAR chNew);
    int Replace(LPCWSTR pszOld, LPCWSTR pszNew);
    int Remove(WCHAR ch);
    int Insert(int nIndex, WCHAR ch);
    int Insert(int nIndex, LPCWSTR psz);
    int Delete(int nIndex, int nCount = 1);
    CString& MakeLower();
    CString& MakeUpper();
    CString& Trim();
    CString& Trim(WCHAR chTarget);
    CString& Trim(LPCWSTR pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(WCHAR chTarget);
    CString& TrimLeft(LPCWSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(WCHAR chTarget);
    CString& TrimRight(LPCWSTR pszTargets);

    int Compare(LPCWSTR psz) const;        // ordinal
    int CompareNoCase(LPCWSTR psz) const;

    // printf formatting with the Microsoft run-time's rules (%s is wide text, %.f rounds half away from zero).
    template <class... Args>
    void Format(LPCWSTR pszFormat, const Args&... args)
    {
        FormatUnchecked(pszFormat, ClassLibFormat::Arg(args)...);
    }
    // String nFormatID as AfxLoadFormatString gives it (a string source's text only with the built-in conversions).
    template <class... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        const CString strFormat = LoadFormat(nFormatID);
        FormatUnchecked(strFormat.GetString(), ClassLibFormat::Arg(args)...);
    }
    void FormatV(LPCWSTR pszFormat, va_list args);

    // Looks in the resource module first, then in this layer; FALSE and an empty string when absent.
    BOOL LoadString(UINT nID);

    LPWSTR GetBuffer();
    LPWSTR GetBuffer(int nMinBufferLength);
    LPWSTR GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    static CString LoadFormat(UINT nFormatID);
    void __cdecl FormatUnchecked(LPCWSTR pszFormat, ...);
    void Assign(LPCWSTR pch, int nLength);
    CString& TrimLeftWhile(BOOL (*pfnMatch)(WCHAR, LPCWSTR), LPCWSTR pszTargets);
    CString& TrimRightWhile(BOOL (*pfnMatch)(WCHAR, LPCWSTR), LPCWSTR pszTargets);

    LPWSTR m_pszData;
};

CLASSLIB_API CString AFXAPI operator+(const CString& s1, const CString& s2);
CLASSLIB_API CString AFXAPI operator+(const CString& s1, LPCWSTR s2);
CLASSLIB_API CString AFXAPI operator+(LPCWSTR s1, const CString& s2);
CLASSLIB_API CString AFXAPI operator+(const CString& s1, WCHAR ch);
CLASSLIB_API CString AFXAPI operator+(WCHAR ch, const CString& s2);

inline bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
inline bool operator==(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator<(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) < 0; }
inline bool operator<(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }

inline const wchar_t* ClassLibFormat::Arg(const CString& s)
{
    return s.GetString();
}
