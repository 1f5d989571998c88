/*
 * Implements a wide string held as a single character pointer whose length and capacity are
 * managed by StringStore. Writes go through Assign, which reuses the block when it is large
 * enough, or through GetBuffer and ReleaseBuffer. GetBuffer reserves room, and ReleaseBuffer
 * records the new length. Searching, slicing and trimming clamp out-of-range indices instead of
 * failing. Narrow text is converted with the ANSI code page, and integer resource IDs passed as
 * pointers load string resources.
 */
#include "CString.h"
#include "AfxCore.h"
#include "AfxStringSource.h"
#include "CInvalidArgException.h"
#include "CStringA.h"
#include "StringStore.h"
#include <cstdarg>
#include <cwchar>
#include <cwctype>

typedef StringStore<WCHAR> Store;

namespace
{
int SafeLength(LPCWSTR psz)
{
    return psz ? int(wcslen(psz)) : 0;
}

// Trim predicates all share one signature; this one ignores the target argument.
BOOL IsSpace(WCHAR ch, LPCWSTR)
{
    return iswspace(ch) ? TRUE : FALSE;
}

BOOL IsChar(WCHAR ch, LPCWSTR pszTarget)
{
    return ch == *pszTarget;
}

BOOL IsInSet(WCHAR ch, LPCWSTR pszTargets)
{
    // The terminator is never a match, and a NULL set matches nothing.
    return pszTargets && ch != 0 && wcschr(pszTargets, ch) != NULL;
}
}  // namespace

CString::CString() : m_pszData(Store::Empty()) {}

CString::CString(const CString& src) : m_pszData(Store::Empty())
{
    Assign(src.m_pszData, src.GetLength());
}

CString::CString(CString&& src) noexcept : m_pszData(src.m_pszData)
{
    // The source is left as a valid empty string.
    src.m_pszData = Store::Empty();
}

CString::CString(LPCWSTR psz) : m_pszData(Store::Empty())
{
    // A pointer value small enough for IS_INTRESOURCE is taken as a string resource ID and loaded,
    // not read as text.
    if (psz != NULL && IS_INTRESOURCE(psz))
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
    else
        Assign(psz, SafeLength(psz));
}

CString::CString(LPCWSTR pch, int nLength) : m_pszData(Store::Empty())
{
    if (nLength < 0)
        AfxFailInvalidArg("CString: negative length");
    Assign(pch, nLength);
}

CString::CString(LPCSTR psz) : CString(psz, psz ? int(strlen(psz)) : 0) {}

CString::CString(LPCSTR pch, int nLength) : m_pszData(Store::Empty())
{
    if (nLength < 0)
        AfxFailInvalidArg("CString: negative length");
    if (nLength == 0)
        return;
    // Conversion takes two passes: the first counts the wide characters, the second writes them
    // into a buffer of that size.
    int nWide = MultiByteToWideChar(CP_ACP, 0, pch, nLength, NULL, 0);
    LPWSTR p = GetBuffer(nWide);
    MultiByteToWideChar(CP_ACP, 0, pch, nLength, p, nWide);
    ReleaseBuffer(nWide);
}

CString::CString(WCHAR ch, int nRepeat) : m_pszData(Store::Empty())
{
    // A count of zero or less gives an empty string.
    if (nRepeat <= 0)
        return;
    LPWSTR p = GetBuffer(nRepeat);
    for (int i = 0; i < nRepeat; ++i)
        p[i] = ch;
    ReleaseBuffer(nRepeat);
}

CString::CString(const CStringA& src) : CString(src.GetString(), src.GetLength()) {}

CString::~CString()
{
    Store::Release(m_pszData);
}

CString& CString::operator=(const CString& src)
{
    Assign(src.m_pszData, src.GetLength());
    return *this;
}

CString& CString::operator=(CString&& src) noexcept
{
    // The buffers are swapped, so this string's old contents are released when src is destroyed.
    LPWSTR p = m_pszData;
    m_pszData = src.m_pszData;
    src.m_pszData = p;
    return *this;
}

