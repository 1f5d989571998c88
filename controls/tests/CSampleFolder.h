#pragma once
// A fresh folder under the temporary folder with the sample files a test writes, removed at the end.
#include "ClassLib.h"

#include <vector>

class CSampleFolder
{
public:
    CSampleFolder();
    ~CSampleFolder();
    CSampleFolder(const CSampleFolder&) = delete;
    CSampleFolder& operator=(const CSampleFolder&) = delete;

    CString PathOf(LPCTSTR pszName) const;
    CString Write(LPCTSTR pszName, const std::vector<BYTE>& bytes);
    CString AddFolder(LPCTSTR pszName);

private:
    CString m_strPath;
    std::vector<CString> m_files;
    std::vector<CString> m_folders;
};
