// The users run a Chinese (PRC) Windows: code page 936 and fonts with CJK glyphs. Wine must match.
#include <gtest/gtest.h>
#include <windows.h>

TEST(Environment, AnsiCodePageIsSimplifiedChinese)
{
    EXPECT_EQ(936u, GetACP());
    EXPECT_EQ(936u, GetOEMCP());
    const char gbk[] = "\xD6\xD0";
    wchar_t wide[4] = {};
    ASSERT_EQ(1, MultiByteToWideChar(CP_ACP, 0, gbk, 2, wide, 4));
    EXPECT_EQ(L'\x4E2D', wide[0]);  // 中
}

TEST(Environment, SongTiFontHasEmbroideryGlyphs)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(nullptr, dc);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"\x5B8B\x4F53");  // 宋体
    ASSERT_NE(nullptr, font);
    HGDIOBJ old = SelectObject(dc, font);
    WORD glyphs[2] = {};
    ASSERT_EQ(2u, GetGlyphIndicesW(dc, L"\x7EE3\x82B1", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS));  // 绣花
    EXPECT_NE(0xFFFF, glyphs[0]);
    EXPECT_NE(0xFFFF, glyphs[1]);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}
