#pragma once
// Reads and writes the big-endian fields of a template record at a running file position. Strings are
// code page 936 on disk whatever the system's code page, so a template reads the same everywhere.
#include "ClassLib.h"
#include <string>

class CRecordCursor
{
public:
    CRecordCursor(CFile& file, ULONGLONG& position) : m_file(file), m_position(position) {}

    // Each read advances by the field's size; a field cut short by the end of the file leaves the value as
    // it was and reports false.
    bool ReadByte(int& value);
    bool ReadU16(int& value);
    bool ReadU32(DWORD& value);
    bool ReadS32(int& value);
    bool ReadS32(LONG& value);
    bool ReadStr(CString& value);

    void WriteByte(int value);
    void WriteU16(int value);
    void WriteU32(DWORD value);
    void WriteS32(int value);
    // An empty text or one of more than 255 bytes is written as the single byte 0.
    void WriteStr(const CString& value);

    static std::string ToCodePage(const CString& text);
    static CString FromCodePage(const char* pBytes, int nCount);

private:
    bool ReadBytes(BYTE* pBuffer, UINT nCount);
    void WriteBytes(const BYTE* pBuffer, UINT nCount);

    CFile& m_file;
    ULONGLONG& m_position;
};
