// Basora's string, number and colour utilities.
#include "Basora.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

TEST(BasoraTest, NumbersAreTheLeadingDecimalNumberOfTheText)
{
    // Each row is checked against all three parsers. The integer parsers stop at the decimal
    // point, so "12.5abc" gives 12 and "\t-2.5e2x" gives -2, while the double parser reads the
    // exponent.
    const struct
    {
        LPCWSTR pszText;
        double dValue;
        int nValue;
    } cases[] = {{L"", 0, 0},           {L"-", 0, 0},          {L".", 0, 0},          {L"-.", 0, 0},
                 {L"12.5abc", 12.5, 12}, {L"  3", 3, 3},        {L"\t-2.5e2x", -250, -2}, {L"1e", 1, 1},
                 {L".5", 0.5, 0},        {L"+4", 4, 4},         {L"abc12", 0, 0},      {L"2.5", 2.5, 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.dValue, StringToDouble(c.pszText)) << CStringA(c.pszText).GetString();
        EXPECT_EQ(c.nValue, StringToInt(c.pszText)) << CStringA(c.pszText).GetString();
        EXPECT_EQ(c.nValue, StringToLong(c.pszText)) << CStringA(c.pszText).GetString();
    }
    // Eleven digits exceed the int range, so the value clamps at each end.
    EXPECT_EQ(INT_MAX, StringToInt(L"99999999999"));
    EXPECT_EQ(INT_MIN, StringToInt(L"-99999999999"));
    // The digit loop breaks early on this thirty-digit run, and the result clamps to LONG_MAX.
    EXPECT_EQ(LONG_MAX, StringToLong(L"123456789012345678901234567890"));
}

TEST(BasoraTest, StringToCharFillsAtMostTheBufferAndTerminates)
{
    const struct
    {
        int nMax;
        LPCWSTR pszExpected;
    } cases[] = {{4, L"abc"}, {7, L"abcdef"}, {10, L"abcdef"}, {1, L""}};
    for (const auto& c : cases)
    {
        wchar_t buffer[12];
        // Filling with '#' lets the check below see any write at or past index nMax.
        std::wmemset(buffer, L'#', 12);
        StringToChar(L"abcdef", c.nMax, buffer);
        EXPECT_STREQ(c.pszExpected, buffer) << c.nMax;
        // For nMax 10 the text is shorter than the buffer, so index 10 must still hold the fill.
        EXPECT_EQ(L'#', buffer[c.nMax]) << "nothing written past the buffer of " << c.nMax;
    }
    wchar_t untouched[2] = {L'#', L'#'};
    // A zero or negative size must leave the buffer untouched.
    StringToChar(L"abc", 0, untouched);
    StringToChar(L"abc", -3, untouched);
    EXPECT_EQ(L'#', untouched[0]);

    char narrow[8];
    std::memset(narrow, '#', sizeof narrow);
    // A size of 4 leaves 3 bytes for text, and the second double-byte character would need bytes
    // 2-3. Only the first character is copied, and index 4 keeps the fill.
    StringToChar(L"中文ab", 4, narrow);
    EXPECT_STREQ("\xD6\xD0", narrow) << "a double-byte character is never split";
    EXPECT_EQ('#', narrow[4]);
    // With room for 7 bytes, both double-byte characters and both ASCII letters fit.
    StringToChar(L"中文ab", 8, narrow);
    EXPECT_STREQ("\xD6\xD0\xCE\xC4" "ab", narrow);
}

TEST(BasoraTest, CharToStringWidensInTheSystemCodePage)
{
    // The preset "old" shows that each call replaces strOut rather than appending to it.
    CString strOut = L"old";
    CharToString("\xD6\xD0\xCE\xC4" "1", strOut);
    EXPECT_EQ(CString(L"中文1"), strOut);
    CharToString(L"宽", strOut);
    EXPECT_EQ(CString(L"宽"), strOut);
    // The cast picks the 8-bit overload for the null pointer.
    CharToString(static_cast<const char*>(nullptr), strOut);
    EXPECT_TRUE(strOut.IsEmpty());
}

TEST(BasoraTest, ComparingAndFindingAreOrdinal)
{
    const struct
    {
        LPCWSTR pszA;
        LPCWSTR pszB;
        int nSign;
    } compares[] = {{L"a", L"b", -1}, {L"b", L"a", 1}, {L"a", L"a", 0}, {L"a", L"A", 1}, {L"ab", L"a", 1},
                    {L"宋体", L"宋体", 0}};
    for (const auto& c : compares)
        EXPECT_EQ(c.nSign, StringCompare(c.pszA, c.pszB)) << CStringA(c.pszA).GetString();
    // The start only limits the search; the result is still an index into the whole text.
    EXPECT_EQ(5, StringFind(L"abcabc", L"c", 3));
    EXPECT_EQ(-1, StringFind(L"abc", L"x"));
    // Start 9 lies past the end of "abc", so the range guard returns -1.
    EXPECT_EQ(-1, StringFind(L"abc", L"a", 9));
}

