#pragma once
// A scratch folder for one test program, removed with its files at the end.
#include "Figora.h"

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
    // The design of one context written as the file of that name and read into another, already initialised.
    bool SaveAndLoad(MYCDC& from, MYCDC& into, const std::wstring& strName) const;

private:
    std::wstring m_strFolder;
};
