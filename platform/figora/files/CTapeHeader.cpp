/*
 * Builds the 512-byte text header written before a tape file's records. Measure walks the records
 * up to the end record, counting them and the colour changes and tracking the running position and
 * its extremes. Build writes these as fixed-width fields, each ending in a carriage return, pads
 * with spaces and puts an end-of-file byte at offset 124.
 */
#include "CTapeHeader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
struct Extents
{
    // The extremes start at zero, the starting point, so a design that only moves right still
    // reports -X as 0.
    int nMaxX = 0, nMinX = 0, nMaxY = 0, nMinY = 0, nLastX = 0, nLastY = 0;
    int nRecords = 0, nColors = 0;
};

Extents Measure(const std::vector<TapeRecord>& records)
{
    Extents e;
    for (const TapeRecord& record : records)
    {
        if (record.kind == TapeRecord::END)
            break;
        ++e.nRecords;
        e.nColors += record.kind == TapeRecord::COLOR ? 1 : 0;
        e.nLastX += record.dx;
        e.nLastY += record.dy;
        e.nMaxX = std::max(e.nMaxX, e.nLastX);
        e.nMinX = std::min(e.nMinX, e.nLastX);
        e.nMaxY = std::max(e.nMaxY, e.nLastY);
        e.nMinY = std::min(e.nMinY, e.nLastY);
    }
    return e;
}

// Field widths are fixed; a value too big for its width is clamped rather than shifting the layout.
int Clamp(int nValue, int nDigits)
{
    // Only widths 7, 5 and 3 occur here; any other width caps at 999.
    const int nMax = nDigits == 7 ? 9999999 : (nDigits == 5 ? 99999 : 999);
    return std::min(nValue, nMax);
}

std::string Field(const char* pszFormat, int nValue, int nDigits)
{
    char sz[32];
    std::snprintf(sz, sizeof(sz), pszFormat, Clamp(nValue, nDigits));
    return sz;
}

std::string Signed(const char* pszName, int nValue)
{
    char sz[32];
    // An x end of -40 gives "AX:-   40": the sign goes before the space-padded magnitude.
    std::snprintf(sz, sizeof(sz), "%s:%c%5d\r", pszName, nValue < 0 ? '-' : '+', Clamp(std::abs(nValue), 5));
    return sz;
}
}  // namespace

std::string CTapeHeader::Label(const std::wstring& strLabel)
{
    std::string strOut;
    for (wchar_t ch : strLabel.substr(0, LABEL_LENGTH))
        strOut += (ch >= 0x20 && ch < 0x7F) ? static_cast<char>(ch) : '?';
    strOut.resize(LABEL_LENGTH, ' ');
    return strOut;
}

std::vector<unsigned char> CTapeHeader::Build(const std::wstring& strLabel, const std::vector<TapeRecord>& records)
{
    const Extents e = Measure(records);
    std::string strText = "LA:" + Label(strLabel) + "\r";
    strText += Field("ST:%7d\r", e.nRecords, 7);
    strText += Field("CO:%3d\r", e.nColors, 3);
    strText += Field("+X:%5d\r", e.nMaxX, 5);
    // The minimum is zero or negative, so negating it writes a magnitude.
    strText += Field("-X:%5d\r", -e.nMinX, 5);
    strText += Field("+Y:%5d\r", e.nMaxY, 5);
    strText += Field("-Y:%5d\r", -e.nMinY, 5);
    strText += Signed("AX", e.nLastX);
    strText += Signed("AY", e.nLastY);
    strText += Signed("MX", 0);
    strText += Signed("MY", 0);
    strText += "PD:******\r";
    std::vector<unsigned char> header(SIZE, ' ');
    std::copy(strText.begin(), strText.end(), header.begin());
    header[EOF_OFFSET] = 0x1A;
    return header;
}