CString& CString::operator=(LPCWSTR psz)
{
    if (psz != NULL && IS_INTRESOURCE(psz))
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
    else
        Assign(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    return *this = CString(psz);
}

CString& CString::operator=(WCHAR ch)
{
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& src)
{
    return *this += src.GetString();
}

CString& CString::operator+=(LPCWSTR psz)
{
    int nAdd = SafeLength(psz);
    int nLength = GetLength();
    if (nAdd == 0)
        return *this;
    if (psz >= m_pszData && psz <= m_pszData + nLength)  // a piece of this string moves when the block grows
        return *this += CString(psz, nAdd);
    // One character is kept free for the terminator, so the combined length may reach at most
    // INT_MAX - 1.
    if (nAdd > INT_MAX - 1 - nLength)
        AfxThrowMemoryException();
    LPWSTR p = GetBuffer(nLength + nAdd);
    wmemcpy(p + nLength, psz, nAdd);
    ReleaseBuffer(nLength + nAdd);
    return *this;
}

CString& CString::operator+=(WCHAR ch)
{
    int nLength = GetLength();
    LPWSTR p = GetBuffer(nLength + 1);
    p[nLength] = ch;
    ReleaseBuffer(nLength + 1);
    return *this;
}

void CString::Assign(LPCWSTR pch, int nLength)
{
    if (nLength == 0)
    {
        Empty();
        return;
    }
    // wmemmove is used because pch may lie inside this string's own buffer, as in self-assignment.
    if (nLength <= Store::Capacity(m_pszData))
    {
        wmemmove(m_pszData, pch, nLength);
        Store::SetLength(m_pszData, nLength);
        return;
    }
    // A larger block is filled before the old one is released, so a source inside the old block is
    // still readable while copying.
    LPWSTR pNew = Store::Reserve(Store::Empty(), nLength, 0);
    wmemcpy(pNew, pch, nLength);
    Store::SetLength(pNew, nLength);
    Store::Release(m_pszData);
    m_pszData = pNew;
}

int CString::GetLength() const
{
    return Store::Length(m_pszData);
}

BOOL CString::IsEmpty() const
{
    return GetLength() == 0;
}

void CString::Empty()
{
    Store::Release(m_pszData);
    m_pszData = Store::Empty();
}

WCHAR CString::GetAt(int nIndex) const
{
    // An index equal to the length is allowed and returns the terminating zero.
    if (nIndex < 0 || nIndex > GetLength())
        AfxFailInvalidArg("CString::GetAt: index out of range");
    return m_pszData[nIndex];
}

void CString::SetAt(int nIndex, WCHAR ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxFailInvalidArg("CString::SetAt: index out of range");
    m_pszData[nIndex] = ch;
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    int nLength = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > nLength)
        nCount = nLength;
    return Mid(nLength - nCount, nCount);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

// Both arguments are clamped. Examples: "hello".Mid(3, 10) gives "lo", and Mid(-2, 3) gives "hel".
CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > nLength)
        nFirst = nLength;
    if (nCount < 0)
        nCount = 0;
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    return CString(m_pszData + nFirst, nCount);
}

int CString::Find(WCHAR ch, int nStart) const
{
    // A start at or past the last character returns -1. Searching for the terminator also returns
    // -1, though wcschr would find it.
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    LPCWSTR p = wcschr(m_pszData + nStart, ch);
    return p && ch != 0 ? int(p - m_pszData) : -1;
}

int CString::Find(LPCWSTR pszSub, int nStart) const
{
    // Unlike the character form, nStart may equal the length. An empty substring matches at
    // nStart.
    if (pszSub == NULL || nStart < 0 || nStart > GetLength())
        return -1;
    LPCWSTR p = wcsstr(m_pszData + nStart, pszSub);
    return p ? int(p - m_pszData) : -1;
}

int CString::ReverseFind(WCHAR ch) const
{
    LPCWSTR p = wcsrchr(m_pszData, ch);
    return p && ch != 0 ? int(p - m_pszData) : -1;
}

