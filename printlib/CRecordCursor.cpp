/*
 * Reads and writes a template record's fields through a CFile, at a position the caller owns, so
 * the caller and every cursor on it share one running offset. Every read goes through ReadBytes,
 * which seeks before it reads and advances the position even when the field runs past the end of
 * the file. A cut record therefore shows as a position beyond the file length. Integers are
 * big-endian; a signed value is a sign byte followed by a 32-bit magnitude, and a string is a
 * length byte followed by that many bytes in code page 936.
 */
#include "CRecordCursor.h"
#include <climits>

namespace
{
const UINT kCodePage = 936;
const int kMaxStringBytes = 255;
}

bool CRecordCursor::ReadBytes(BYTE* pBuffer, UINT nCount)
{
    // The position moves on before the length check, so a short field still counts its full size,
    // while the value stays untouched because nothing is read.
    const ULONGLONG start = m_position;
    m_position += nCount;
    if (start + nCount > m_file.GetLength())
        return false;
    m_file.Seek(static_cast<LONGLONG>(start), CFile::begin);
    return m_file.Read(pBuffer, nCount) == nCount;
}

void CRecordCursor::WriteBytes(const BYTE* pBuffer, UINT nCount)
{
    m_file.Seek(static_cast<LONGLONG>(m_position), CFile::begin);
    m_file.Write(pBuffer, nCount);
    m_position += nCount;
}

bool CRecordCursor::ReadByte(int& value)
{
    BYTE b = 0;
    if (!ReadBytes(&b, 1))
        return false;
    value = b;
    return true;
}

bool CRecordCursor::ReadU16(int& value)
{
    BYTE b[2] = {};
    if (!ReadBytes(b, 2))
        return false;
    // E.g. the bytes 0x01 0x2C give 300.
    value = b[0] * 256 + b[1];
    return true;
}

bool CRecordCursor::ReadU32(DWORD& value)
{
    BYTE b[4] = {};
    if (!ReadBytes(b, 4))
        return false;
    value = (DWORD(b[0]) << 24) | (DWORD(b[1]) << 16) | (DWORD(b[2]) << 8) | DWORD(b[3]);
    return true;
}

bool CRecordCursor::ReadS32(int& value)
{
    BYTE b[5] = {};
    if (!ReadBytes(b, 5))
        return false;
    // b[0] is the sign: 1 means negative and any other byte positive. The magnitude can reach 2^32
    // − 1, so it is built in 64 bits and clamped to int; e.g. a magnitude of 3000000000 reads as
    // INT_MAX, or as INT_MIN with sign 1.
    const LONGLONG magnitude = (LONGLONG(b[1]) << 24) | (b[2] << 16) | (b[3] << 8) | b[4];
    const LONGLONG signedValue = b[0] == 1 ? -magnitude : magnitude;
    value = static_cast<int>(signedValue > INT_MAX ? INT_MAX : (signedValue < INT_MIN ? INT_MIN : signedValue));
    return true;
}

bool CRecordCursor::ReadS32(LONG& value)
{
    // n starts from value, so a failed read leaves value as it was.
    int n = static_cast<int>(value);
    if (!ReadS32(n))
        return false;
    value = n;
    return true;
}

bool CRecordCursor::ReadStr(CString& value)
{
    int nLength = 0;
    if (!ReadByte(nLength))
        return false;
    // A length byte is at most 255, so the 256-byte buffer always holds the text. A length of 0
    // reads nothing and gives an empty string.
    char buffer[kMaxStringBytes + 1] = {};
    if (nLength > 0 && !ReadBytes(reinterpret_cast<BYTE*>(buffer), static_cast<UINT>(nLength)))
        return false;
    value = FromCodePage(buffer, nLength);
    return true;
}

void CRecordCursor::WriteByte(int value)
{
    const BYTE b = static_cast<BYTE>(value);
    WriteBytes(&b, 1);
}

void CRecordCursor::WriteU16(int value)
{
    const unsigned u = static_cast<unsigned>(value) & 0xFFFF;
    const BYTE b[2] = {static_cast<BYTE>(u / 256), static_cast<BYTE>(u % 256)};
    WriteBytes(b, 2);
}

void CRecordCursor::WriteU32(DWORD value)
{
    const BYTE b[4] = {static_cast<BYTE>(value >> 24), static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
                       static_cast<BYTE>(value)};
    WriteBytes(b, 4);
}

void CRecordCursor::WriteS32(int value)
{
    // Negating in unsigned arithmetic lets INT_MIN give a magnitude of 2147483648 without
    // overflow. The sign byte is 1 for a negative value and 2 otherwise, e.g. -5 is written as 01
    // 00 00 00 05.
    const DWORD magnitude = value < 0 ? DWORD(0) - static_cast<DWORD>(value) : static_cast<DWORD>(value);
    WriteByte(value < 0 ? 1 : 2);
    WriteU32(magnitude);
}

void CRecordCursor::WriteStr(const CString& value)
{
    const std::string bytes = ToCodePage(value);
    // A text too long for one length byte is dropped, not cut, and reads back empty.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(kMaxStringBytes))
    {
        WriteByte(0);
        return;
    }
    WriteByte(static_cast<int>(bytes.size()));
    WriteBytes(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
}

std::string CRecordCursor::ToCodePage(const CString& text)
{
    const int nChars = text.GetLength();
    if (nChars == 0)
        return std::string();
    const int nBytes = ::WideCharToMultiByte(kCodePage, 0, text, nChars, nullptr, 0, nullptr, nullptr);
    // A failed size query gives an empty string, which WriteStr then writes as length 0.
    std::string bytes(static_cast<size_t>(nBytes > 0 ? nBytes : 0), '\0');
    if (nBytes > 0)
        ::WideCharToMultiByte(kCodePage, 0, text, nChars, &bytes[0], nBytes, nullptr, nullptr);
    return bytes;
}

CString CRecordCursor::FromCodePage(const char* pBytes, int nCount)
{
    if (nCount <= 0)
        return CString();
    const int nChars = ::MultiByteToWideChar(kCodePage, 0, pBytes, nCount, nullptr, 0);
    // Bytes that do not convert give an empty string.
    if (nChars <= 0)
        return CString();
    std::wstring wide(static_cast<size_t>(nChars), L'\0');
    ::MultiByteToWideChar(kCodePage, 0, pBytes, nCount, &wide[0], nChars);
    return CString(wide.c_str());
}
