#pragma once
// A unique path in the temporary folder, as a narrow string in the ANSI code page (the form the
// file exports take). The file, if created, is removed at the end.
#include <string>

class TempPath
{
public:
    explicit TempPath(const wchar_t* pszStem = L"crunchel");
    ~TempPath();
    TempPath(const TempPath&) = delete;
    TempPath& operator=(const TempPath&) = delete;

    const char* Get() const { return m_path.c_str(); }

private:
    std::string m_path;
};