int CString::Replace(WCHAR chOld, WCHAR chNew)
{
    int nCount = 0;
    for (int i = 0, n = GetLength(); i < n; ++i)
    {
        if (m_pszData[i] == chOld)
        {
            m_pszData[i] = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew)
{
    int nOld = SafeLength(pszOld);
    if (nOld == 0)
        return 0;
    CString strResult;
    int nCount = 0;
    int nFrom = 0;
    // The search resumes after each match, so replacement text is never searched again. Example:
    // "aaa" with "aa" to "b" matches once at 0 and gives "ba".
    for (int nAt = Find(pszOld); nAt >= 0; nAt = Find(pszOld, nFrom))
    {
        strResult += Mid(nFrom, nAt - nFrom);
        // A NULL replacement deletes each match.
        strResult += pszNew ? pszNew : L"";
        nFrom = nAt + nOld;
        ++nCount;
    }
    // With no match, the string is left untouched.
    if (nCount > 0)
        *this = strResult + Mid(nFrom);
    return nCount;
}

int CString::Remove(WCHAR ch)
{
    int nLength = GetLength();
    int nKept = 0;
    // Kept characters are compacted in place; the number removed is returned.
    for (int i = 0; i < nLength; ++i)
        if (m_pszData[i] != ch)
            m_pszData[nKept++] = m_pszData[i];
    Store::SetLength(m_pszData, nKept);
    return nLength - nKept;
}

int CString::Insert(int nIndex, WCHAR ch)
{
    return Insert(nIndex, CString(ch, 1));
}

int CString::Insert(int nIndex, LPCWSTR psz)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > GetLength())
        nIndex = GetLength();
    // The result is built in a new string, so psz may point into this one.
    CString strResult = Left(nIndex);
    strResult += psz;
    strResult += Mid(nIndex);
    *this = static_cast<CString&&>(strResult);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    // Nothing happens when nCount is not positive or nIndex is past the end; the new length is
    // returned either way.
    if (nCount > 0 && nIndex < nLength)
    {
        if (nCount > nLength - nIndex)
            nCount = nLength - nIndex;
        wmemmove(m_pszData + nIndex, m_pszData + nIndex + nCount, nLength - nIndex - nCount);
        Store::SetLength(m_pszData, nLength - nCount);
    }
    return GetLength();
}

CString& CString::MakeLower()
{
    if (GetLength() > 0)
        CharLowerBuffW(m_pszData, GetLength());
    return *this;
}

CString& CString::MakeUpper()
{
    if (GetLength() > 0)
        CharUpperBuffW(m_pszData, GetLength());
    return *this;
}

CString& CString::TrimLeftWhile(BOOL (*pfnMatch)(WCHAR, LPCWSTR), LPCWSTR pszTargets)
{
    int nLength = GetLength();
    int nSkip = 0;
    while (nSkip < nLength && pfnMatch(m_pszData[nSkip], pszTargets))
        ++nSkip;
    // The left trim copies the remaining text into a new string, while the right trim only
    // shortens the length in place.
    return *this = Mid(nSkip);
}

CString& CString::TrimRightWhile(BOOL (*pfnMatch)(WCHAR, LPCWSTR), LPCWSTR pszTargets)
{
    int nLength = GetLength();
    while (nLength > 0 && pfnMatch(m_pszData[nLength - 1], pszTargets))
        --nLength;
    Store::SetLength(m_pszData, nLength);
    return *this;
}

