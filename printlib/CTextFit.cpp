#include "CTextFit.h"

namespace
{
const int kMargin = 5;
const wchar_t kWideFrom = 0x00A0;

// Shrinks the value and then its margin until the extent holds both; a margin run down to 1 starts at 5
// again and ends the inner loop.
void ShrinkToFit(int nExtent, int nFloor, int nUnits, int& nValue, int& nMargin)
{
    auto tooBig = [&]() { return nExtent < nValue * nUnits + 2 * nMargin; };
    while (nValue > nFloor && tooBig())
    {
        --nValue;
        while (tooBig())
        {
            --nMargin;
            if (nMargin <= 1)
            {
                nMargin = kMargin;
                break;
            }
        }
    }
}

// Widths of the text's units: 1 for a narrow character and for a wide one not followed by another wide
// one, 2 for a pair of wide characters.
std::vector<int> SplitUnits(const CString& text)
{
    std::vector<int> units;
    const int nLength = text.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        const bool bWide = text[i] >= kWideFrom;
        if (bWide && i + 1 < nLength && text[i + 1] >= kWideFrom)
        {
            units.push_back(2);
            ++i;
        }
        else
            units.push_back(1);
    }
    return units;
}
}  // namespace

bool CTextFit::Fit(int nWidth, int nHeight, int nLength, int& nFontHeight, int& nMarginX, int& nMarginY)
{
    if (nLength == 0)
        return true;
    if (nLength > MAX_FIT_LENGTH)
        return false;
    ShrinkToFit(nHeight, 7, 1, nFontHeight, nMarginY);
    int nChar = nFontHeight / 2 + 1;
    ShrinkToFit(nWidth, 4, nLength, nChar, nMarginX);
    nFontHeight = 2 * nChar - 2;
    if (nFontHeight < LINE_HEIGHT)
    {
        nFontHeight = LINE_HEIGHT;
        return false;
    }
    return true;
}

std::vector<CString> CTextFit::Wrap(const CString& text, int nWidth, int nHeight)
{
    const std::vector<int> units = SplitUnits(text);
    const int nRows = (nHeight - 3) / LINE_HEIGHT;
    const int nColumns = (nWidth - 2) / 7;
    std::vector<CString> lines;
    size_t nNext = 0;
    int nTotal = 0;
    for (int nRow = 0; nRow < nRows && nNext < units.size(); ++nRow)
    {
        int nRowWidth = 0;
        while (nNext < units.size() && nRowWidth + units[nNext] <= nColumns)
            nRowWidth += units[nNext++];
        if (nRowWidth == 0)
            break;
        nTotal += nRowWidth;
        lines.push_back(text.Mid(nTotal - nRowWidth, nRowWidth));
    }
    return lines;
}
