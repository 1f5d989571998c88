#pragma once
// Picture files whose headers announce more than they hold, as a mutation campaign found them, and small sound
// headers beside them; built byte by byte.
#include <windows.h>

#include <vector>

namespace HostilePictures
{
// 70 bytes: a BITMAPINFOHEADER of nWidth x nHeight pixels, 24 bits, and 16 bytes of pixels.
std::vector<BYTE> Bmp(LONG nWidth, LONG nHeight);
// 110 bytes: one directory of a nWidth x nHeight RGB picture whose BitsPerSample names dwCount values.
std::vector<BYTE> Tiff(DWORD dwBitsPerSampleCount, DWORD dwWidth = 16, DWORD dwHeight = 16);
// The signature and the IHDR chunk of an 8-bit RGB picture, then IEND.
std::vector<BYTE> Png(DWORD dwWidth, DWORD dwHeight);
// 41 bytes: the signature, the IHDR chunk of a 1 x 1 RGB picture, then the header of a chunk of the type announcing
// dwLength bytes, and nothing after it.
std::vector<BYTE> PngAnnouncingChunk(const char* pszType, DWORD dwLength);
// A sound 16 x 16 RGB PNG with nChunks zTXt chunks before its pixels, each dwInflated zero bytes deflated: a few
// kilobytes of file that inflate to megabytes of text.
std::vector<BYTE> PngWithTextChunks(UINT nChunks, DWORD dwInflated);
// Start of image, a baseline frame header of three components, end of image.
std::vector<BYTE> Jpeg(WORD wWidth, WORD wHeight);
// A progressive JPEG of wWidth x wHeight pixels, 1 (grey) or 3 (YCbCr, unsubsampled) components, in three
// horizontal bands of colour, of nScans scans as a scan script lays them: the DC of every component first, then each
// component's AC coefficients in turn, a first scan to all but the lowest bit and a refinement scan with it; past the
// 1 + 2 x components scans that read every coefficient whole, the same pairs over again, as a hostile file repeats
// them. The AC coefficients are all zero, so every AC scan is a few runs of empty blocks (EOBRUN), a few bytes however
// large the picture, while a decoder refining them still looks at every coefficient of every block; the quantisation
// is 1, so the bands decode exactly once every component's coefficients are read whole (before, a decoder guesses the
// lowest from the bands, each in its own way).
std::vector<BYTE> ProgressiveJpeg(WORD wWidth, WORD wHeight, BYTE byComponents, UINT nScans);
// The logical screen and one frame of the given size at the origin, its data empty.
std::vector<BYTE> Gif(WORD wScreenWidth, WORD wScreenHeight, WORD wFrameWidth, WORD wFrameHeight);

// Indexed pictures and their colour tables, the decoders' null colour maps.
// 29 bytes: a one-pixel GIF with neither the screen's colour table nor one of its frame, as a damaged animated GIF
// was found (Wine's decoder copied a null colour map).
std::vector<BYTE> GifWithoutColourTables();
// A saved design (or its objects section) holding the picture sound as a backdrop, that picture's bytes replaced by
// picture's, with their count and the type code nType, as a design file damaged or made elsewhere holds them; empty
// when the design does not hold sound.
std::vector<BYTE> WithBackdrop(const std::vector<BYTE>& design, const std::vector<BYTE>& sound,
                               const std::vector<BYTE>& picture, int nType);
// A 2 x 2 BMP of wBits (1, 4 or 8) whose header names dwUsed colours (0: all) and whose table holds dwEntries.
std::vector<BYTE> PaletteBmp(WORD wBits, DWORD dwUsed, DWORD dwEntries);
// A 2 x 2 PNG of palette colours (type 3), with or without its PLTE chunk before the IDAT.
std::vector<BYTE> PalettePng(bool bPalette);
// A 16 x 16 TIFF of 8-bit palette colours whose ColorMap holds dwValues values (0: none); 768 are all.
std::vector<BYTE> PaletteTiff(DWORD dwValues);

// Small files of pictures that the system's decoders expand whole, all of one colour.
// A BMP of nWidth x nHeight coded in runs of wBits (4: RLE4, 8: RLE8) a pixel, its data one end-of-bitmap code: 120
// bytes (RLE4) or 1,080 (RLE8) however large the picture.
std::vector<BYTE> RleBmp(LONG nWidth, LONG nHeight, WORD wBits);
// An RGB TIFF of wSamples samples a pixel (3, or 4 with an alpha), each of wBits bits (8 or 16), all zero, deflated
// in strips of dwRowsPerStrip rows: a strip of 512 MiB packs into about 520 KB.
std::vector<BYTE> StripTiff(DWORD dwWidth, DWORD dwHeight, WORD wSamples, WORD wBits, DWORD dwRowsPerStrip);
// The same in square tiles of dwTileSide pixels (a multiple of 16).
std::vector<BYTE> TiledTiff(DWORD dwWidth, DWORD dwHeight, WORD wSamples, WORD wBits, DWORD dwTileSide);
// A GIF of wWidth x wHeight pixels of one colour, coded (LZW) as the common encoders code it, clearing its table
// when full: 45 KB at 8,192 x 8,192.
std::vector<BYTE> FlatGif(WORD wWidth, WORD wHeight);
}  // namespace HostilePictures
