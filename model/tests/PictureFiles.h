#pragma once
// Sound picture files made by the Windows Imaging Component's encoders: any size, a pixel colour by position, a
// resolution. The caller has COM (CoInitializeEx) on its thread.
#include <windows.h>

#include <functional>
#include <vector>

namespace PictureFiles
{
// The colour (with alpha) of the pixel at x, y, as 0xAARRGGBB.
typedef std::function<DWORD(UINT x, UINT y)> Pixels;

// The container GUID_ContainerFormatPng, ...Jpeg, ...Bmp; 24 bits a pixel, or 32 with bAlpha (PNG); empty when the
// encoder fails.
std::vector<BYTE> Encode(const GUID& container, UINT nWidth, UINT nHeight, const Pixels& pixels, double dDpi = 96.0,
                         bool bAlpha = false);
// Writes row y of a picture, in the WIC pixel format's own byte order.
typedef std::function<void(UINT y, BYTE* pRow)> Rows;

// The picture in the pixel format given (nBytesPerPixel bytes each), as the encoder takes it without converting;
// empty when the encoder fails or would convert.
std::vector<BYTE> EncodeRows(const GUID& container, const GUID& format, UINT nBytesPerPixel, UINT nWidth, UINT nHeight,
                             const Rows& rows, double dDpi = 96.0);
// A PNG written byte by byte: colour type and bit depth as the file names them, each row's samples as the file holds
// them (big-endian, packed below 8 bits), filtered with filter y % 5, then compressed; a palette (RGB triples) and
// tRNS bytes when given, the resolution in pixels per metre when not 0, and the seven passes of Adam7 when interlaced.
std::vector<BYTE> PngFile(UINT nWidth, UINT nHeight, BYTE byType, BYTE byDepth, const Rows& samples,
                          const std::vector<BYTE>& palette = {}, const std::vector<BYTE>& transparency = {},
                          DWORD dwPixelsPerMetre = 0, bool bInterlaced = false);
// A photo-like 24-bit PNG of nWidth x nHeight: smooth gradients with a little noise, so it packs like a scan.
std::vector<BYTE> PhotoPng(UINT nWidth, UINT nHeight);
// The same look at 16 bits a channel (48-bit RGB), as scanners and raw converters write.
std::vector<BYTE> DeepPhotoPng(UINT nWidth, UINT nHeight);
// A photo-like CMYK JPEG, as print work flows write.
std::vector<BYTE> CmykPhotoJpeg(UINT nWidth, UINT nHeight);
}  // namespace PictureFiles
