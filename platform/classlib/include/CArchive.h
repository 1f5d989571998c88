#pragma once
#include "CArchiveException.h"
#include "CString.h"

class CFile;
class CDocument;

// Buffered binary stream over a CFile, in the class library's byte format: little-endian numbers,
// bool as one byte, CString as a length-prefixed UTF-16 string. Reading past the end throws
// CArchiveException* (endOfFile); lengths read from the file are checked before anything is allocated.
class CLASSLIB_API CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4
    };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();  // Close() unless aborted or closed; errors at that point are dropped

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Up to nMax bytes; fewer at the end of the file, without an exception.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    // Flushes (a loading archive gives unread bytes back to the file) and detaches from the file,
    // which stays open for its owner.
    void Close();
    // Detaches without flushing; the file stays open for its owner.
    void Abort();
    // Throws endOfFile unless at least nBytes remain to be read (for counts read from the file).
    void RequireBytes(ULONGLONG nBytes);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(char ch);
    CArchive& operator<<(signed char ch);
    CArchive& operator<<(bool b);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short n);
    CArchive& operator<<(wchar_t ch);
    CArchive& operator<<(int n);
    CArchive& operator<<(UINT n);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(LONGLONG n);
    CArchive& operator<<(ULONGLONG n);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& str);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(signed char& ch);
    CArchive& operator>>(bool& b);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& n);
    CArchive& operator>>(wchar_t& ch);
    CArchive& operator>>(int& n);
    CArchive& operator>>(UINT& n);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(LONGLONG& n);
    CArchive& operator>>(ULONGLONG& n);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(CString& str);

    CDocument* m_pDocument;
    CString m_strFileName;

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    void WriteLE(ULONGLONG value, UINT nBytes);
    ULONGLONG ReadLE(UINT nBytes);
    void ReadExactly(void* lpBuf, UINT nCount);
    UINT ReadStringLength(BOOL& bUnicode);
    void FillBuffer();
    void RequireMode(BOOL bLoading) const;
    void Detach();

    CFile* m_pFile;
    UINT m_nMode;
    BOOL m_bUserBuf;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
};
