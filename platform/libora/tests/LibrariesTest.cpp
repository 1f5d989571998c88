// Element libraries keep items by name in a stable order, hand back equal bytes and remember current items;
// wrap lines, font characters and styles round-trip through their own calls.
#include "ArchiveField.h"
#include "Needlora.h"
#include "ParameterArchive.h"
#include "RecordFixtures.h"
#include "StoreArchive.h"
#include "StoreFolderTest.h"

#include <functional>
#include <limits>
#include <memory>

namespace
{
typedef StoreFolderTest LibrariesTest;

// One byte library's add, list, read and delete calls adapted to the same signatures, so one test
// body runs over all five libraries.
struct ByteLibrary
{
    LPCWSTR pszLib;
    std::function<int(CString, CString, const Bytes&)> add;
    std::function<int(CString, CStringList&)> enumerate;
    std::function<int(CString, CString, Bytes&)> read;
    std::function<int(CString, CString)> remove;
};

// Adapts a read call that allocates its buffer: the buffer is freed here with delete[], and a null
// buffer gives empty bytes whatever nLength says.
template <class Read>
std::function<int(CString, CString, Bytes&)> Reader(Read readCall)
{
    return [readCall](CString strLib, CString strName, Bytes& bytes) {
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        const int nResult = readCall(strLib, strName, nLength, pBuffer);
        std::unique_ptr<BYTE[]> pOwned(pBuffer);
        bytes.assign(pBuffer, pBuffer + (pBuffer != nullptr ? nLength : 0));
        return nResult;
    };
}

// Adapts an add call that takes a non-const buffer by passing it a copy of the bytes.
template <class Add>
std::function<int(CString, CString, const Bytes&)> Adder(Add addCall)
{
    return [addCall](CString strLib, CString strName, const Bytes& bytes) {
        Bytes copy = bytes;
        return addCall(strLib, strName, long(copy.size()), copy.data());
    };
}

std::vector<ByteLibrary> ByteLibraries()
{
    // Pattern calls carry a spacing: reads discard it, and adds always store 1.5.
    auto readPattern = [](CString strLib, CString strName, long& nLength, BYTE*& pBuffer) {
        double dSpacing = 0.0;
        return ReadPatternFromLib_Export(strLib, strName, nLength, pBuffer, dSpacing);
    };
    auto addPattern = [](CString strLib, CString strName, long nLength, BYTE* pBuffer) {
        return AddPatternToLib_Export(strLib, strName, nLength, pBuffer, 1.5);
    };
    return {
        {L"Vector", Adder(AddVMotifToLib_Export), GetVMotifEnum_Export, Reader(ReadVMotifFromLib_Export),
         DelVMotifFromLib_Export},
        {L"Texture", Adder(AddTextureToLib_Export), GetTextureEnum_Export, Reader(ReadTextureFromLib_Export),
         DelTextureFromLib_Export},
        {L"Standard", Adder(addPattern), GetPatternEnum_Export, Reader(readPattern), DelPatternFromLib_Export},
        {L"SequinForm", Adder(AddSFormToLib_Export), GetSFormEnum_Export, Reader(ReadSFormFromLib_Export),
         DelSFormFromLib_Export},
        {L"Rhinestone", Adder(AddRhinestoneToLib), GetRhinestoneLibEnum, Reader(ReadRhinestoneFromLib),
         DelSFormFromLib_Export},
    };
}

// Lists the library's names in order, expecting the enumeration to succeed.
std::vector<std::wstring> Listed(const ByteLibrary& library)
{
    CStringList names;
    EXPECT_EQ(0, library.enumerate(library.pszLib, names));
    return StoreFolderTest::Names(names);
}

// byType follows the number modulo 3, so number 7 gives type 1.
SEQUIN_LINE WrapLine(LPCWSTR pszName, int nNumber, std::initializer_list<double> angles)
{
    SEQUIN_LINE line;
    line.strName = pszName;
    line.nNumber = nNumber;
    line.byType = BYTE(nNumber % 3);
    for (double dAngle : angles)
        line.lstAngle.AddTail(dAngle);
    return line;
}

// The angles in list order.
std::vector<double> Angles(const SEQUIN_LINE& line)
{
    std::vector<double> angles;
    for (POSITION pos = line.lstAngle.GetHeadPosition(); pos != nullptr;)
        angles.push_back(line.lstAngle.GetNext(pos));
    return angles;
}

// An engine context with its three default records, owned by the test.
struct StyleContext
{
    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;

