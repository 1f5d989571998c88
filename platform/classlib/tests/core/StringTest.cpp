/*
 * Pins down CString's behaviour at the edges the program relies on: formatting, construction and
 * code-page conversion, searching, slicing, editing, trimming, comparison, buffers, and field
 * extraction with AfxExtractSubString. FORMATTED keeps each formatting case as a captureless
 * lambda, so each string is built only when its case runs. One test installs a string source with
 * AfxSetStringSource and checks when Format by resource id takes the source's text; it restores
 * the previous source afterwards. Out-of-range indexes are checked with EXPECT_INVALID_ARG.
 */
#include "AfxStringSource.h"
#include "ClassLibCore.h"
#include "ClassLibFrameRes.h"
#include "ThrowCapture.h"
#include <gtest/gtest.h>

namespace
{
// Expands to a captureless lambda, which converts to the plain function pointer FormatCase holds.
#define FORMATTED(...)          \
    [] {                        \
        CString s;              \
        s.Format(__VA_ARGS__);  \
        return s;               \
    }

struct FormatCase
{
    const wchar_t* pszExpected;
    CString (*pfnFormat)();
};

// The formats the program uses, with the Microsoft run-time's results (wide %s, half away from zero).
TEST(CStringFormat, FollowsTheMicrosoftRunTime)
{
    const FormatCase cases[] = {
        {L"42", FORMATTED(L"%d", 42)},
        {L"-7", FORMATTED(L"%d", -7)},
        {L"3.1", FORMATTED(L"%.1f", 3.14159)},
        {L"12.35", FORMATTED(L"%0.2f", 12.3456)},
        {L"3", FORMATTED(L"%.f", 2.5)},
        {L"1", FORMATTED(L"%.f", 0.5)},
        {L"4", FORMATTED(L"%.f", 3.5)},
        {L"绣花(3)", FORMATTED(L"%s(%d)", L"绣花", 3)},
        {L"中文线(12)", FORMATTED(L"%s(%d)", CString(L"中文线"), 12)},
        {L"ff10", FORMATTED(L"%x%x", 255, 16)},
        {L"_#7", FORMATTED(L"_#%d", 7)},
        {L"2024-5-9", FORMATTED(L"%d-%d-%d", 2024, 5, 9)},
        {L"      123456", FORMATTED(L"%12ld", 123456L)},
        {L"0.333333333333333", FORMATTED(L"%.15g", 1.0 / 3.0)},
        {L"0.1", FORMATTED(L"%.15g", 0.1)},
        {L"1.6", FORMATTED(L"%.1f", 1.6f)},
        {L"narrow", FORMATTED(L"%S", "narrow")},
        {L"", FORMATTED(L"")},
    };
    for (const FormatCase& c : cases)
        EXPECT_STREQ(c.pszExpected, c.pfnFormat().GetString());
}

TEST(CStringFormat, ArgumentMayBeTheTargetAndOutputMayBeLong)
{
    CString s(L"ab");
    // The target is also both arguments, so its old text must be read before it is replaced.
    s.Format(L"%s-%s", s, s);
    EXPECT_STREQ(L"ab-ab", s);

    CString strLong(L'x', 5000);
    s.Format(L"[%s]", strLong);
    // 5000 characters plus the two brackets make 5002, so the closing bracket is at index 5001.
    EXPECT_EQ(5002, s.GetLength());
    EXPECT_EQ(L']', s[5001]);
}

// A string source's text for a formatted string is taken only with the built-in text's conversions, flags, width
// and precision included; a conversion of another kind, a %n, one conversion too many or one too few give the
// built-in text.
TEST(CStringFormat, ByNumberTakesTheSourcesTextOnlyWithTheBuiltInConversions)
{
    // Static because the source must be captureless to convert to AFX_STRING_SOURCE; each case
    // sets it before formatting.
    static const wchar_t* s_pszOffered = nullptr;
    const AFX_STRING_SOURCE pfnSource = [](UINT, CString& rString) -> BOOL {
        rString = s_pszOffered;
        return TRUE;
    };
    // Only the plain %u text and the %% text match the built-in single %u, because %% is a literal
    // percent and not a conversion. The %s and %d texts differ in kind and %5u adds a width. The
    // rest add %n, add a second %u or drop the only one, so they get the built-in text.
    const struct
    {
        const wchar_t* pszOffered;
        const wchar_t* pszPage;  // string IDS_CLF_PRINT_PAGE ("第 %u 页") formatted with 3
    } cases[] = {
        {L"Page %u", L"Page 3"},   {L"Page %s", L"第 3 页"},           {L"Page %d", L"第 3 页"},
        {L"Page %5u", L"第 3 页"}, {L"Page %u%n", L"第 3 页"},         {L"Page %u of %u", L"第 3 页"},
        {L"Page", L"第 3 页"},     {L"100%% page %u", L"100% page 3"},
    };
    const AFX_STRING_SOURCE pfnPrevious = AfxSetStringSource(pfnSource);
    for (const auto& c : cases)
    {
        s_pszOffered = c.pszOffered;
        CString strPage;
        strPage.Format(IDS_CLF_PRINT_PAGE, 3u);
        EXPECT_STREQ(c.pszPage, strPage.GetString()) << c.pszOffered;
    }
    // Returns the source being replaced, which must be the one installed above.
    EXPECT_EQ(pfnSource, AfxSetStringSource(pfnPrevious));
}

TEST(CString, ConstructionAndAnsiCodePage)
{
    EXPECT_STREQ(L"中", CString("\xD6\xD0"));  // code page 936
    EXPECT_STREQ(L"aaa", CString(L'a', 3));
    EXPECT_STREQ(L"", CString(L'a', 0));
    EXPECT_STREQ(L"ab", CString(L"abc", 2));
    // A null pointer builds an empty string.
    EXPECT_TRUE(CString(static_cast<LPCWSTR>(NULL)).IsEmpty());
    EXPECT_STREQ("\xD6\xD0\xCE\xC4", CStringA(L"中文"));
    EXPECT_STREQ(L"中文", CString(CStringA("\xD6\xD0\xCE\xC4")));
}

TEST(CString, FindEdges)
{
    CString s(L"abcabc");
    EXPECT_EQ(-1, CString().Find(L'a'));
    EXPECT_EQ(-1, CString().Find(L"a"));
    // An empty pattern is found at the start.
    EXPECT_EQ(0, s.Find(L""));
    EXPECT_EQ(3, s.Find(L'a', 1));
    EXPECT_EQ(4, s.Find(L"bc", 2));
    EXPECT_EQ(-1, s.Find(L"x"));
    // Start positions at or past the length, and negative ones, find nothing.
    EXPECT_EQ(-1, s.Find(L'c', 6));   // start at the end
    EXPECT_EQ(-1, s.Find(L"c", 7));   // start past the end
    EXPECT_EQ(-1, s.Find(L'a', -1));
    EXPECT_EQ(5, s.ReverseFind(L'c'));
    EXPECT_EQ(-1, s.ReverseFind(L'x'));
}

TEST(CString, MidLeftRightClampToTheString)
{
    CString s(L"abc");
    EXPECT_STREQ(L"b", s.Mid(1, 1));
    EXPECT_STREQ(L"bc", s.Mid(1, 100));
    EXPECT_STREQ(L"", s.Mid(3));
    EXPECT_STREQ(L"", s.Mid(5));
    // A negative start is moved to 0 with the count unchanged, so two characters come back; a
    // negative count gives nothing.
    EXPECT_STREQ(L"ab", s.Mid(-1, 2));
    EXPECT_STREQ(L"", s.Mid(0, -1));
    EXPECT_STREQ(L"abc", s.Left(10));
    EXPECT_STREQ(L"", s.Left(-1));
    EXPECT_STREQ(L"bc", s.Right(2));
    EXPECT_STREQ(L"abc", s.Right(9));
    EXPECT_STREQ(L"", s.Right(-1));
    EXPECT_STREQ(L"", CString().Mid(0, 3));
}

TEST(CString, ReplaceAndRemove)
{
    CString s(L"aaa");
    EXPECT_EQ(3, s.Replace(L"a", L"bb"));
    EXPECT_STREQ(L"bbbbbb", s);
    // An empty old text replaces nothing and returns 0.
    EXPECT_EQ(0, s.Replace(L"", L"x"));
    EXPECT_EQ(0, s.Replace(L"x", L"y"));
    EXPECT_STREQ(L"bbbbbb", s);
    // Matches do not overlap: six b's hold three bb's.
    EXPECT_EQ(3, s.Replace(L"bb", L""));
    EXPECT_STREQ(L"", s);
    EXPECT_EQ(0, s.Replace(L"a", L"b"));

    CString strPath(L"c:\\x.edd\\design.edd");
    EXPECT_EQ(2, strPath.Replace(L".edd", L".tst"));
    EXPECT_STREQ(L"c:\\x.tst\\design.tst", strPath);
    EXPECT_EQ(2, strPath.Replace(L'\\', L'/'));
    EXPECT_EQ(2, strPath.Remove(L'/'));
    EXPECT_STREQ(L"c:x.tstdesign.tst", strPath);
}

TEST(CString, TrimEdges)
{
    EXPECT_STREQ(L"a b", CString(L" \t a b \r\n").Trim());
    EXPECT_STREQ(L"", CString(L"   ").Trim());
    EXPECT_STREQ(L"", CString().Trim());
    EXPECT_STREQ(L"a ", CString(L"  a ").TrimLeft());
    EXPECT_STREQ(L"  a", CString(L"  a ").TrimRight());
    EXPECT_STREQ(L"axx", CString(L"xxaxx").TrimLeft(L'x'));
    EXPECT_STREQ(L"a", CString(L"axyyx").TrimRight(L"xy"));
    EXPECT_STREQ(L"b", CString(L"xaybyax").Trim(L"xya"));
    EXPECT_STREQ(L"", CString(L"xxx").Trim(L'x'));
}

TEST(CString, InsertAndDeleteEdges)
{
    CString s;
    EXPECT_EQ(1, s.Insert(0, L'x'));
    EXPECT_STREQ(L"x", s);
    EXPECT_EQ(3, s.Insert(10, L"yz"));  // past the end appends
    EXPECT_STREQ(L"xyz", s);
    // A negative index inserts at the start.
    EXPECT_EQ(4, s.Insert(-3, L"q"));
    EXPECT_STREQ(L"qxyz", s);
    EXPECT_EQ(4, s.Insert(2, L""));
    // Inserting the string into itself uses its text from before the call: qx + qxyz + yz.
    EXPECT_EQ(8, s.Insert(2, s));  // itself
    EXPECT_STREQ(L"qxqxyzyz", s);
    // Delete(1, 2) removes xq, leaving qxyzyz; a start past the end changes nothing; a count past
    // the end stops at the end.
    EXPECT_EQ(6, s.Delete(1, 2));
    EXPECT_EQ(6, s.Delete(10, 2));
    EXPECT_EQ(4, s.Delete(4, 10));
    EXPECT_STREQ(L"qxyz", s);
}

TEST(CString, IndexingFailsFastOutsideTheString)
{
    CString s(L"abc");
    EXPECT_EQ(L'c', s.GetAt(2));
    EXPECT_EQ(L'\0', s[3]);  // the terminator may be read
    // Reading at the length gives the terminator, but GetAt past it, SetAt on the terminator and
    // any negative index throw CInvalidArgException.
    EXPECT_INVALID_ARG(s.GetAt(4));
    EXPECT_INVALID_ARG(s.GetAt(-1));
    EXPECT_INVALID_ARG(s.SetAt(3, L'x'));
    s.SetAt(0, L'中');
    EXPECT_STREQ(L"中bc", s);
}

TEST(CString, ComparisonIsOrdinal)
{
    // Ordinal: 'B' (0x42) sorts before 'a' (0x61).
    EXPECT_LT(CString(L"B").Compare(L"a"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
    EXPECT_EQ(0, CString(L"ABC").CompareNoCase(L"abc"));
    EXPECT_NE(0, CString(L"ABC").CompareNoCase(L"abd"));
    EXPECT_TRUE(CString(L"a") == L"a");
    EXPECT_TRUE(L"a" != CString(L"b"));
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    // An empty string compares equal to a null argument.
    EXPECT_EQ(0, CString().Compare(NULL));
}

TEST(CString, ConcatenationCaseAndBuffers)
{
    CString s = CString(L"ab") + L"cd" + L'e';
    s = L'<' + s + CString(L">");
    EXPECT_STREQ(L"<abcde>", s);
    s += s;
    EXPECT_STREQ(L"<abcde><abcde>", s);
    // Appending a pointer into its own buffer needs the text copied before the buffer grows.
    s += s.GetString() + 1;  // a piece of itself
    EXPECT_STREQ(L"<abcde><abcde>abcde><abcde>", s);
    EXPECT_STREQ(L"ABC.EDD", CString(L"abc.edd").MakeUpper());
    EXPECT_STREQ(L"c:\\中\\a.edd", CString(L"C:\\中\\A.EDD").MakeLower());

    CString b;
    wcscpy(b.GetBuffer(10), L"hello");
    // Without a length, ReleaseBuffer measures up to the terminator, giving 5.
    b.ReleaseBuffer();
    EXPECT_EQ(5, b.GetLength());
    // Cuts the string to three characters, hel, before the write.
    LPWSTR p = b.GetBufferSetLength(3);
    p[2] = L'L';
    b.ReleaseBuffer(3);
    EXPECT_STREQ(L"heL", b);
    // A length larger than the buffer throws.
    EXPECT_INVALID_ARG(b.ReleaseBuffer(1000000));

    CString grown;
    for (int i = 0; i < 100000; ++i)
        grown += L'z';
    EXPECT_EQ(100000, grown.GetLength());
    grown.Empty();
    EXPECT_TRUE(grown.IsEmpty());
}

TEST(AfxExtractSubString, FieldsAndPastTheEnd)
{
    struct
    {
        int nIndex;
        BOOL bFound;
        const wchar_t* pszField;
    } const cases[] = {{0, TRUE, L"a"}, {1, TRUE, L"b"}, {2, TRUE, L""}, {3, TRUE, L"c"}, {4, FALSE, L""}};
    // The text has fields a, b, an empty one and c; index 4 is past them, so the call returns
    // FALSE and still overwrites the stale output with an empty string.
    for (const auto& c : cases)
    {
        CString strField(L"stale");
        EXPECT_EQ(c.bFound, AfxExtractSubString(strField, L"a\nb\n\nc", c.nIndex)) << c.nIndex;
        EXPECT_STREQ(c.pszField, strField) << c.nIndex;
    }
    CString strField;
    EXPECT_TRUE(AfxExtractSubString(strField, L"x,y", 1, L','));
    EXPECT_STREQ(L"y", strField);
    // A negative index finds nothing.
    EXPECT_FALSE(AfxExtractSubString(strField, L"x,y", -1, L','));
}
}  // namespace
