#pragma once
// A scratch folder for one test program, removed with its files at the end, and files damaged for the readers.
#include "Figora.h"

#include <random>
#include <string>
#include <vector>

class FigoraTestFiles
{
public:
    FigoraTestFiles();
    ~FigoraTestFiles();

    std::wstring Path(const std::wstring& strName) const { return m_strFolder + L"\\" + strName; }
    const std::wstring& Folder() const { return m_strFolder; }
    static std::vector<unsigned char> Read(const std::wstring& strPath);
    static void Write(const std::wstring& strPath, const std::vector<unsigned char>& bytes);
    static bool Exists(const std::wstring& strPath);
    // A file's bytes damaged as a broken copy or a bad disk leaves them: cut short at a random length, or with
    // nBytes random bytes changed.
    static std::vector<unsigned char> Truncated(const std::vector<unsigned char>& bytes, std::mt19937& random);
    static std::vector<unsigned char> Flipped(const std::vector<unsigned char>& bytes, int nBytes,
                                              std::mt19937& random);
    // The design of one context written as the file of that name and read into another, already initialised.
    bool SaveAndLoad(MYCDC& from, MYCDC& into, const std::wstring& strName) const;

private:
    std::wstring m_strFolder;
};