CString& CString::Trim()
{
    // Trimming the right first leaves fewer characters for the left trim to copy.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(WCHAR chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCWSTR pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

CString& CString::TrimLeft()
{
    return TrimLeftWhile(IsSpace, NULL);
}

CString& CString::TrimLeft(WCHAR chTarget)
{
    return TrimLeftWhile(IsChar, &chTarget);
}

CString& CString::TrimLeft(LPCWSTR pszTargets)
{
    return TrimLeftWhile(IsInSet, pszTargets);
}

CString& CString::TrimRight()
{
    return TrimRightWhile(IsSpace, NULL);
}

CString& CString::TrimRight(WCHAR chTarget)
{
    return TrimRightWhile(IsChar, &chTarget);
}

CString& CString::TrimRight(LPCWSTR pszTargets)
{
    return TrimRightWhile(IsInSet, pszTargets);
}

int CString::Compare(LPCWSTR psz) const
{
    // A NULL argument compares as the empty string.
    return wcscmp(m_pszData, psz ? psz : L"");
}

int CString::CompareNoCase(LPCWSTR psz) const
{
    return _wcsicmp(m_pszData, psz ? psz : L"");
}

void CString::FormatV(LPCWSTR pszFormat, va_list args)
{
    if (pszFormat == NULL)
        AfxFailInvalidArg("CString::Format: null format");
    // The list is copied because measuring consumes the arguments, and the same arguments are
    // needed again for writing.
    va_list argsForCount;
    va_copy(argsForCount, args);
    int nLength = _vscwprintf(pszFormat, argsForCount);
    va_end(argsForCount);
    if (nLength < 0)
        AfxFailInvalidArg("CString::Format: invalid format");
    CString strResult;
    LPWSTR p = strResult.GetBuffer(nLength);
    // The buffer size passed includes the terminator, one more than the measured length.
    _vsnwprintf(p, size_t(nLength) + 1, pszFormat, args);
    strResult.ReleaseBuffer(nLength);
    *this = static_cast<CString&&>(strResult);
}

CString CString::LoadFormat(UINT nFormatID)
{
    CString strFormat;
    AfxLoadFormatString(nFormatID, strFormat);
    return strFormat;
}

void __cdecl CString::FormatUnchecked(LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

BOOL CString::LoadString(UINT nID)
{
    // Per string, not per string block: a program that overrides one of the layer's strings keeps the others.
    const HINSTANCE modules[] = {AfxGetResourceHandle(), AfxGetClassLibHandle()};
    for (HINSTANCE hModule : modules)
    {
        LPCWSTR pText = NULL;
        // A buffer size of 0 makes LoadStringW return a read-only pointer to the resource text and
        // its length instead of copying it.
        int nLength = ::LoadStringW(hModule, nID, reinterpret_cast<LPWSTR>(&pText), 0);
        if (nLength > 0 && pText != NULL)
        {
            Assign(pText, nLength);
            return TRUE;
        }
    }
    // An ID found in neither module empties the string and returns FALSE.
    Empty();
    return FALSE;
}

LPWSTR CString::GetBuffer()
{
    return GetBuffer(0);
}

LPWSTR CString::GetBuffer(int nMinBufferLength)
{
    if (nMinBufferLength < 0)
        AfxFailInvalidArg("CString::GetBuffer: negative length");
    int nLength = GetLength();
    // The request never drops below the current length, and at least one character is reserved, so
    // the existing text fits.
    int nWanted = nMinBufferLength > nLength ? nMinBufferLength : nLength;
    m_pszData = Store::Reserve(m_pszData, nWanted > 0 ? nWanted : 1, nLength);
    return m_pszData;
}

LPWSTR CString::GetBufferSetLength(int nLength)
{
    GetBuffer(nLength);
    // The length is set now, so the caller must fill all nLength characters.
    Store::SetLength(m_pszData, nLength);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    int nCapacity = Store::Capacity(m_pszData);
    // A negative length means the new length is found by scanning for a terminator within the
    // capacity.
    if (nNewLength < 0)
        nNewLength = int(wcsnlen(m_pszData, size_t(nCapacity)));
    if (nNewLength > nCapacity)
        AfxFailInvalidArg("CString::ReleaseBuffer: length beyond the buffer");
    Store::SetLength(m_pszData, nNewLength);
}

CString AFXAPI operator+(const CString& s1, const CString& s2)
{
    return s1 + s2.GetString();
}

CString AFXAPI operator+(const CString& s1, LPCWSTR s2)
{
    CString strResult;
    // Room for both parts is reserved first, so assigning s1 and appending s2 need no further
    // allocation.
    strResult.GetBuffer(s1.GetLength() + SafeLength(s2));
    strResult = s1;
    strResult += s2;
    return strResult;
}

CString AFXAPI operator+(LPCWSTR s1, const CString& s2)
{
    return CString(s1) + s2;
}

CString AFXAPI operator+(const CString& s1, WCHAR ch)
{
    return s1 + CString(ch, 1);
}

CString AFXAPI operator+(WCHAR ch, const CString& s2)
{
    return CString(ch, 1) + s2;
}
