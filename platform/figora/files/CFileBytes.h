#pragma once
// Whole-file reads and replacing writes through the Windows API.
#include <string>
#include <vector>

class CFileBytes
{
public:
    enum : unsigned long long { MAX_READ = 1ULL << 30 };

    // False when the file cannot be opened or is larger than MAX_READ.
    static bool Read(const std::wstring& strPath, std::vector<unsigned char>& bytes);
    // Writes a temporary file beside the target and renames it over the target; on any failure the target
    // is untouched and the temporary file removed.
    static bool WriteReplacing(const std::wstring& strPath, const std::vector<unsigned char>& bytes);

private:
    static bool WriteAll(const std::wstring& strPath, const std::vector<unsigned char>& bytes);
};
