// Every call answers with exactly the values its callers test, for success and for failure.
#include "Needlora.h"
#include "StoreFolderTest.h"

#include <functional>
#include <memory>

namespace
{
// Shares the per-test empty store folder, so the table below always starts with nothing stored.
typedef StoreFolderTest ResultsTest;

// One table entry: a label printed on failure, the call to make and the integer that call must
// return.
struct Row
{
    const char* pszWhat;
    std::function<int()> call;
    int nExpected;
};

// Rows run in order against the same store, so later rows depend on the adds, sets and deletes of
// earlier ones; reordering the table changes the expected results.
void RunRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(row.nExpected, row.call()) << row.pszWhat;
}

// Sixteen bytes built once at static initialisation from seed 42 with step 7: 42, 49, 56 and so on
// up to 147.
Bytes g_bytes = StoreFolderTest::SomeBytes(16, 42);

// Reads through one of the byte-item read calls and checks the "nothing" outputs of a failure.
template <class Read>
int ReadResult(Read read, LPCWSTR pszLib, LPCWSTR pszName)
{
    // Sentinels 99 and pointer value 1 prove that a failed read resets both outputs instead of
    // leaving them.
    long nLength = 99;
    BYTE* pBuffer = reinterpret_cast<BYTE*>(1);
    const int nResult = read(pszLib, pszName, nLength, pBuffer);
    // The buffer is freed only on success; on failure it is expected to be null, so no sentinel
    // pointer is ever deleted.
    std::unique_ptr<BYTE[]> pOwned(nResult == 0 ? pBuffer : nullptr);
    if (nResult != 0)
    {
        EXPECT_EQ(nullptr, pBuffer);
        EXPECT_EQ(0, nLength);
    }
    return nResult;
}

// Adapts the pattern read to the four-argument form ReadResult calls, discarding the spacing
// output.
int ReadPattern(CString strLib, CString strName, long& nLength, BYTE*& pBuffer)
{
    double dSpacing = 0.0;
    return ReadPatternFromLib_Export(strLib, strName, nLength, pBuffer, dSpacing);
}

// Adapts the font read to the same form; the code text goes through _wtoi, so "65" becomes 65, the
// code used by the font add row.
int ReadFont(CString strFamily, CString strCode, long& nLength, BYTE*& pBuffer)
{
    return ReadFontsFromLib_Export(strFamily, UINT(_wtoi(strCode)), nLength, pBuffer);
}

// A wrap line with one angle of 30.0, so each added line carries some data besides its name.
SEQUIN_LINE Line(LPCWSTR pszName)
{
    SEQUIN_LINE line;
    line.strName = pszName;
    line.lstAngle.AddTail(30.0);
    return line;
}

// Seeds the list with "kept" so the count check proves the enumeration appends rather than clears;
// the enumeration's own result is returned for the row to compare.
int EnumCount(const std::function<int(CStringList&)>& enumerate, INT_PTR nExpectedNames)
{
    CStringList names;
    names.AddTail(L"kept");
    const int nResult = enumerate(names);
    EXPECT_EQ(nExpectedNames + 1, names.GetCount()) << "appends, keeps what was there";
    return nResult;
}

// The outer lambda copies the function pointer, name pointer and count, so the row outlives this
// call; the inner by-reference lambda is only used while the outer one runs.
std::function<int()> Enumerates(int (*enumerate)(CString, CStringList&), LPCWSTR pszLib, INT_PTR nExpectedNames)
{
    return [=] { return EnumCount([&](CStringList& names) { return enumerate(pszLib, names); }, nExpectedNames); };
}

// Holds a drawing context whose default-record pointers aim at this object's own members; a
// default copy would keep pointers to the source object's members.
struct Context
{
    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    Context()
    {
        context.pDefDrawState = &state;
        context.pDefStitchFill = &fill;
        context.pDefStitchEffect = &effect;
    }
};
}  // namespace

