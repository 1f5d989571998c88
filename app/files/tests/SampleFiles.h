#pragma once
// Sample files for the previews, written byte by byte from the public layouts.
#include "ClassLib.h"

#include <vector>

// A 24-bit bitmap of one colour with the given resolution in pixels per metre.
std::vector<BYTE> MakeBmp(int nWidth, int nHeight, COLORREF colour, LONG nPixelsPerMetreX, LONG nPixelsPerMetreY);
// An uncompressed RGB TIFF of one colour whose resolution is exact in dots per inch.
std::vector<BYTE> MakeTiff(UINT nWidth, UINT nHeight, UINT nDpiX, UINT nDpiY, COLORREF colour);
// An enhanced metafile whose frame (hundredths of a millimetre, from the origin) one rectangle of the colour fills.
std::vector<BYTE> MakeEmf(int nFrameWidth, int nFrameHeight, COLORREF colour, POINT ptOrigin = {0, 0});
// DST: +10 x, +10 y down, a colour change, a jump of -100 x, a stitch of -100 x, the end (200 x 10 units).
std::vector<BYTE> MakeSquareDst();
// DST: a stitch in place, +10 y, then stitches along x to 2,500 mm (beyond the 2 x 2 m design area), the end.
std::vector<BYTE> MakeWideDst();
// DSZ: a 10 mm square of stitches, +x, +y, -x, without the end record.
std::vector<BYTE> MakeUnendedDsz();
// DXF with one line from (0, 0) to (100, 50).
std::vector<BYTE> MakeLineDxf();
// A native design header, written by the engine for an empty design and given these values afterwards.
std::vector<BYTE> MakeDesignHead(double dWidth, double dHeight, int nStitches, int nColorChanges);
// A native design header the engine writes for the design it reads from a machine file (tape 0 DST).
std::vector<BYTE> MakeDesignHeadFromTape(const CString& strTapePath);
