// The two sections of the native design file that the document writes itself, byte for byte.
#include "ArchiveBytes.h"
#include "DesignFileArchive.h"
#include "GLOBE_PARA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Stores an OPTIONSYS_DATA with default fields except the resolution and both grid spacings, so
// those two values are the only variable parts of the stream.
Bytes OptionSysBytes(double dResolution, double dGrid = 10.0)
{
    OPTIONSYS_DATA options;
    options.dResolution = dResolution;
    options.dGridX = options.dGridY = dGrid;
    return StoreToBytes([&](CArchive& ar) { SerializeOptionSys(ar, options); });
}

// Every field differs from its default, including a path unlike the program's thread folder, so
// the tests can see loading replace it.
THREAD_PARA RedThread()
{
    THREAD_PARA thread;
    thread.nGroup = 1;
    wcscpy(thread.szName, L"Red");
    wcscpy(thread.szColorway, L"Colorway1.tdb");
    wcscpy(thread.szPath, L"D:\\Elsewhere\\Thread\\");
    thread.nInUse = 1;
    thread.nCode = 1001;
    wcscpy(thread.szType, L"Rayon");
    thread.dThickness = 0.4;
    thread.nRed = 255;
    return thread;
}

// Builds a CString as the archive writes it: FF FE FF marks a Unicode string, one length byte
// follows, then UTF-16 code units low byte first. A single length byte holds only short strings,
// which is all these tests use.
void AppendString(Bytes& bytes, LPCWSTR psz)
{
    AppendBytes(bytes, {0xFF, 0xFE, 0xFF, static_cast<BYTE>(wcslen(psz))});
    for (const wchar_t* p = psz; *p != 0; ++p)
        AppendBytes(bytes, {static_cast<BYTE>(*p & 0xFF), static_cast<BYTE>(*p >> 8)});
}

class ThreadFolderTest : public ::testing::Test
{
protected:
    // Loading takes szPath from g_GlobePara.strThreadFolder, so each test sets a known folder and
    // TearDown empties it so other tests are unaffected.
    void SetUp() override { g_GlobePara.strThreadFolder = L"C:\\Sorvane\\Thread\\"; }
    void TearDown() override { g_GlobePara.strThreadFolder.Empty(); }
};
}  // namespace

TEST(DesignFileArchiveTest, DefaultDisplayOptionsWriteTheSeventyTwoBytesOfTheFile)
{
    // The expected stream is one double, seven four-byte colour values, an int of 1, two zero ints
    // and three doubles: 8 + 28 + 4 + 8 + 24 = 72 bytes.
    Bytes expected = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xF9, 0x3F};
    AppendBytes(expected, {0xC0, 0xC0, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x0A, 0x0A, 0x0A, 0x00,
                           0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00});
    AppendBytes(expected, {0x01, 0x00, 0x00, 0x00});
    AppendInt(expected, 0);
    AppendInt(expected, 0);
    AppendBytes(expected, {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x50, 0x40});
    AppendBytes(expected, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40});
    AppendBytes(expected, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40});

    // The whole stream is compared, so any added, dropped or reordered field fails the test.
    EXPECT_EQ(expected, StoreToBytes([](CArchive& ar) {
                  OPTIONSYS_DATA options;
                  SerializeOptionSys(ar, options);
              }));
}

