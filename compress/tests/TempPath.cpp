/*
 * Builds a temporary-folder path from the stem, the process id and a per-process counter, converts
 * it to the ANSI code page, and deletes any file at that path both now and on destruction.
 */
#include "TempPath.h"

#include <windows.h>

#include <stdexcept>

TempPath::TempPath(const wchar_t* pszStem)
{
    static unsigned s_nCounter = 0;
    wchar_t szDir[MAX_PATH];
    if (GetTempPathW(MAX_PATH, szDir) == 0)
        throw std::runtime_error("no temporary folder");
    const std::wstring wide = std::wstring(szDir) + pszStem + L"-" + std::to_wstring(GetCurrentProcessId())
                              + L"-" + std::to_wstring(++s_nCounter) + L".bin";
    const int nBytes = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    m_path.resize(nBytes);
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &m_path[0], nBytes, nullptr, nullptr);
    // Drops the terminating null that nBytes counts.
    m_path.resize(nBytes - 1);
    DeleteFileA(m_path.c_str());
}

TempPath::~TempPath()
{
    DeleteFileA(m_path.c_str());
}
