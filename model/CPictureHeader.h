#pragma once
// What a picture file says about itself before any decoder sees it: its format from the first bytes, its size in
// pixels from the header (BMP, PNG, JPEG, GIF, TIFF), that every PNG chunk lies inside the file, and for TIFF that
// every directory and every value it points to does. A decoder trusts these numbers and allocates by them, so a
// small file announcing a huge picture, a chunk or a directory value of gigabytes, is refused here; so is an indexed
// picture without the colour table its pixels use, for which a decoder copied a null colour map, a picture file
// beyond the size any decoder is given, and a picture of a few bytes that a decoder expands whole beyond the memory
// and time a picture is given (a GIF, a BMP coded in runs, a TIFF of large strips or tiles). A refusal says why
// (PictureRefusal). Only the headers, the GIF's block chain and the PNG's chunk headers are read, from memory or from
// the file.
#include "PictureRefusal.h"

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
    static constexpr UINT MAX_SQUARE_SIDE = 8192;
    static constexpr ULONGLONG MAX_PIXELS = ULONGLONG(MAX_SQUARE_SIDE) * MAX_SQUARE_SIDE;
    // The longest side taken: the decoders' row buffers grow with it whatever the height.
    static constexpr UINT MAX_SIDE = 32768;
    // A raster picture's file: the design keeps the file's bytes whole, and decoding more would pass the time and
    // memory a picture is given.
    static constexpr ULONGLONG MAX_FILE_BYTES = 64ull << 20;
    // The system's decoders expand a GIF (every frame) and a BMP coded in runs whole before the first row comes out,
    // the BMP at 32 bits a pixel: taken up to the size they decode within the time and memory a picture is given.
    static constexpr UINT MAX_WHOLE_DECODED_SIDE = 4096;
    static constexpr ULONGLONG MAX_WHOLE_DECODED_PIXELS = ULONGLONG(MAX_WHOLE_DECODED_SIDE) * MAX_WHOLE_DECODED_SIDE;
    // A TIFF's strip or tile, which the decoder holds decoded whole however small the file, and a row of its tiles
    // as the 32-bit rows read together hold it: as much as the largest file taken, so that no picture stored without
    // compression is refused, and within the memory a picture is given.
    static constexpr ULONGLONG MAX_TIFF_PIECE_BYTES = MAX_FILE_BYTES;

    static CPictureHeader OfBytes(const BYTE* pBytes, size_t nBytes);
    static CPictureHeader OfFile(const std::wstring& strPath);
    // A BMP file as a DIB section once its header is accepted; null otherwise.
    static HBITMAP LoadBmpFile(const std::wstring& strPath);

    Format GetFormat() const { return m_format; }
    // Pixels; 0 for a metafile or a refused file.
    UINT Width() const { return m_nWidth; }
    UINT Height() const { return m_nHeight; }
    // A picture of a known format, sound as far as the header goes, within the caps, or a metafile.
    bool IsAcceptable() const { return m_format != FORMAT_NONE; }
    bool IsRaster() const { return m_format != FORMAT_NONE && m_format != FORMAT_METAFILE; }
    // The rows of a TIFF's tiles within the picture: the decoder keeps one tile, so rows are best read a row of tiles
    // at a time (CWicRows); 0 for a picture not in tiles.
    UINT TileRows() const { return m_nTileRows; }
    // Why the file is refused; NONE when it is acceptable.
    PictureRefusal Refusal() const { return m_refusal; }
    // Why a picture of nWidth x nHeight pixels is refused; NONE within the caps.
    static PictureRefusal SizeRefusal(ULONGLONG nWidth, ULONGLONG nHeight);

private:
    class CSource;
    void Read(CSource& source);
    void Accept(Format format);
    bool ReadBmp(CSource& source);
    bool ReadPng(CSource& source);
    bool ReadJpeg(CSource& source);
    bool ReadGif(CSource& source);
    bool ReadTiffFile(CSource& source);
    bool ReadTiff(CSource& source, ULONGLONG nStart, ULONGLONG nEnd, bool bNeedSize);
    bool SetSize(ULONGLONG nWidth, ULONGLONG nHeight);

    Format m_format = FORMAT_NONE;
    PictureRefusal m_refusal = PictureRefusal::UNREADABLE;
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    UINT m_nTileRows = 0;
};