TEST(DesignFileArchiveTest, LoadingDisplayOptionsKeepsResolutionsFromThirtyToTwoHundredAndLeavesUnitAndSwitches)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double dStored;
        double dLoaded;
    } cases[] = {{29.9, 65.0}, {30.0, 30.0}, {96.5, 96.5}, {200.0, 200.0}, {200.1, 65.0}, {0.0, 65.0},
                 {std::numeric_limits<double>::quiet_NaN(), 65.0}, {inf, 65.0}, {1e308, 65.0}, {1e-308, 65.0}};
    // Values outside 30..200, and NaN, infinity and the extremes, must load as 65.0, while both
    // range ends are kept.
    for (const auto& c : cases)
    {
        OPTIONSYS_DATA loaded;
        // Unit and switches get non-default values before loading; the checks afterwards show that
        // this load leaves them as they were.
        loaded.nUnit = OPTIONSYS_DATA::UNIT_INCH;
        for (int& nSwitch : loaded.nSwitch)
            nSwitch = 0;
        // ASSERT inside the loop stops the test at the first case whose load throws.
        ASSERT_TRUE(LoadFromBytes(OptionSysBytes(c.dStored), [&](CArchive& ar) { SerializeOptionSys(ar, loaded); }));
        EXPECT_EQ(c.dLoaded, loaded.dResolution) << "stored " << c.dStored;
        EXPECT_EQ(OPTIONSYS_DATA::UNIT_INCH, loaded.nUnit);
        for (int nSwitch : loaded.nSwitch)
            EXPECT_EQ(0, nSwitch);
    }
}

// A grid spacing the grid dialog cannot give (below 1 mm, wider than the design area, not a number) would
// hang the grid painter or cover the view in lines: it takes the default.
TEST(DesignFileArchiveTest, LoadingDisplayOptionsKeepsGridSpacingFromOneToTwoThousandMillimetres)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double dStored;
        double dLoaded;
    } cases[] = {{1.0, 1.0},     {12.5, 12.5},   {2000.0, 2000.0},  {0.99, 10.0}, {2000.5, 10.0},
                 {-10.0, 10.0},  {inf, 10.0},    {-inf, 10.0},      {1e308, 10.0}, {1e-308, 10.0},
                 {std::numeric_limits<double>::quiet_NaN(), 10.0}};
    for (const auto& c : cases)
    {
        OPTIONSYS_DATA loaded;
        // Resolution 65.0 stays in range, so only the grid varies; both axes are written from one
        // value and each must load the same result.
        ASSERT_TRUE(LoadFromBytes(OptionSysBytes(65.0, c.dStored), [&](CArchive& ar) { SerializeOptionSys(ar, loaded); }));
        EXPECT_EQ(c.dLoaded, loaded.dGridX) << "stored " << c.dStored;
        EXPECT_EQ(c.dLoaded, loaded.dGridY) << "stored " << c.dStored;
    }
}

TEST_F(ThreadFolderTest, ThreadRecordWritesItsTwelveFieldsAndReadsBackWithTheProgramsThreadFolder)
{
    THREAD_PARA thread = RedThread();
    // Four leading bytes come first, then the group number 1; szPath has no place in the stream.
    Bytes expected = {0xCD, 0xCC, 0xCC, 0x3F, 0x01, 0x00, 0x00, 0x00};
    AppendString(expected, L"Red");
    AppendString(expected, L"Colorway1.tdb");
    // nInUse 1, then nCode 1001 as E9 03 00 00.
    AppendBytes(expected, {0x01, 0x00, 0x00, 0x00, 0xE9, 0x03, 0x00, 0x00});
    AppendString(expected, L"Rayon");
    // Thickness 0.4 as a double and nRed 255, then green, blue and flag as zero ints.
    AppendBytes(expected, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xD9, 0x3F, 0xFF, 0x00, 0x00, 0x00});
    AppendInt(expected, 0);
    AppendInt(expected, 0);
    AppendInt(expected, 0);
    const Bytes written = StoreToBytes([&](CArchive& ar) { SerializeThreadPara(ar, thread); });
    EXPECT_EQ(expected, written);
    // Offset 21 is the 8 leading bytes, plus the 10 bytes of "Red" (4 header bytes and 3 two-byte
    // units), plus the 3 marker bytes of the next string. It lands on the length byte 13 of
    // Colorway1.tdb.
    EXPECT_EQ(0x0D, written[8 + 10 + 3]) << "length byte of the colourway name";

    THREAD_PARA loaded;
    // A stale path shows that loading overwrites szPath with the thread folder.
    wcscpy(loaded.szPath, L"X:\\stale\\");
    ASSERT_TRUE(LoadFromBytes(written, [&](CArchive& ar) { SerializeThreadPara(ar, loaded); }));
    EXPECT_STREQ(L"C:\\Sorvane\\Thread\\", loaded.szPath);
    // Storing the loaded record must reproduce the exact bytes, so nothing read is lost or
    // altered.
    EXPECT_EQ(written, StoreToBytes([&](CArchive& ar) { SerializeThreadPara(ar, loaded); }));
}

