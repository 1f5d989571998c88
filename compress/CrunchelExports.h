#pragma once
// Crunchel.dll: compresses and expands memory blocks and files in the LZARI stream format
// (4-byte little-endian length, then the code bytes). Exported by plain names (Crunchel.def).
// "Read Error" / "Write Error" are printed on standard output and leave as the int exception 1.
#ifdef CRUNCHEL_BUILD
#define CRUNCHEL_API
#else
#define CRUNCHEL_API __declspec(dllimport)
#endif

extern "C" {

// Memory results live in the object stored in *ppHandle until DataRelease_EXCH; an expanded
// result is followed by one zero byte that nOutLen does not count. A length <= 0 does nothing.
CRUNCHEL_API void Crunchelage_EXCH(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen,
                                   void** ppHandle);
CRUNCHEL_API void DataUnExchage_EXCH(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen,
                                     void** ppHandle);
CRUNCHEL_API void DataRelease_EXCH(void** ppHandle);

// Paths are narrow strings in the ANSI code page. A missing input leaves the output path untouched.
CRUNCHEL_API void FileExchage_EXCH(const char* pszInPath, const char* pszOutPath);
CRUNCHEL_API void FileUnExchage_EXCH(const char* pszInPath, const char* pszOutPath);
}