    // The context points at this object's own records, so a StyleContext is used where it stands
    // rather than copied.
    StyleContext()
    {
        context.pDefDrawState = &state;
        context.pDefStitchFill = &fill;
        context.pDefStitchEffect = &effect;
        Default_STITCH_PARA(&context, state);
        Default_STITCH_PARA(&context, fill);
        Default_STITCH_PARA(&context, effect);
    }
};

// Serialises the three records in archive order, giving one byte string to compare whole styles or
// to check that a refused read left them unchanged.
Bytes StyleBytes(StyleContext& style)
{
    return StoreToBytes([&](CArchive& ar) {
        SerializeDrawState(ar, style.state);
        SerializeStitchFill(ar, style.fill, ARCHIVE_VERSION);
        SerializeStitchEffectEx(ar, style.effect);
    });
}
}  // namespace

TEST_F(LibrariesTest, EveryByteLibraryKeepsOrderBytesAndDeletes)
{
    for (const ByteLibrary& library : ByteLibraries())
    {
        SCOPED_TRACE(CStringA(library.pszLib).GetString());
        // Item sizes run from 1 to 70000 bytes.
        const Bytes a = SomeBytes(5, 1), b = SomeBytes(300, 2), c = SomeBytes(1, 3), d = SomeBytes(70000, 4);
        ASSERT_EQ(0, library.add(library.pszLib, L"甲", a));
        ASSERT_EQ(0, library.add(library.pszLib, L"b", b));
        ASSERT_EQ(0, library.add(library.pszLib, L"c", c));
        EXPECT_EQ((std::vector<std::wstring>{L"甲", L"b", L"c"}), Listed(library));
        Bytes read;
        EXPECT_EQ(0, library.read(library.pszLib, L"b", read));
        EXPECT_EQ(b, read);
        EXPECT_EQ(0, library.remove(library.pszLib, L"b"));
        // Deleting an absent item fails.
        EXPECT_EQ(-1, library.remove(library.pszLib, L"b"));
        ASSERT_EQ(0, library.add(library.pszLib, L"d", d));
        // Setting the folder again starts the store afresh, so the lists below come from the file.
        LiboraTest_SetProgramFolder(m_strFolder);  // a fresh start reads the same
        EXPECT_EQ((std::vector<std::wstring>{L"甲", L"c", L"d"}), Listed(library));
        EXPECT_EQ(-1, library.read(library.pszLib, L"b", read));
        // The failed read hands back no bytes.
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(0, library.read(library.pszLib, L"d", read));
        EXPECT_EQ(d, read);

        // A rewrite (delete, then add of the same name) keeps the item's place; another add appends.
        ASSERT_EQ(0, library.remove(library.pszLib, L"甲"));
        // Deleting "甲" recorded its index 0, so this add puts it back first, even with other
        // bytes.
        ASSERT_EQ(0, library.add(library.pszLib, L"甲", b));
        EXPECT_EQ((std::vector<std::wstring>{L"甲", L"c", L"d"}), Listed(library));
        ASSERT_EQ(0, library.remove(library.pszLib, L"c"));
        // Deleting "c" recorded index 1, but adding "e" clears that record, so "c" then appends
        // after "e".
        ASSERT_EQ(0, library.add(library.pszLib, L"e", c));
        ASSERT_EQ(0, library.add(library.pszLib, L"c", c));
        EXPECT_EQ((std::vector<std::wstring>{L"甲", L"d", L"e", L"c"}), Listed(library));
    }
}

TEST_F(LibrariesTest, APatternKeepsItsBytePairsAndSpacing)
{
    // The pairs include 0 and 255, so the byte values at both edges must survive.
    Bytes pairs = {0, 10, 5, 250, 255, 0, 17, 3};
    ASSERT_EQ(0, AddPatternToLib_Export(L"Standard", L"default", long(pairs.size()), pairs.data(), 0.35));
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    double dSpacing = 0.0;
    ASSERT_EQ(0, ReadPatternFromLib_Export(L"Standard", L"default", nLength, pBuffer, dSpacing));
    std::unique_ptr<BYTE[]> pOwned(pBuffer);
    EXPECT_EQ(pairs, Bytes(pBuffer, pBuffer + nLength));
    // The spacing comes back exactly as stored.
    EXPECT_EQ(0.35, dSpacing);
}

