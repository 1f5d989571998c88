// Names typed by users are data: stored exactly or refused, never a path.
#include "Needlora.h"
#include "StoreFolderTest.h"

#include <regex>

namespace
{
typedef StoreFolderTest HostileNamesTest;

struct NameCase
{
    CString strName;
    bool bStored;  // as an item, style, wrap line and family; colourways stop at 49 characters
};

// Six names that look like paths, devices, streams or control text, and one of exactly 255
// characters, are stored; 256 characters and the empty name are refused.
std::vector<NameCase> Cases()
{
    // The letter a, U+0001, tab, CR, LF, b and DEL.
    CString strControl = L"a";
    strControl += wchar_t(1);
    strControl += L"\t\r\nb";
    strControl += wchar_t(0x7F);
    return {
        {L"..\\..\\evil", true}, {L"C:\\Windows\\x", true}, {L"a/b", true},          {L"CON", true},
        {L"name:stream", true},  {strControl, true},         {CString(L'名', 255), true},
        {CString(L'x', 256), false}, {L"", false},
    };
}

bool Exists(const CString& strPath)
{
    return GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
}
}  // namespace

TEST_F(HostileNamesTest, NamesAreStoredAsDataOrRefused)
{
    BYTE bytes[] = {1, 2, 3};
    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    context.pDefDrawState = &state;
    context.pDefStitchFill = &fill;
    context.pDefStitchEffect = &effect;
    int nIndex = 0;
    for (const NameCase& c : Cases())
    {
        SCOPED_TRACE(nIndex++);
        const int nExpected = c.bStored ? 0 : -1;
        EXPECT_EQ(nExpected, AddVMotifToLib_Export(L"Vector", c.strName, 3, bytes));
        EXPECT_EQ(nExpected, AddStyleToLib_Export(&context, L"Style", c.strName));
        SEQUIN_LINE line;
        line.strName = c.strName;
        EXPECT_EQ(nExpected, AddSqThread_Export(L"SequinThread", line));
        EXPECT_EQ(c.bStored ? 0 : -1, CreateFontsLib_Export(c.strName));
        // Colourway names must also be shorter than THREAD_PARA::COLORWAY_LENGTH, so the
        // 255-character name is stored everywhere else but refused here.
        const bool bColorway = c.bStored && c.strName.GetLength() < THREAD_PARA::COLORWAY_LENGTH;
        EXPECT_EQ(bColorway, AddThreadGroup_Export(Path(L"Thread"), c.strName) > 0);
        if (!c.bStored)
            continue;
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        EXPECT_EQ(0, ReadVMotifFromLib_Export(L"Vector", c.strName, nLength, pBuffer));
        delete[] pBuffer;
        EXPECT_EQ(0, ReadStyleFromLib_Export(&context, L"Style", c.strName));
        EXPECT_EQ(0, ReadSqThread_Export(L"SequinThread", line));
        // Each stored name also became a font family, which must take a character.
        EXPECT_EQ(0, AddFontsToLib_Export(c.strName, 65, 3, bytes));
    }
    CStringList names;
    ASSERT_EQ(0, GetVMotifEnum_Export(L"Vector", names));
    // The seven stored names, in the order added; index 5 is the control-character name.
    ASSERT_EQ(7, names.GetCount());
    EXPECT_EQ(Cases()[5].strName, names.GetAt(names.FindIndex(5))) << "control characters kept";

    // Every file in the folder must be one of the store's own names, never one built from a user
    // name.
    const std::wregex own(
        LR"((Store\\((Vector|Style|SequinThread)\.lib|Fonts\.idx|Font[0-9]+\.lib))|Thread\\Colorways\.tdl)");
    for (const std::wstring& file : Files())
        EXPECT_TRUE(std::regex_match(file, own)) << CStringA(file.c_str()).GetString();
    EXPECT_EQ(12u, Files().size()) << "four library files, seven families, one thread library";
    // These are the places where the names would have landed if taken as paths, relative to the
    // folder or to Store.
    for (LPCWSTR pszOutside : {L"\\..\\..\\evil", L"\\..\\evil", L"\\Store\\..\\..\\evil", L"\\a", L"\\name",
                               L"\\Store\\a", L"\\Store\\name"})
        EXPECT_FALSE(Exists(m_strFolder + pszOutside)) << CStringA(pszOutside).GetString();
    // The absolute name must not have reached the system folder either.
    EXPECT_FALSE(Exists(L"C:\\Windows\\x"));
}