TEST(BasoraTest, SplitPathGivesDriveFolderNameAndExtensionWithItsDot)
{
    const struct
    {
        LPCWSTR pszPath, pszDrive, pszFolder, pszName, pszExt;
    } cases[] = {{L"C:\\a\\b.tsf", L"C:", L"\\a\\", L"b", L".tsf"},
                 {L"b.tsf", L"", L"", L"b", L".tsf"},
                 {L"C:\\a.b\\c", L"C:", L"\\a.b\\", L"c", L""},
                 {L"\\\\srv\\share\\x.DST", L"", L"\\\\srv\\share\\", L"x", L".DST"},
                 {L"C:\\设计\\花样.v1.edd", L"C:", L"\\设计\\", L"花样.v1", L".edd"}};
    for (const auto& c : cases)
    {
        // Each output is preset to "?" so a field that SplitPath fails to assign shows up.
        CString strDrive = L"?", strFolder = L"?", strName = L"?", strExt = L"?";
        SplitPath(c.pszPath, strDrive, strFolder, strName, strExt);
        EXPECT_EQ(CString(c.pszDrive), strDrive) << CStringA(c.pszPath).GetString();
        EXPECT_EQ(CString(c.pszFolder), strFolder) << CStringA(c.pszPath).GetString();
        EXPECT_EQ(CString(c.pszName), strName) << CStringA(c.pszPath).GetString();
        EXPECT_EQ(CString(c.pszExt), strExt) << CStringA(c.pszPath).GetString();
    }
}

TEST(BasoraTest, RoundingIsHalfAwayFromZero)
{
    const struct
    {
        double dValue;
        long nRounded;
    } longs[] = {{2.5, 3}, {2.4, 2}, {-2.5, -3}, {-2.4, -2}, {1e20, LONG_MAX}, {-1e20, LONG_MIN},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : longs)
        EXPECT_EQ(c.nRounded, DoubleToLong(c.dValue)) << c.dValue;

    const struct
    {
        double dValue;
        int nDecimals;
        double dKept;
    } decimals[] = {{0.185, 2, 0.19}, {1.85 / 25.4, 2, 0.07}, {-0.185, 2, -0.19}, {2.345, 1, 2.3},
                    {1.005, 2, 1.01},  {7.0, 0, 7.0},         {12.3456, 3, 12.346}};
    for (const auto& c : decimals)
        EXPECT_DOUBLE_EQ(c.dKept, ReserveDecimal(c.dValue, c.nDecimals)) << c.dValue << " to " << c.nDecimals;
}

TEST(BasoraTest, ColoursSplitIntoHueSaturationLightnessAndBack)
{
    EXPECT_EQ(0x3F3F3Fu, GetRO2ColorValue(0xC0C0C0, 0xFFFFFF));
    // The high byte of the background is masked away, so equal colour bytes XOR to 0.
    EXPECT_EQ(0x000000u, GetRO2ColorValue(0xFF123456, 0x00123456));

    BYTE byHue = 1, bySaturation = 1, byLightness = 1;
    // Hue is not checked for the greys; only lightness, and for black also saturation.
    GetHSL(RGB(0, 0, 0), byHue, bySaturation, byLightness);
    EXPECT_EQ(0, byLightness);
    EXPECT_EQ(0, bySaturation);
    GetHSL(RGB(255, 255, 255), byHue, bySaturation, byLightness);
    EXPECT_EQ(255, byLightness);
    GetHSL(RGB(255, 0, 0), byHue, bySaturation, byLightness);
    // For pure red, (1 + 0) / 2 × 255 + 0.5 floors to 128.
    EXPECT_EQ(128, byLightness);
    EXPECT_EQ(255, bySaturation);
    EXPECT_EQ(0, byHue);

    // Hue is kept in 256 steps and saturation and lightness in 255, so each channel may come back
    // up to 3 units off.
    for (COLORREF cr : {RGB(255, 0, 0), RGB(0, 128, 0), RGB(10, 10, 10), RGB(192, 192, 192), RGB(30, 144, 255),
                        RGB(250, 128, 114), RGB(128, 0, 128), RGB(255, 215, 0), RGB(1, 2, 3)})
    {
        COLORREF crBack = 0;
        GetHSL(cr, byHue, bySaturation, byLightness);
        GetColorFromHSL(byHue, bySaturation, byLightness, crBack);
        EXPECT_LE(std::abs(GetRValue(cr) - GetRValue(crBack)), 3) << std::hex << cr;
        EXPECT_LE(std::abs(GetGValue(cr) - GetGValue(crBack)), 3) << std::hex << cr;
        EXPECT_LE(std::abs(GetBValue(cr) - GetBValue(crBack)), 3) << std::hex << cr;
    }
}

TEST(BasoraTest, DistancesAndDirections)
{
    // A 3-4-5 triangle gives an exact distance, so exact equality holds here.
    EXPECT_EQ(5.0, GetDistance(0, 0, 3, 4));
    const double dPi = std::acos(-1.0);
    EXPECT_DOUBLE_EQ(dPi / 2, GetAngleFromXAx(0, 0, 0, 1));
    // Pointing along the negative x axis gives +π from atan2, not -π.
    EXPECT_DOUBLE_EQ(dPi, GetAngleFromXAx(1, 1, 0, 1));
    EXPECT_DOUBLE_EQ(-dPi / 4, GetAngleFromXAx(0, 0, 1, -1));
}