TEST_F(LibrariesTest, CurrentItemsNeedAnItemAndFallBackToTheFirst)
{
    const Bytes bytes = SomeBytes(4, 9);
    CString strName;
    // There is no current motif yet, before any item exists.
    EXPECT_EQ(-1, ReadCurVMNameFromLib_Export(strName));
    for (LPCWSTR pszName : {L"m1", L"m2"})
    {
        // Both names go into the Vector, Texture and Standard libraries; the results are not
        // checked here.
        AddVMotifToLib_Export(L"Vector", pszName, 4, const_cast<BYTE*>(bytes.data()));
        AddTextureToLib_Export(L"Texture", pszName, 4, const_cast<BYTE*>(bytes.data()));
        AddPatternToLib_Export(L"Standard", pszName, 4, const_cast<BYTE*>(bytes.data()), 1.0);
    }
    struct Case
    {
        LPCWSTR pszName;
        int nMotif, nTexture, nPattern;
    };
    // Each row gives the expected result for motifs, textures and patterns. Only the motif call
    // accepts m2 with a _# and digit suffix, and a _# suffix without a digit fails everywhere.
    // Case must match, and the empty name or an unknown base fails.
    const Case cases[] = {
        {L"m2", 0, 0, 0}, {L"m2_#3", 0, -1, -1}, {L"m2_#", -1, -1, -1}, {L"m2_#x", -1, -1, -1},
        {L"M2", -1, -1, -1}, {L"", -1, -1, -1},  {L"zz_#1", -1, -1, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.nMotif, AddCurNameToVMLib_Export(c.pszName)) << c.pszName;
        EXPECT_EQ(c.nTexture, AddCurNameToLib_Export(c.pszName)) << c.pszName;
        EXPECT_EQ(c.nPattern, AddNewItemToLib_Export(L"Standard", c.pszName)) << c.pszName;
    }
    // Rhinestone holds no items in this test.
    EXPECT_EQ(-1, AddNewItemToLib_Export(L"Rhinestone", L"m2")) << "no such item there";
    EXPECT_EQ(0, ReadCurVMNameFromLib_Export(strName));
    // The current motif keeps the suffixed name as set, while the texture's last accepted name was
    // "m2".
    EXPECT_EQ(CString(L"m2_#3"), strName);
    EXPECT_EQ(0, ReadCurTexNameFromLib_Export(strName));
    EXPECT_EQ(CString(L"m2"), strName);

    // Deleting the current pattern m2 leaves m1 as the only item.
    DelPatternFromLib_Export(L"Standard", L"m2");
    EXPECT_EQ(0, ReadCurNameFromLib_Export(strName));
    EXPECT_EQ(CString(L"m1"), strName) << "the deleted current item reads as the first";
    DelPatternFromLib_Export(L"Standard", L"m1");
    // Preset, so the check shows that a failed read empties the name.
    strName = L"x";
    EXPECT_EQ(-1, ReadCurNameFromLib_Export(strName));
    EXPECT_TRUE(strName.IsEmpty());
}

