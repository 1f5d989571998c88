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
}  // namespace HostilePictures