TEST_F(ResultsTest, EveryCallGivesTheValuesItsCallersTest)
{
    BYTE* pBytes = g_bytes.data();
    // noRecords lacks the stitch-fill record, which makes style adds and reads fail with -1 while
    // style keeps all three records.
    Context style, noRecords;
    noRecords.context.pDefStitchFill = nullptr;
    CString strName;
    // Three lines to add and later enumerate, read and delete; missingLine is never added.
    SEQUIN_LINE lines[] = {Line(L"l1"), Line(L"l2"), Line(L"l3")};
    SEQUIN_LINE missingLine = Line(L"none");

    // Notable expectations: a second add under a name fails even with another length; a texture
    // named "m" is unknown because names belong to one library; lengths of 0 or negative and above
    // 0x4000000 bytes (64 MiB) are refused; the sequin-form delete also removes a rhinestone form;
    // the wrap-line enumeration returns its count instead of 0; and after the only style is
    // deleted, reading the current style fails.
    RunRows({
        // A store that holds nothing yet: empty libraries, nothing current, no options.
        {"empty motif library", Enumerates(GetVMotifEnum_Export, L"Vector", 0), 0},
        {"empty texture library", Enumerates(GetTextureEnum_Export, L"Texture", 0), 0},
        {"empty wrap lines", Enumerates(GetSqThreadEnum_Export, L"SequinThread", 0), 0},
        {"no font families", [] { return EnumCount([](CStringList& n) { return GetFontsLibEnum_Export(n); }, 0); }, 0},
        {"no styles", Enumerates(GetStyleEnum_Export, L"Style", 0), 0},
        {"unknown library", Enumerates(GetVMotifEnum_Export, L"矢量", 0), -1},
        {"library of another family", Enumerates(GetPatternEnum_Export, L"Style", 0), -1},
        {"no current motif", [&] { return ReadCurVMNameFromLib_Export(strName); }, -1},
        {"no current style", [&] { return GetCurrentStyle_Export(L"Style", strName); }, -1},
        {"no system options", [] { OPTIONSYS_DATA o; return ReadOptionSystemData_Export(o); }, -1},
        {"no print options", [] { OPTIONPRINT_DATA o; return ReadOptionPrintData_Export(o); }, -1},
        {"option file kind 1", [] { return CreateOptionFile_Export(1); }, 0},
        {"option file kind 9", [] { return CreateOptionFile_Export(9); }, -1},
        {"write system options", [] { OPTIONSYS_DATA o; return WriteOptionSystemData_Export(o); }, 0},
        {"read system options", [] { OPTIONSYS_DATA o; return ReadOptionSystemData_Export(o); }, 0},
        {"write picture options", [] { OPTIONTSF_DATA o; return WriteOptionPicData_Export(o); }, 0},
        {"write vector options", [] { OPTIONTSF_DATA o; return WriteOptionVectorData_Export(o); }, 0},
        {"write design-file options", [] { OPTIONTSF_DATA o; return WriteOptionTsfData_Export(o); }, 0},
        {"write print options", [] { OPTIONPRINT_DATA o; return WriteOptionPrintData_Export(o); }, 0},
        {"write accelerators", [] { ACCEL a = {FVIRTKEY, 'A', 1}; return WriteOptionAccelerator_Export(&a, 1); }, 0},
        {"read accelerators", [] {
             // The read allocates the table, so it is freed with delete[] before the row returns;
             // delete[] on a null pointer does nothing.
             ACCEL* p = nullptr;
             int n = 0;
             const bool bRead = ReadOptionAccelerator_Export(&p, n);
             delete[] p;
             // The boolean becomes 1 for true so it fits the integer table.
             return int(bRead);
         }, 1},
        // Creates: -1 for a ready library, -3 when it cannot be.
        {"first style library create", [] { return CreateStyleLib_Export(L"Style"); }, -1},
        {"second style library create", [] { return CreateStyleLib_Export(L"Style"); }, -1},
        {"motif library", [] { return CreateVMotifLib_Export(L"Vector"); }, -1},
        {"texture library", [] { return CreateTextureLib_Export(L"Texture"); }, -1},
        {"sequin-form library", [] { return CreateSFormLib_Export(L"SequinForm"); }, -1},
        {"rhinestone library", [] { return CreateRhinestoneLib(L"Rhinestone"); }, -1},
        {"wrap-line library", [] { return CreateSqThread_Export(L"SequinThread"); }, -1},
        {"create unknown library", [] { return CreateVMotifLib_Export(L"Motifs"); }, -3},
        {"style create of a byte library", [] { return CreateStyleLib_Export(L"Vector"); }, -3},
        {"new font family", [] { return CreateFontsLib_Export(L"F"); }, 0},
        {"font family again", [] { return CreateFontsLib_Export(L"F"); }, 1},
        {"empty font family", [] { return CreateFontsLib_Export(L""); }, -1},
        // Adds: 0, or exactly -1.
        {"add motif", [&] { return AddVMotifToLib_Export(L"Vector", L"m", 16, pBytes); }, 0},
        {"add motif again", [&] { return AddVMotifToLib_Export(L"Vector", L"m", 3, pBytes + 5); }, -1},
        {"add texture", [&] { return AddTextureToLib_Export(L"Texture", L"t", 16, pBytes); }, 0},
        {"add sequin form", [&] { return AddSFormToLib_Export(L"SequinForm", L"s", 16, pBytes); }, 0},
        {"add sequin form again", [&] { return AddSFormToLib_Export(L"SequinForm", L"s", 16, pBytes); }, -1},
        {"add rhinestone form", [&] { return AddRhinestoneToLib(L"Rhinestone", L"r", 16, pBytes); }, 0},
        {"add pattern", [&] { return AddPatternToLib_Export(L"Standard", L"p", 16, pBytes, 2.0); }, 0},
        {"add without bytes", [&] { return AddTextureToLib_Export(L"Texture", L"z", 0, pBytes); }, -1},
        {"add negative length", [&] { return AddTextureToLib_Export(L"Texture", L"z", -4, pBytes); }, -1},
        {"add null buffer", [&] { return AddTextureToLib_Export(L"Texture", L"z", 4, nullptr); }, -1},
        {"add over 64 MB", [&] { return AddTextureToLib_Export(L"Texture", L"z", 0x4000001, pBytes); }, -1},
        {"add to unknown library", [&] { return AddTextureToLib_Export(L"纹理", L"z", 4, pBytes); }, -1},
        {"add font character", [&] { return AddFontsToLib_Export(L"F", 65, 16, pBytes); }, 0},
        {"add font to unknown family", [&] { return AddFontsToLib_Export(L"G", 65, 16, pBytes); }, -1},
        {"add wrap line 1", [&] { return AddSqThread_Export(L"SequinThread", lines[0]); }, 0},
        {"add wrap line 2", [&] { return AddSqThread_Export(L"SequinThread", lines[1]); }, 0},
        {"add wrap line 3", [&] { return AddSqThread_Export(L"SequinThread", lines[2]); }, 0},
        {"add style", [&] { return AddStyleToLib_Export(&style.context, L"Style", L"default"); }, 0},
        {"add style without engine records",
         [&] { return AddStyleToLib_Export(&noRecords.context, L"Style", L"x"); }, -1},
        {"add style without context", [&] { return AddStyleToLib_Export(nullptr, L"Style", L"x"); }, -1},
        // Enumerations: 0, except the wrap lines' count.
        {"three wrap lines", Enumerates(GetSqThreadEnum_Export, L"SequinThread", 3), 3},
        {"motifs", Enumerates(GetVMotifEnum_Export, L"Vector", 1), 0},
        {"patterns", Enumerates(GetPatternEnum_Export, L"Standard", 1), 0},
        {"sequin forms", Enumerates(GetSFormEnum_Export, L"SequinForm", 1), 0},
        {"rhinestone forms", Enumerates(GetRhinestoneLibEnum, L"Rhinestone", 1), 0},
        {"font families", [] { return EnumCount([](CStringList& n) { return GetFontsLibEnum_Export(n); }, 1); }, 0},
        {"font codes", [] { CList<UINT> c; return GetFontsEnumFun_Export(L"F", c); }, 0},
        {"font codes of unknown family", [] { CList<UINT> c; return GetFontsEnumFun_Export(L"G", c); }, -1},
        // Reads: 0 with a buffer, or -1 with null and 0.
        {"read motif", [] { return ReadResult(ReadVMotifFromLib_Export, L"Vector", L"m"); }, 0},
        {"read missing motif", [] { return ReadResult(ReadVMotifFromLib_Export, L"Vector", L"x"); }, -1},
        {"read texture", [] { return ReadResult(ReadTextureFromLib_Export, L"Texture", L"t"); }, 0},
        {"read missing texture", [] { return ReadResult(ReadTextureFromLib_Export, L"Texture", L"x"); }, -1},
        {"read sequin form", [] { return ReadResult(ReadSFormFromLib_Export, L"SequinForm", L"s"); }, 0},
        {"read missing rhinestone", [] { return ReadResult(ReadRhinestoneFromLib, L"Rhinestone", L"x"); }, -1},
        {"read pattern", [] { return ReadResult(ReadPattern, L"Standard", L"p"); }, 0},
        {"read missing pattern", [] { return ReadResult(ReadPattern, L"Standard", L"x"); }, -1},
        {"read font character", [] { return ReadResult(ReadFont, L"F", L"65"); }, 0},
        {"read missing font character", [] { return ReadResult(ReadFont, L"F", L"66"); }, -1},
        {"read wrap line", [&] { return ReadSqThread_Export(L"SequinThread", lines[1]); }, 0},
        {"read missing wrap line", [&] { return ReadSqThread_Export(L"SequinThread", missingLine); }, -1},
        {"read style", [&] { return ReadStyleFromLib_Export(&style.context, L"Style", L"default"); }, 0},
        {"read missing style", [&] { return ReadStyleFromLib_Export(&style.context, L"Style", L"x"); }, -1},
        {"read style without engine records",
         [&] { return ReadStyleFromLib_Export(&noRecords.context, L"Style", L"default"); }, -1},
        // Current items.
        {"current motif", [] { return AddCurNameToVMLib_Export(L"m_#2"); }, 0},
        {"unknown current motif", [] { return AddCurNameToVMLib_Export(L"q"); }, -1},
        {"current texture", [] { return AddCurNameToLib_Export(L"t"); }, 0},
        {"unknown current texture", [] { return AddCurNameToLib_Export(L"m"); }, -1},
        {"current pattern", [] { return AddNewItemToLib_Export(L"Standard", L"p"); }, 0},
        {"current style", [] { return SetCurrentStyle_Export(L"Style", L"default"); }, 0},
        {"unknown current style", [] { return SetCurrentStyle_Export(L"Style", L"q"); }, -1},
        {"read current motif", [&] { return ReadCurVMNameFromLib_Export(strName); }, 0},
        {"read current texture", [&] { return ReadCurTexNameFromLib_Export(strName); }, 0},
        {"read current pattern", [&] { return ReadCurNameFromLib_Export(strName); }, 0},
        {"read current style", [&] { return GetCurrentStyle_Export(L"Style", strName); }, 0},
        // Deletes: 0, or -1 for no such item.
        {"delete motif", [] { return DelVMotifFromLib_Export(L"Vector", L"m"); }, 0},
        {"delete missing motif", [] { return DelVMotifFromLib_Export(L"Vector", L"m"); }, -1},
        {"delete pattern", [] { return DelPatternFromLib_Export(L"Standard", L"p"); }, 0},
        {"delete sequin form", [] { return DelSFormFromLib_Export(L"SequinForm", L"s"); }, 0},
        {"delete rhinestone form", [] { return DelSFormFromLib_Export(L"Rhinestone", L"r"); }, 0},
        {"delete missing rhinestone form", [] { return DelSFormFromLib_Export(L"Rhinestone", L"r"); }, -1},
        {"delete wrap line", [] { return DelSqThread_Export(L"SequinThread", L"l2"); }, 0},
        {"delete missing wrap line", [] { return DelSqThread_Export(L"SequinThread", L"l2"); }, -1},
        {"delete style", [] { return DelStyleFromLib_Export(L"Style", L"default"); }, 0},
        {"delete missing style", [] { return DelStyleFromLib_Export(L"Style", L"default"); }, -1},
        {"read current of an empty library", [&] { return GetCurrentStyle_Export(L"Style", strName); }, -1},
    });
}