TEST_F(LibrariesTest, WrapLinesAreStoredByNameAndReplaced)
{
    // Three lines with different angle counts, one of them with a Chinese name.
    SEQUIN_LINE lines[] = {WrapLine(L"loop", 1, {0.0, 90.0}), WrapLine(L"同心", 2, {45.5}),
                           WrapLine(L"fish", 3, {10, 20, 30, 40})};
    for (SEQUIN_LINE& line : lines)
        ASSERT_EQ(0, AddSqThread_Export(L"SequinThread", line));
    CStringList names;
    EXPECT_EQ(3, GetSqThreadEnum_Export(L"SequinThread", names));
    EXPECT_EQ((std::vector<std::wstring>{L"loop", L"同心", L"fish"}), Names(names));

    // Redefining "loop" with a new number and new angles replaces it in place.
    SEQUIN_LINE redefined = WrapLine(L"loop", 7, {1.0, 2.0, 3.0});
    ASSERT_EQ(0, AddSqThread_Export(L"SequinThread", redefined));
    // The record is preset with other values, so each field checked below must come from the
    // library.
    SEQUIN_LINE read = WrapLine(L"loop", 0, {99.0});
    ASSERT_EQ(0, ReadSqThread_Export(L"SequinThread", read));
    EXPECT_EQ(CString(L"loop"), read.strName);
    EXPECT_EQ(7, read.nNumber);
    EXPECT_EQ(redefined.byType, read.byType);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), Angles(read));

    EXPECT_EQ(0, DelSqThread_Export(L"SequinThread", L"同心"));
    names.RemoveAll();
    EXPECT_EQ(2, GetSqThreadEnum_Export(L"SequinThread", names));
    // "loop" kept its first place after being replaced.
    EXPECT_EQ((std::vector<std::wstring>{L"loop", L"fish"}), Names(names));
    SEQUIN_LINE missing = WrapLine(L"同心", 5, {8.0});
    EXPECT_EQ(-1, ReadSqThread_Export(L"SequinThread", missing));
    EXPECT_EQ(5, missing.nNumber);
    EXPECT_EQ((std::vector<double>{8.0}), Angles(missing)) << "a failed read leaves the record";

    SEQUIN_LINE first = WrapLine(L"", 0, {0.0});  // no name: the library's first line
    ASSERT_EQ(0, ReadSqThread_Export(L"SequinThread", first));
    EXPECT_EQ(CString(L"loop"), first.strName);
    // The first line is the redefined loop, number 7.
    EXPECT_EQ(7, first.nNumber);
    EXPECT_EQ(0, DelSqThread_Export(L"SequinThread", L"loop"));
    EXPECT_EQ(0, DelSqThread_Export(L"SequinThread", L"fish"));
    SEQUIN_LINE none = WrapLine(L"", 5, {8.0});
    // With no lines left, the name-less read fails and leaves the name empty.
    EXPECT_EQ(-1, ReadSqThread_Export(L"SequinThread", none));
    EXPECT_TRUE(none.strName.IsEmpty());
}

TEST_F(LibrariesTest, FontFamiliesListCodesAscending)
{
    EXPECT_EQ(0, CreateFontsLib_Export(L"宋体绣"));
    // Creating an existing family gives 1.
    EXPECT_EQ(1, CreateFontsLib_Export(L"宋体绣"));
    EXPECT_EQ(0, CreateFontsLib_Export(L"Block"));
    const Bytes bytes = SomeBytes(40, 5);
    // Lengths are code % 50 + 1: 0x4E2D (20013) gives 14, 66 gives 17, and 65 gives 16.
    for (UINT nCode : {0x4E2Du, 66u, 65u})
        ASSERT_EQ(0, AddFontsToLib_Export(L"宋体绣", nCode, long(nCode % 50 + 1), const_cast<BYTE*>(bytes.data())));
    // Code 66 is stored again with all 40 bytes, replacing the 17-byte version.
    ASSERT_EQ(0, AddFontsToLib_Export(L"宋体绣", 66, 40, const_cast<BYTE*>(bytes.data())));  // redefined
    CStringList families;
    EXPECT_EQ(0, GetFontsLibEnum_Export(families));
    // Families list in creation order.
    EXPECT_EQ((std::vector<std::wstring>{L"宋体绣", L"Block"}), Names(families));
    CList<UINT> codes;
    EXPECT_EQ(0, GetFontsEnumFun_Export(L"宋体绣", codes));
    std::vector<UINT> listed;
    for (POSITION pos = codes.GetHeadPosition(); pos != nullptr;)
        listed.push_back(codes.GetNext(pos));
    // Codes list ascending, whatever order they were added in.
    EXPECT_EQ((std::vector<UINT>{65, 66, 0x4E2D}), listed);
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    ASSERT_EQ(0, ReadFontsFromLib_Export(L"宋体绣", 66, nLength, pBuffer));
    std::unique_ptr<BYTE[]> pOwned(pBuffer);
    // The read returns the replacement, all 40 bytes.
    EXPECT_EQ(bytes, Bytes(pBuffer, pBuffer + nLength));
    EXPECT_EQ(-1, ReadFontsFromLib_Export(L"Block", 66, nLength, pBuffer));
    // A missing character leaves the buffer null.
    EXPECT_EQ(nullptr, pBuffer);
    // An unknown family refuses both adding and listing.
    EXPECT_EQ(-1, AddFontsToLib_Export(L"Unknown", 65, 40, const_cast<BYTE*>(bytes.data())));
    EXPECT_EQ(-1, GetFontsEnumFun_Export(L"Unknown", codes));
}

