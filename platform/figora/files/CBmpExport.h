#pragma once
// The design as a 24-bit BMP picture at the view's 1:1 scale: its stitches in thread colours on the
// background colour, with a small margin; an empty design gives a 16 x 16 picture of the background.
#include "CDesign.h"

#include <string>

class CBmpExport
{
public:
    enum { EMPTY_SIDE = 16, MARGIN = 4, MAX_SIDE = 16384 };
    static constexpr double DEFAULT_RESOLUTION = 65.0;  // pixels per inch when the context has none

    // Replaces the file whole (temporary file and rename) or leaves it untouched.
    static bool Write(MYCDC& context, const CDesign& design, const std::wstring& strPath);
    // The file's bytes: file header, info header, bottom-up rows padded to 4 bytes.
    static std::vector<unsigned char> Encode(int nWidth, int nHeight, const BYTE* pBottomUpRows);

private:
    static double Zoom(const MYCDC& context, double dWidth, double dHeight);
};
