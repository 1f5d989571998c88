/*
 * Creates a uniquely named folder under the temporary folder, writes test files into it, and on
 * destruction removes those files and the folder; only files passed through Write are tracked for
 * deletion.
 */
#include "TempFolder.h"

#include <stdexcept>

TempFolder::TempFolder()
{
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    // Names join the temporary path, which ends in a backslash, the process id and a counter
    // starting at the tick count; an existing name moves on to the next counter, any other error
    // throws.
    for (UINT n = GetTickCount(); m_folder.IsEmpty(); ++n)
    {
        CString candidate;
        candidate.Format(L"%sshapora-%u-%u", static_cast<const wchar_t*>(base), GetCurrentProcessId(), n);
        if (CreateDirectoryW(candidate, nullptr))
        {
            m_folder = candidate;
        }
        else if (GetLastError() != ERROR_ALREADY_EXISTS)
        {
            throw std::runtime_error("no temporary folder");
        }
    }
}

TempFolder::~TempFolder()
{
    for (const CString& file : m_files)
    {
        DeleteFileW(file);
    }
    // RemoveDirectoryW removes only an empty folder, so it stays if anything else was put in it.
    RemoveDirectoryW(m_folder);
}

CString TempFolder::PathOf(const wchar_t* name) const
{
    return m_folder + L"\\" + name;
}

CString TempFolder::Write(const wchar_t* name, const std::vector<BYTE>& bytes)
{
    const CString path = PathOf(name);
    // CREATE_ALWAYS replaces a file of the same name; the path is recorded only after a full
    // write, and the handle is closed before any throw.
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const BOOL ok = file != INVALID_HANDLE_VALUE &&
                    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (file != INVALID_HANDLE_VALUE)
    {
        CloseHandle(file);
    }
    if (!ok || written != bytes.size())
    {
        throw std::runtime_error("cannot write a test file");
    }
    m_files.push_back(path);
    return path;
}