TEST_F(LibrariesTest, AStyleRestoresTheEngineDefaultsFieldByField)
{
    StyleContext saved;
    // Values off the defaults, a sequin scheme with its wrap line, and font characters, so a
    // restore that skipped any field would show.
    saved.fill.satin.dSpacing = 0.42;
    auto pScheme = new SEQUIN_SCHEME;
    pScheme->nDevices = 5;
    pScheme->dSpacing = 3.5;
    pScheme->lineWrap = WrapLine(L"loop", 2, {15.0, 30.0});
    saved.effect.sequin.lstScheme.AddTail(pScheme);
    saved.state.fontInfo.strFontName = L"宋体";
    saved.state.fontInfo.lstChar.AddTail(L"绣");
    saved.state.fontInfo.lstChar.AddTail(L"A");
    ASSERT_EQ(-1, CreateStyleLib_Export(L"Style"));
    ASSERT_EQ(0, AddStyleToLib_Export(&saved.context, L"Style", L"mine"));
    ASSERT_EQ(0, SetCurrentStyle_Export(L"Style", L"mine"));

    // The empty name reads the current style, set to "mine" just above.
    for (LPCWSTR pszName : {L"mine", L""})
    {
        StyleContext fresh;
        ASSERT_EQ(0, ReadStyleFromLib_Export(&fresh.context, L"Style", pszName));
        EXPECT_EQ(Flatten(saved.fill), Flatten(fresh.fill));
        EXPECT_EQ(Flatten(saved.effect), Flatten(fresh.effect));
        EXPECT_EQ(Flatten(saved.state), Flatten(fresh.state));
        // Beyond the flattened fields, the serialised bytes of all three records must match.
        EXPECT_EQ(StyleBytes(saved), StyleBytes(fresh));
        EXPECT_EQ(0.42, fresh.fill.satin.dSpacing);
        ASSERT_EQ(1, fresh.effect.sequin.lstScheme.GetCount());
        EXPECT_EQ(3.5, fresh.effect.sequin.lstScheme.GetHead()->dSpacing);
    }
}

TEST_F(LibrariesTest, StylesListDeleteAndKeepTheCurrentName)
{
    StyleContext style;
    // The third add repeats "default" and replaces it.
    for (LPCWSTR pszName : {L"default", L"b", L"default"})
        ASSERT_EQ(0, AddStyleToLib_Export(&style.context, L"Style", pszName));
    CStringList names;
    EXPECT_EQ(0, GetStyleEnum_Export(L"Style", names));
    EXPECT_EQ((std::vector<std::wstring>{L"default", L"b"}), Names(names)) << "saving again replaces";
    CString strCurrent;
    // No current style is set yet.
    EXPECT_EQ(-1, GetCurrentStyle_Export(L"Style", strCurrent));
    EXPECT_EQ(-1, ReadStyleFromLib_Export(&style.context, L"Style", L"")) << "no current style";
    EXPECT_EQ(0, SetCurrentStyle_Export(L"Style", L"b"));
    EXPECT_EQ(0, GetCurrentStyle_Export(L"Style", strCurrent));
    EXPECT_EQ(CString(L"b"), strCurrent);
    EXPECT_EQ(-1, SetCurrentStyle_Export(L"Style", L"nope"));
    EXPECT_EQ(0, DelStyleFromLib_Export(L"Style", L"b"));
    EXPECT_EQ(-1, DelStyleFromLib_Export(L"Style", L"b"));
    // Deleting the current style makes the first remaining style current.
    EXPECT_EQ(0, GetCurrentStyle_Export(L"Style", strCurrent));
    EXPECT_EQ(CString(L"default"), strCurrent);
    EXPECT_EQ(0, SetCurrentStyle_Export(L"Style", L"")) << "the empty name clears the current style";
    EXPECT_EQ(-1, GetCurrentStyle_Export(L"Style", strCurrent));
    EXPECT_TRUE(strCurrent.IsEmpty());
}