// A duplicate-name add must fail and leave the first item's ten bytes in place rather than the
// twenty from the second add.
TEST_F(ResultsTest, AnAddUnderAnExistingNameKeepsTheOldBytes)
{
    Bytes first = SomeBytes(10, 1), second = SomeBytes(20, 2);
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"m", 10, first.data()));
    EXPECT_EQ(-1, AddVMotifToLib_Export(L"Vector", L"m", 20, second.data()));
    // The read hands back a new buffer the caller owns, freed here by unique_ptr after the
    // comparison.
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    ASSERT_EQ(0, ReadVMotifFromLib_Export(L"Vector", L"m", nLength, pBuffer));
    std::unique_ptr<BYTE[]> pOwned(pBuffer);
    EXPECT_EQ(first, Bytes(pBuffer, pBuffer + nLength));
}

// With a plain file occupying the Store path, byte-library creates report -3, while the font
// family create, adds and option writes report -1.
TEST_F(ResultsTest, AStoreThatCannotBeWrittenFailsCreatesAndWrites)
{
    WriteFileBytes(Path(L"Store"), Bytes{1, 2, 3});  // a file where the folder should be
    EXPECT_EQ(-3, CreateSFormLib_Export(L"SequinForm"));
    EXPECT_EQ(-3, CreateStyleLib_Export(L"Style"));
    EXPECT_EQ(-1, CreateFontsLib_Export(L"F"));
    BYTE byte = 7;
    EXPECT_EQ(-1, AddVMotifToLib_Export(L"Vector", L"m", 1, &byte));
    OPTIONSYS_DATA options;
    EXPECT_EQ(-1, WriteOptionSystemData_Export(options));
    EXPECT_EQ(-1, CreateOptionFile_Export(0));
    CStringList names;
    // Enumerating a known library name still succeeds with no names, since listing does not need
    // the store folder to be made.
    EXPECT_EQ(0, GetSFormEnum_Export(L"SequinForm", names)) << "still nothing stored";
}
