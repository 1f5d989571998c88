/*
 * Gives each test a fresh path in the temporary folder and deletes that file both on construction,
 * clearing any leftover, and on destruction. WriteBytes replaces the file's contents, and
 * ReadBytes returns them trimmed to the bytes actually read.
 */
#pragma once
#include "ClassLibCore.h"
#include <string>
#include <vector>

// A unique file name in the temporary folder, removed again on destruction.
class TempFile
{
public:
    explicit TempFile(const wchar_t* pszSuffix = L".bin")
    {
        wchar_t szFolder[MAX_PATH];
        GetTempPathW(MAX_PATH, szFolder);
        static int s_nCounter = 0;
        // The process id keeps names apart between processes and the static counter keeps them
        // apart within one; the constructor never creates the file.
        m_strPath.Format(L"%sclasslib-core-%lu-%d%s", szFolder, GetCurrentProcessId(), ++s_nCounter, pszSuffix);
        DeleteFileW(m_strPath);
    }
    ~TempFile() { DeleteFileW(m_strPath); }

    LPCWSTR Path() const { return m_strPath; }

    void WriteBytes(const std::vector<BYTE>& bytes) const
    {
        CFile file(m_strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), UINT(bytes.size()));
    }
    std::vector<BYTE> ReadBytes() const
    {
        CFile file(m_strPath, CFile::modeRead | CFile::shareDenyNone);
        std::vector<BYTE> bytes(size_t(file.GetLength()));
        if (!bytes.empty())
            bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
        return bytes;
    }

private:
    CString m_strPath;
};
