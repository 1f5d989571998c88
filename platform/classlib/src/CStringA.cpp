/*
 * Implements the narrow-character counterpart of CString on StringStore<char>, holding one data
 * pointer that starts as Store::Empty. Assign copies bytes into a newly reserved block. AssignWide
 * converts wide text to the ANSI code page through GetBuffer and ReleaseBuffer. CString and
 * CStdioFile use it to move text between wide and byte form.
 */
#include "CStringA.h"
#include "CInvalidArgException.h"
#include "CString.h"
#include "StringStore.h"

typedef StringStore<char> Store;

CStringA::CStringA() : m_pszData(Store::Empty()) {}

CStringA::CStringA(const CStringA& src) : m_pszData(Store::Empty())
{
    Assign(src.m_pszData, src.GetLength());
}

CStringA::CStringA(LPCSTR psz) : m_pszData(Store::Empty())
{
    Assign(psz, psz ? int(strlen(psz)) : 0);
}

CStringA::CStringA(LPCSTR pch, int nLength) : m_pszData(Store::Empty())
{
    if (nLength < 0)
        AfxFailInvalidArg("CStringA: negative length");
    Assign(pch, nLength);
}

CStringA::CStringA(LPCWSTR psz) : m_pszData(Store::Empty())
{
    AssignWide(psz, psz ? int(wcslen(psz)) : 0);
}

CStringA::CStringA(const CString& src) : m_pszData(Store::Empty())
{
    AssignWide(src.GetString(), src.GetLength());
}

CStringA::~CStringA()
{
    Store::Release(m_pszData);
}

CStringA& CStringA::operator=(const CStringA& src)
{
    Assign(src.m_pszData, src.GetLength());
    return *this;
}

CStringA& CStringA::operator=(LPCSTR psz)
{
    Assign(psz, psz ? int(strlen(psz)) : 0);
    return *this;
}

CStringA& CStringA::operator=(LPCWSTR psz)
{
    AssignWide(psz, psz ? int(wcslen(psz)) : 0);
    return *this;
}

void CStringA::Assign(LPCSTR pch, int nLength)
{
    if (nLength == 0)
    {
        Empty();
        return;
    }
    // Unlike CString::Assign, every assignment allocates a new block. The copy happens before the
    // old block is released, so self-assignment still reads valid bytes.
    LPSTR pNew = Store::Reserve(Store::Empty(), nLength, 0);
    memcpy(pNew, pch, size_t(nLength));
    Store::SetLength(pNew, nLength);
    Store::Release(m_pszData);
    m_pszData = pNew;
}

void CStringA::AssignWide(LPCWSTR pch, int nLength)
{
    // Emptied first, so a zero length leaves an empty string.
    Empty();
    if (nLength == 0)
        return;
    // Two passes: the first counts the ANSI bytes needed, the second writes them into a buffer of
    // exactly that size.
    int nBytes = WideCharToMultiByte(CP_ACP, 0, pch, nLength, NULL, 0, NULL, NULL);
    LPSTR p = GetBuffer(nBytes);
    WideCharToMultiByte(CP_ACP, 0, pch, nLength, p, nBytes, NULL, NULL);
    ReleaseBuffer(nBytes);
}

int CStringA::GetLength() const
{
    return Store::Length(m_pszData);
}

BOOL CStringA::IsEmpty() const
{
    return GetLength() == 0;
}

void CStringA::Empty()
{
    Store::Release(m_pszData);
    m_pszData = Store::Empty();
}

int CStringA::Compare(LPCSTR psz) const
{
    // A NULL argument compares as the empty string.
    return strcmp(m_pszData, psz ? psz : "");
}

LPSTR CStringA::GetBuffer(int nMinBufferLength)
{
    if (nMinBufferLength < 0)
        AfxFailInvalidArg("CStringA::GetBuffer: negative length");
    int nLength = GetLength();
    int nWanted = nMinBufferLength > nLength ? nMinBufferLength : nLength;
    // The request never drops below the current length, and at least one byte is reserved.
    m_pszData = Store::Reserve(m_pszData, nWanted > 0 ? nWanted : 1, nLength);
    return m_pszData;
}

void CStringA::ReleaseBuffer(int nNewLength)
{
    int nCapacity = Store::Capacity(m_pszData);
    // A negative length means the new length is found by scanning for a terminator within the
    // capacity.
    if (nNewLength < 0)
        nNewLength = int(strnlen(m_pszData, size_t(nCapacity)));
    if (nNewLength > nCapacity)
        AfxFailInvalidArg("CStringA::ReleaseBuffer: length beyond the buffer");
    Store::SetLength(m_pszData, nNewLength);
}
