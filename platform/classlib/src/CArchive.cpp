/*
 * Buffers binary reads or writes of a CFile and encodes values little-endian. The constructor
 * fixes the direction. When loading, m_lpBufCur..m_lpBufMax holds bytes read ahead; when storing,
 * m_lpBufStart..m_lpBufCur holds bytes not yet written. Fixed-size values go through WriteLE and
 * ReadLE, and strings through a length prefix with escapes. RequireBytes checks a decoded length
 * against what the file still holds before memory is sized from it. Close flushes and detaches,
 * and every later read or write throws.
 */
#include "CArchive.h"
#include "AfxCore.h"
#include "CFile.h"
#include "CStringA.h"
#include <cstring>

namespace
{
// Smallest buffer the archive allocates itself; a caller's buffer may be smaller.
const UINT kMinBufSize = 128;
// Longest string the archive will build; anything longer is treated as a damaged file.
const ULONGLONG kMaxStringUnits = 0x3FFFFFFF;
}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode), m_bUserBuf(lpBuf != NULL)
{
    if (pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException);
    m_strFileName = pFile->GetFilePath();
    if (m_bUserBuf && nBufSize <= 0)
        AfxThrowArchiveException(CArchiveException::bufferFull, m_strFileName);
    // Example: nBufSize 64 without a user buffer gives 128 and 4096 gives 4096; a user buffer
    // keeps its given size.
    m_nBufSize = m_bUserBuf || nBufSize > int(kMinBufSize) ? UINT(nBufSize) : kMinBufSize;
    m_lpBufStart = m_bUserBuf ? static_cast<BYTE*>(lpBuf) : static_cast<BYTE*>(AfxAllocBlock(m_nBufSize));
    m_lpBufCur = m_lpBufStart;
    // Loading starts empty, so the first read fills the buffer; storing starts with the whole
    // buffer free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive()
{
    // Close may throw from the file, and a destructor must not let that out.
    if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Close();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    Detach();
}

void CArchive::Detach()
{
    if (!m_bUserBuf)
        AfxFreeBlock(m_lpBufStart);
    m_lpBufStart = m_lpBufCur = m_lpBufMax = NULL;
    // Marking the buffer as not owned makes a second Detach free nothing.
    m_bUserBuf = TRUE;
    // A null file marks the archive closed; RequireMode, Flush and Close all check it.
    m_pFile = NULL;
}

void CArchive::RequireMode(BOOL bLoading) const
{
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (bLoading && !IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (!bLoading && IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::FillBuffer()
{
    m_lpBufCur = m_lpBufStart;
    // The file may return fewer bytes at its end; m_lpBufMax marks how many are valid.
    m_lpBufMax = m_lpBufStart + m_pFile->Read(m_lpBufStart, m_nBufSize);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    RequireMode(TRUE);
    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax)
    {
        // Example with a 128-byte buffer: asking 300 with nothing buffered reads all 300 directly;
        // asking 50 fills 128, copies 50 and leaves 78 for the next call.
        if (m_lpBufCur == m_lpBufMax)
        {
            if (nMax - nDone >= m_nBufSize)  // large blocks skip the buffer
            {
                UINT nRead = m_pFile->Read(pOut + nDone, nMax - nDone);
                nDone += nRead;
                // End of file returns the short count; ReadExactly turns that into an exception.
                if (nRead == 0)
                    break;
                continue;
            }
            FillBuffer();
            if (m_lpBufCur == m_lpBufMax)
                break;
        }
        UINT nAvailable = UINT(m_lpBufMax - m_lpBufCur);
        UINT nCopy = nMax - nDone < nAvailable ? nMax - nDone : nAvailable;
        memcpy(pOut + nDone, m_lpBufCur, nCopy);
        m_lpBufCur += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    RequireMode(FALSE);
    const BYTE* pIn = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0)
    {
        // Storing keeps m_lpBufMax at the buffer's end, so a full buffer is written out first.
        if (m_lpBufCur == m_lpBufMax)
            Flush();
        UINT nRoom = UINT(m_lpBufMax - m_lpBufCur);
        UINT nCopy = nMax < nRoom ? nMax : nRoom;
        memcpy(m_lpBufCur, pIn, nCopy);
        m_lpBufCur += nCopy;
        pIn += nCopy;
        nMax -= nCopy;
    }
}

void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsLoading())
    {
        // Give back what was buffered but not read, so the file position follows the archive.
        if (m_lpBufMax != m_lpBufCur)
            m_pFile->Seek(-LONGLONG(m_lpBufMax - m_lpBufCur), CFile::current);
        // An empty buffer makes the next Read refill from the new position.
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
        return;
    }
    BYTE* lpData = m_lpBufStart;
    UINT nCount = UINT(m_lpBufCur - m_lpBufStart);
    // Only Cur is reset; Max stays at the end, so the whole buffer is free again.
    m_lpBufCur = m_lpBufStart;
    m_pFile->Write(lpData, nCount);
}

void CArchive::Close()
{
    if (m_pFile == NULL)
        return;
    Flush();
    // Detach clears m_pFile, so a second Close returns at once.
    Detach();
}

void CArchive::Abort()
{
    // Drops buffered output without writing it and never touches the file.
    Detach();
}

// Example: 10 bytes buffered, 100 needed and 50 left in the file: 90 > 50 throws endOfFile before
// anything is allocated.
void CArchive::RequireBytes(ULONGLONG nBytes)
{
    RequireMode(TRUE);
    ULONGLONG nBuffered = ULONGLONG(m_lpBufMax - m_lpBufCur);
    if (nBytes <= nBuffered)
        return;
    ULONGLONG nLength = m_pFile->GetLength();
    ULONGLONG nPosition = m_pFile->GetPosition();
    // A position past the end counts as nothing left.
    ULONGLONG nInFile = nLength > nPosition ? nLength - nPosition : 0;
    if (nBytes - nBuffered > nInFile)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::WriteLE(ULONGLONG value, UINT nBytes)
{
    BYTE bytes[8];
    // Low byte first: 0x1234 with nBytes 2 writes 34 12. nBytes must be at most 8, the size of
    // bytes.
    for (UINT i = 0; i < nBytes; ++i)
        bytes[i] = BYTE(value >> (8 * i));
    Write(bytes, nBytes);
}

ULONGLONG CArchive::ReadLE(UINT nBytes)
{
    BYTE bytes[8];
    // A short read throws endOfFile, so value is never built from missing bytes.
    ReadExactly(bytes, nBytes);
    ULONGLONG value = 0;
    for (UINT i = 0; i < nBytes; ++i)
        value |= ULONGLONG(bytes[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(BYTE by) { WriteLE(by, 1); return *this; }
CArchive& CArchive::operator<<(char ch) { WriteLE(BYTE(ch), 1); return *this; }
CArchive& CArchive::operator<<(signed char ch) { WriteLE(BYTE(ch), 1); return *this; }
CArchive& CArchive::operator<<(bool b) { WriteLE(b ? 1 : 0, 1); return *this; }
CArchive& CArchive::operator<<(WORD w) { WriteLE(w, 2); return *this; }
// Signed values are stored as their two's-complement bits, and the readers cast them back.
CArchive& CArchive::operator<<(short n) { WriteLE(WORD(n), 2); return *this; }
CArchive& CArchive::operator<<(wchar_t ch) { WriteLE(WORD(ch), 2); return *this; }
CArchive& CArchive::operator<<(int n) { WriteLE(DWORD(n), 4); return *this; }
CArchive& CArchive::operator<<(UINT n) { WriteLE(n, 4); return *this; }
CArchive& CArchive::operator<<(LONG l) { WriteLE(DWORD(l), 4); return *this; }
CArchive& CArchive::operator<<(DWORD dw) { WriteLE(dw, 4); return *this; }
CArchive& CArchive::operator<<(LONGLONG n) { WriteLE(ULONGLONG(n), 8); return *this; }
CArchive& CArchive::operator<<(ULONGLONG n) { WriteLE(n, 8); return *this; }

CArchive& CArchive::operator<<(float f)
{
    // The bit pattern is copied, so NaNs and infinities survive unchanged.
    DWORD bits;
    memcpy(&bits, &f, sizeof bits);
    WriteLE(bits, 4);
    return *this;
}

CArchive& CArchive::operator<<(double d)
{
    ULONGLONG bits;
    memcpy(&bits, &d, sizeof bits);
    WriteLE(bits, 8);
    return *this;
}

// Always the Unicode form: FF, the marker FFFE, the length in UTF-16 units with escapes, the units.
CArchive& CArchive::operator<<(const CString& str)
{
    ULONGLONG nLength = ULONGLONG(str.GetLength());
    WriteLE(0xFF, 1);
    WriteLE(0xFFFE, 2);
    // Example: length 300 writes FF, FE FF, FF, 2C 01 and then 600 bytes; length 10 writes FF, FE
    // FF, 0A and then 20 bytes.
    if (nLength < 0xFF)
        WriteLE(nLength, 1);
    else if (nLength < 0xFFFE)
    {
        WriteLE(0xFF, 1);
        WriteLE(nLength, 2);
    }
    else
    {
        WriteLE(0xFF, 1);
        WriteLE(0xFFFF, 2);
        WriteLE(nLength, 4);
    }
    Write(str.GetString(), UINT(nLength) * 2);  // UTF-16LE is the memory layout on this target
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) { by = BYTE(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(char& ch) { ch = char(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(signed char& ch) { ch = (signed char)(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(bool& b) { b = ReadLE(1) != 0; return *this; }
CArchive& CArchive::operator>>(WORD& w) { w = WORD(ReadLE(2)); return *this; }
CArchive& CArchive::operator>>(short& n) { n = short(ReadLE(2)); return *this; }
CArchive& CArchive::operator>>(wchar_t& ch) { ch = wchar_t(ReadLE(2)); return *this; }
// The DWORD cast recovers negatives: 0xFFFFFFFF reads back as -1.
CArchive& CArchive::operator>>(int& n) { n = int(DWORD(ReadLE(4))); return *this; }
CArchive& CArchive::operator>>(UINT& n) { n = UINT(ReadLE(4)); return *this; }
CArchive& CArchive::operator>>(LONG& l) { l = LONG(DWORD(ReadLE(4))); return *this; }
CArchive& CArchive::operator>>(DWORD& dw) { dw = DWORD(ReadLE(4)); return *this; }
CArchive& CArchive::operator>>(LONGLONG& n) { n = LONGLONG(ReadLE(8)); return *this; }
CArchive& CArchive::operator>>(ULONGLONG& n) { n = ReadLE(8); return *this; }

CArchive& CArchive::operator>>(float& f)
{
    DWORD bits = DWORD(ReadLE(4));
    memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    ULONGLONG bits = ReadLE(8);
    memcpy(&d, &bits, sizeof d);
    return *this;
}

// The length escapes of a stored string; the marker FFFE after the first escape means UTF-16 units.
UINT CArchive::ReadStringLength(BOOL& bUnicode)
{
    bUnicode = FALSE;
    // An old narrow string starts directly with its length, while a Unicode string's leading FF FE
    // FF reads as an escape followed by the marker.
    ULONGLONG nLength = ReadLE(1);
    if (nLength < 0xFF)
        return UINT(nLength);
    nLength = ReadLE(2);
    // Tracing length 300: FF, then FFFE sets bUnicode, then FF, then 0x012C = 300 passes the <
    // 0xFFFF test below.
    if (nLength == 0xFFFE)
    {
        bUnicode = TRUE;
        nLength = ReadLE(1);
        if (nLength < 0xFF)
            return UINT(nLength);
        nLength = ReadLE(2);
    }
    if (nLength < 0xFFFF)
        return UINT(nLength);
    nLength = ReadLE(4);
    // A 4-byte escape of all ones announces an 8-byte length.
    if (nLength == 0xFFFFFFFF)
        nLength = ReadLE(8);
    if (nLength > kMaxStringUnits)
    {
        RequireBytes(nLength);  // a damaged file usually ends first
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    }
    return UINT(nLength);
}

CArchive& CArchive::operator>>(CString& str)
{
    BOOL bUnicode;
    UINT nLength = ReadStringLength(bUnicode);
    // nLength is at most 0x3FFFFFFF, so nLength * 2 is at most 0x7FFFFFFE and fits in UINT and in
    // GetBuffer's int.
    RequireBytes(ULONGLONG(nLength) * (bUnicode ? 2 : 1));
    if (bUnicode)
    {
        CString strRead;
        ReadExactly(strRead.GetBuffer(int(nLength)), nLength * 2);
        strRead.ReleaseBuffer(int(nLength));
        str = static_cast<CString&&>(strRead);
        return *this;
    }
    // Narrow strings are read as bytes and turned into a CString through its (char string, length)
    // constructor.
    CStringA strBytes;
    ReadExactly(strBytes.GetBuffer(int(nLength)), nLength);
    strBytes.ReleaseBuffer(int(nLength));
    str = CString(strBytes.GetString(), int(nLength));
    return *this;
}
