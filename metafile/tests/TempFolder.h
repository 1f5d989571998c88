#pragma once
// A fresh folder under the temporary folder; it and the files written into it go at destruction.
#include "ClassLib.h"

#include <vector>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Full path of a file of that name in the folder.
    CString PathOf(const wchar_t* name) const;
    // Writes the bytes as the named file and returns its full path.
    CString Write(const wchar_t* name, const std::vector<BYTE>& bytes);

private:
    CString m_folder;
    std::vector<CString> m_files;
};
