// Fitting a rectangle's text to its cell and wrapping what does not fit.
#include "CTextFit.h"
#include <gtest/gtest.h>

TEST(TextFit, FitTable)
{
    const struct
    {
        int nWidth, nHeight, nFont, nLength;
        bool bFits;
        int nHeightOut, nMarginX, nMarginY;
    } cases[] = {
        {100, 30, 15, 3, true, 14, 5, 5},
        {40, 20, 15, 12, false, 12, 5, 3},
        {20, 30, 15, 3, false, 12, 2, 5},
        {10, 10, 15, 0, true, 15, 5, 5},   // an empty text fits as it is
        {900, 900, 15, 261, false, 15, 5, 5},
    };
    for (const auto& c : cases)
    {
        int nHeight = c.nFont;
        int nMarginX = 5;
        int nMarginY = 5;
        EXPECT_EQ(CTextFit::Fit(c.nWidth, c.nHeight, c.nLength, nHeight, nMarginX, nMarginY), c.bFits)
            << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(nHeight, c.nHeightOut) << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(nMarginX, c.nMarginX) << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(nMarginY, c.nMarginY) << c.nWidth << "x" << c.nHeight;
    }
}

TEST(TextFit, WrapTable)
{
    const struct
    {
        int nWidth, nHeight;
        const wchar_t* pszText;
        std::vector<CString> lines;
    } cases[] = {
        {40, 20, L"ABCDEFGHIJKL", {L"ABCDE"}},
        {20, 30, L"ABC", {L"AB", L"C"}},
        {30, 100, L"中文字体", {L"中文字体"}},
        {23, 100, L"中文字体", {L"中文", L"字体"}},
        // A wide character before a narrow one is a unit of its own: nothing is dropped.
        {16, 100, L"中A中B", {L"中A", L"中B"}},
        {9, 100, L"中A中B", {L"中", L"A", L"中", L"B"}},
        {9, 100, L"中文", {}},  // a pair wider than a row cannot be placed
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextFit::Wrap(c.pszText, c.nWidth, c.nHeight), c.lines) << c.nWidth << " " << CStringA(c.pszText).GetString();
}