TEST_F(ThreadFolderTest, LongThreadTextsAreCutToTheirTerminatedFields)
{
    Bytes bytes = {0xCD, 0xCC, 0xCC, 0x3F, 0x02, 0x00, 0x00, 0x00};
    // 26 letters against the 20-character szName: loading keeps 19 letters and the terminator.
    AppendString(bytes, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    AppendString(bytes, L"");
    AppendInt(bytes, 0);
    AppendInt(bytes, 7);
    // 40 digits against the 30-character szType keep 29 and the terminator.
    AppendString(bytes, L"0123456789012345678901234567890123456789");
    for (int i = 0; i < 3; ++i)
        AppendInt(bytes, 0);
    AppendDouble(bytes, 0.0);
    AppendInt(bytes, 0);
    AppendInt(bytes, 0);

    THREAD_PARA loaded;
    ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeThreadPara(ar, loaded); }));
    EXPECT_STREQ(L"ABCDEFGHIJKLMNOPQRS", loaded.szName);
    EXPECT_STREQ(L"01234567890123456789012345678", loaded.szType);
}

TEST_F(ThreadFolderTest, ThreadListLoadingAppendsAndACountOfZeroAddsNothing)
{
    CList<THREAD_PARA> stored;
    stored.AddTail(RedThread());
    stored.AddTail(RedThread());
    // The two-thread stream is a count followed by two records; the empty list stores only a zero
    // count.
    const Bytes two = StoreToBytes([&](CArchive& ar) { SerializeThreadParaList(ar, stored); });
    CList<THREAD_PARA> empty;
    const Bytes none = StoreToBytes([&](CArchive& ar) { SerializeThreadParaList(ar, empty); });
    EXPECT_EQ(Bytes({0, 0, 0, 0}), none);

    CList<THREAD_PARA> loaded;
    // A pre-existing default entry shows that loading appends. It is still alone after the
    // zero-count load, and after the two-thread load it is still at the head with code -1.
    loaded.AddTail(THREAD_PARA());
    ASSERT_TRUE(LoadFromBytes(none, [&](CArchive& ar) { SerializeThreadParaList(ar, loaded); }));
    EXPECT_EQ(1, loaded.GetCount());
    ASSERT_TRUE(LoadFromBytes(two, [&](CArchive& ar) { SerializeThreadParaList(ar, loaded); }));
    ASSERT_EQ(3, loaded.GetCount());
    EXPECT_EQ(-1, loaded.GetHead().nCode);
    EXPECT_EQ(1001, loaded.GetTail().nCode);
}

TEST_F(ThreadFolderTest, ThreadListRefusesCountsTheFileCannotHold)
{
    // The stream holds only the count, so neither 3 records nor the largest int can follow, and -1
    // is negative; each load must throw.
    for (int nCount : {-1, 3, 0x7FFFFFFF})
    {
        Bytes bytes;
        AppendInt(bytes, nCount);
        CList<THREAD_PARA> loaded;
        EXPECT_FALSE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeThreadParaList(ar, loaded); })) << nCount;
        // The refusal comes before any entry is added.
        EXPECT_TRUE(loaded.IsEmpty());
    }
}

TEST_F(ThreadFolderTest, AThreadThicknessThatIsNotFiniteRefusesTheRecord)
{
    for (double dThickness : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
    {
        // Storing accepts these thicknesses, so the refusal comes from the loading side.
        THREAD_PARA thread = RedThread();
        thread.dThickness = dThickness;
        const Bytes bytes = StoreToBytes([&](CArchive& ar) { SerializeThreadPara(ar, thread); });
        THREAD_PARA loaded;
        EXPECT_FALSE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeThreadPara(ar, loaded); })) << dThickness;
    }
}