// The parsed library is kept between reads, but a file changed behind the store's back is read again.
TEST_F(LibrariesTest, AKeptLibraryFollowsItsFile)
{
    const Bytes a = SomeBytes(40, 1), b = SomeBytes(80, 2);
    // Bytes(a) is a temporary copy because the add call needs a non-const buffer.
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"a", long(a.size()), Bytes(a).data()));
    CStringList names;
    // This read loads the library and keeps it.
    ASSERT_EQ(0, GetVMotifEnum_Export(L"Vector", names));
    const CString strFile = StorePath(L"Vector.lib");
    const CString strSaved = Path(L"saved.lib");
    // Keeps a copy of the one-motif file to put back later.
    ASSERT_TRUE(::CopyFileW(strFile, strSaved, FALSE));
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"b", long(b.size()), Bytes(b).data()));
    names.RemoveAll();
    GetVMotifEnum_Export(L"Vector", names);
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), Names(names)) << "a write drops the kept library";
    ASSERT_TRUE(::CopyFileW(strSaved, strFile, FALSE));  // another program puts the older file back
    names.RemoveAll();
    GetVMotifEnum_Export(L"Vector", names);
    // The older file is read again rather than the kept two-motif library.
    EXPECT_EQ(std::vector<std::wstring>{L"a"}, Names(names));
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    // "b" exists only in the dropped library, so reading it fails.
    EXPECT_EQ(-1, ReadVMotifFromLib_Export(L"Vector", L"b", nLength, pBuffer));
    delete[] pBuffer;
}

// What the store hands the engine comes within the pages' ranges: a style with the campaign's values reads
// clamped, one with a number that is not finite is refused and leaves the engine's defaults alone, and no wrap line
// or print record holds what no dialog can give.
TEST_F(LibrariesTest, HostileValuesReadWithinThePagesRangesOrAreRefused)
{
    ASSERT_EQ(-1, CreateStyleLib_Export(L"Style"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case stores one changed field under "hostile" and reads it into fresh defaults. Finite
    // values that are too large come back as 1000, 500 and 200, and a NaN makes the read fail.
    struct Case
    {
        const char* pszName;
        std::function<void(StyleContext&)> change;
        std::function<double(const StyleContext&)> read;  // null: refused
        double dExpected;
    } cases[] = {
        {"letter width 3.4e270 %", [](StyleContext& s) { s.state.fontInfo.dWidth = 3.4e270; },
         [](const StyleContext& s) { return s.state.fontInfo.dWidth; }, 1000.0},
        {"letter height 130,816 mm", [](StyleContext& s) { s.state.fontInfo.dHeight = 130816.0; },
         [](const StyleContext& s) { return s.state.fontInfo.dHeight; }, 500.0},
        {"centre width 1e10 mm", [](StyleContext& s) { s.state.center.dWidth = 1e10; },
         [](const StyleContext& s) { return s.state.center.dWidth; }, 200.0},
        {"letter height not a number", [&](StyleContext& s) { s.state.fontInfo.dHeight = nan; }, nullptr, 0.0},
        {"a sequin scheme spacing not a number",
         [&](StyleContext& s) {
             auto pScheme = new SEQUIN_SCHEME;
             pScheme->dSpacing = nan;
             s.effect.sequin.lstScheme.AddTail(pScheme);
         },
         nullptr, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        StyleContext saved;
        c.change(saved);
        ASSERT_EQ(0, AddStyleToLib_Export(&saved.context, L"Style", L"hostile"));
        StyleContext fresh;
        // A fingerprint of the untouched defaults, to compare after a refused read.
        const Bytes before = StyleBytes(fresh);
        EXPECT_EQ(ReadStyleFromLib_Export(&fresh.context, L"Style", L"hostile"), c.read != nullptr ? 0 : -1);
        if (c.read != nullptr)
        {
            EXPECT_EQ(c.read(fresh), c.dExpected);
        }
        else
        {
            EXPECT_EQ(StyleBytes(fresh), before) << "the defaults stay";
        }
    }

    SEQUIN_LINE many = WrapLine(L"many", 1, {});
    // i runs from 0 to MAX_ANGLES inclusive, one angle more than a wrap line may hold.
    for (int i = 0; i <= SEQUIN_LINE::MAX_ANGLES; ++i)
        many.lstAngle.AddTail(i * 0.5);
    ASSERT_EQ(-1, CreateSqThread_Export(L"SequinThread"));
    // One angle too many is refused; dropping the last one makes it fit.
    EXPECT_EQ(-1, AddSqThread_Export(L"SequinThread", many));
    many.lstAngle.RemoveTail();
    EXPECT_EQ(0, AddSqThread_Export(L"SequinThread", many));

    OPTIONPRINT_DATA print;
    print.dThickness = std::numeric_limits<double>::infinity();
    // An infinite thickness is written without complaint, but reading it back fails.
    ASSERT_EQ(0, WriteOptionPrintData_Export(print));
    OPTIONPRINT_DATA printBack;
    EXPECT_LT(ReadOptionPrintData_Export(printBack), 0);
}
