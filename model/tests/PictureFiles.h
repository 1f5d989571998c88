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
// A photo-like 24-bit PNG of nWidth x nHeight: smooth gradients with a little noise, so it packs like a scan.
std::vector<BYTE> PhotoPng(UINT nWidth, UINT nHeight);
}  // namespace PictureFiles
