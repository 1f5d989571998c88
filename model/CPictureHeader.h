#pragma once
// What a picture file says about itself before any decoder sees it: its format from the first bytes, its size in
// pixels from the header (BMP, PNG, JPEG, GIF, TIFF), and for TIFF (and the TIFF inside a JPEG's Exif block) that
// every directory and every value it points to lies inside the file. A decoder trusts these numbers and allocates
// by them, so a small file announcing a huge picture, or a directory value of gigabytes, is refused here; so is an
// indexed picture without the colour table its pixels use, for which a decoder copied a null colour map. Only the
// headers, the GIF's block chain and the PNG's chunks before its pixels are read, from memory or from the file.
#include <windows.h>

#include <string>

class CPictureHeader
{
public:
    enum Format
    {
        FORMAT_NONE,  // unknown or damaged
        FORMAT_BMP,
        FORMAT_PNG,
        FORMAT_JPEG,
        FORMAT_GIF,
        FORMAT_TIFF,
        FORMAT_METAFILE  // EMF or WMF: drawn from records, no pixels allocated by the header
    };
    static constexpr ULONGLONG MAX_PIXELS = 1ull << 26;  // 8192 x 8192

    static CPictureHeader OfBytes(const BYTE* pBytes, size_t nBytes);
    static CPictureHeader OfFile(const std::wstring& strPath);
    // A BMP file as a DIB section once its header is accepted; null otherwise.
    static HBITMAP LoadBmpFile(const std::wstring& strPath);

    Format GetFormat() const { return m_format; }
    // Pixels; 0 for a metafile or a refused file.
    UINT Width() const { return m_nWidth; }
    UINT Height() const { return m_nHeight; }
    // A picture of a known format, sound as far as the header goes and of at most MAX_PIXELS pixels, or a
    // metafile.
    bool IsAcceptable() const { return m_format != FORMAT_NONE; }
    bool IsRaster() const { return m_format != FORMAT_NONE && m_format != FORMAT_METAFILE; }

private:
    class CSource;
    void Read(CSource& source);
    bool ReadBmp(CSource& source);
    bool ReadPng(CSource& source);
    bool ReadJpeg(CSource& source);
    bool ReadGif(CSource& source);
    bool ReadTiff(CSource& source, ULONGLONG nStart, ULONGLONG nEnd, bool bNeedSize);
    bool SetSize(ULONGLONG nWidth, ULONGLONG nHeight);

    Format m_format = FORMAT_NONE;
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
};
