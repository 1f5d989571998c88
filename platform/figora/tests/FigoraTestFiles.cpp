/*
 * Gives each test program its own scratch folder in the temporary path, builds file paths inside
 * it with Path, and deletes the folder's entries when the object is destroyed. Static helpers read
 * and write whole files as bytes and make damaged copies of a byte vector at random. SaveAndLoad
 * writes a design to a real file and reads it back.
 */
#include "FigoraTestFiles.h"

#include <windows.h>

#include <cstdio>

FigoraTestFiles::FigoraTestFiles()
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    // The process id in the name keeps test programs that run side by side from sharing or
    // deleting each other's folder.
    m_strFolder = std::wstring(szTemp) + L"figora-test-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(m_strFolder.c_str(), nullptr);
}

FigoraTestFiles::~FigoraTestFiles()
{
    WIN32_FIND_DATAW found = {};
    // Only the entries directly inside the folder are removed, and the folder itself can go only
    // once it is empty.
    HANDLE hFind = ::FindFirstFileW((m_strFolder + L"\\*").c_str(), &found);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring strPath = Path(found.cFileName);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                ::RemoveDirectoryW(strPath.c_str());
            else
                ::DeleteFileW(strPath.c_str());
        } while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryW(m_strFolder.c_str());
}

std::vector<unsigned char> FigoraTestFiles::Read(const std::wstring& strPath)
{
    std::vector<unsigned char> bytes;
    FILE* pFile = _wfopen(strPath.c_str(), L"rb");
    // A file that cannot be opened reads as no bytes, the same as an empty file.
    if (pFile == nullptr)
        return bytes;
    unsigned char buffer[65536];
    size_t nRead = 0;
    while ((nRead = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + nRead);
    fclose(pFile);
    return bytes;
}

void FigoraTestFiles::Write(const std::wstring& strPath, const std::vector<unsigned char>& bytes)
{
    FILE* pFile = _wfopen(strPath.c_str(), L"wb");
    if (pFile == nullptr)
        return;
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), pFile);
    fclose(pFile);
}

std::vector<unsigned char> FigoraTestFiles::Truncated(const std::vector<unsigned char>& bytes, std::mt19937& random)
{
    // The kept length is drawn from 0 to size minus 1, so the copy always loses at least one byte:
    // 10 bytes keep 0 to 9.
    return std::vector<unsigned char>(
        bytes.begin(), bytes.begin() + std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random));
}

std::vector<unsigned char> FigoraTestFiles::Flipped(const std::vector<unsigned char>& bytes, int nBytes,
                                                    std::mt19937& random)
{
    std::vector<unsigned char> flipped = bytes;
    // XOR with a value from 1 to 255 always changes the chosen byte, but a position can be drawn
    // twice, so fewer than nBytes bytes may differ from the source.
    for (int i = 0; i < nBytes; ++i)
        flipped[std::uniform_int_distribution<size_t>(0, flipped.size() - 1)(random)] ^=
            static_cast<unsigned char>(1 + random() % 255);
    return flipped;
}

bool FigoraTestFiles::Exists(const std::wstring& strPath)
{
    return ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FigoraTestFiles::SaveAndLoad(MYCDC& from, MYCDC& into, const std::wstring& strName) const
{
    const std::wstring strPath = Path(strName);
    {
        // The writing archive and file live in this block, so both are closed before the same path
        // is reopened for reading, even when serializing fails.
        CFile file(strPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        if (!SerializeData_Draw(&from, ar))
            return false;
    }
    CFile file(strPath.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    return SerializeData_Draw(&into, ar);
}
