#pragma once
// Picture files whose headers announce more than they hold, as a mutation campaign found them, and small sound
// headers beside them; built byte by byte.
#include <windows.h>

#include <vector>

namespace HostilePictures
{
// 70 bytes: a BITMAPINFOHEADER of nWidth x nHeight pixels, 24 bits, and 16 bytes of pixels.
std::vector<BYTE> Bmp(LONG nWidth, LONG nHeight);
// 110 bytes: one directory of a 16 x 16 RGB picture whose BitsPerSample names dwCount values.
std::vector<BYTE> Tiff(DWORD dwBitsPerSampleCount);
// The signature and the IHDR chunk of an 8-bit RGB picture, then IEND.
std::vector<BYTE> Png(DWORD dwWidth, DWORD dwHeight);
// Start of image, a baseline frame header of three components, end of image.
std::vector<BYTE> Jpeg(WORD wWidth, WORD wHeight);
// The logical screen and one frame of the given size at the origin, its data empty.
std::vector<BYTE> Gif(WORD wScreenWidth, WORD wScreenHeight, WORD wFrameWidth, WORD wFrameHeight);

// Indexed pictures and their colour tables, the decoders' null colour maps.
// 29 bytes: a one-pixel GIF with neither the screen's colour table nor one of its frame, as a damaged animated GIF
// was found (Wine's decoder copied a null colour map).
std::vector<BYTE> GifWithoutColourTables();
// A 2 x 2 BMP of wBits (1, 4 or 8) whose header names dwUsed colours (0: all) and whose table holds dwEntries.
std::vector<BYTE> PaletteBmp(WORD wBits, DWORD dwUsed, DWORD dwEntries);
// A 2 x 2 PNG of palette colours (type 3), with or without its PLTE chunk before the IDAT.
std::vector<BYTE> PalettePng(bool bPalette);
// A 16 x 16 TIFF of 8-bit palette colours whose ColorMap holds dwValues values (0: none); 768 are all.
std::vector<BYTE> PaletteTiff(DWORD dwValues);
}  // namespace HostilePictures
