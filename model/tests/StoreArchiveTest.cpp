// Our versioned records for the option store and the engine: round trips and versions we do not know.
#include "ArchiveBytes.h"
#include "RecordFixtures.h"
#include "StoreArchive.h"

#include <gtest/gtest.h>

#include <limits>


namespace
{
// Wraps a record's serialize function as the writer callback that StoreToBytes expects. T is
// deduced from both arguments, so the record's type must match the function's parameter exactly.
template <class T>
Bytes Store(void (*pfnSerialize)(CArchive&, T&), T& record)
{
    return StoreToBytes([&](CArchive& ar) { pfnSerialize(ar, record); });
}

// Mirrors Store and returns LoadFromBytes' result. The tests assert that result to be false when
// bytes are refused.
template <class T>
bool Load(void (*pfnSerialize)(CArchive&, T&), const Bytes& bytes, T& record)
{
    return LoadFromBytes(bytes, [&](CArchive& ar) { pfnSerialize(ar, record); });
}

// The same bytes with a version one above the one we know.
Bytes NewerVersion(Bytes bytes)
{
    // Relies on each record's version sitting in byte 0. Raising that byte gives bytes the reader
    // has not seen yet while leaving the rest unchanged.
    ++bytes[0];
    return bytes;
}
}  // namespace

TEST(StoreArchiveTest, OptionRecordsRoundTripEveryField)
{
    OPTIONSYS_DATA system;
    system.crSeventh = RGB(1, 2, 3);
    system.nUnit = OPTIONSYS_DATA::UNIT_CENTIMETRE;
    system.dResolution = 96.5;
    system.dGridX = 12.5;
    system.nSwitch[8] = 0;
    OPTIONSYS_DATA systemBack;
    ASSERT_TRUE(Load(SerializeOptionSysData, Store(SerializeOptionSysData, system), systemBack));
    // Compares all COLORS entries, including crSeventh set above, and streams the index so a
    // failure names the colour.
    for (int i = 0; i < OPTIONSYS_DATA::COLORS; ++i)
        EXPECT_EQ(system.Colors()[i], systemBack.Colors()[i]) << i;
    EXPECT_EQ(OPTIONSYS_DATA::UNIT_CENTIMETRE, systemBack.nUnit);
    EXPECT_EQ(96.5, systemBack.dResolution);
    EXPECT_EQ(12.5, systemBack.dGridX);
    // The store's option file is read as a design's: what no dialog can give takes the default.
    system.dResolution = std::numeric_limits<double>::infinity();
    system.dGridY = 1e-308;
    ASSERT_TRUE(Load(SerializeOptionSysData, Store(SerializeOptionSysData, system), systemBack));
    // An infinite resolution and a 1e-308 grid step come back as 65.0 and 10.0. The in-range
    // dGridX of 12.5 and the switch set to 0 survive, and nSwitch[7], never set here, reads back
    // as 1.
    EXPECT_EQ(65.0, systemBack.dResolution);
    EXPECT_EQ(12.5, systemBack.dGridX);
    EXPECT_EQ(10.0, systemBack.dGridY);
    EXPECT_EQ(0, systemBack.nSwitch[8]);
    EXPECT_EQ(1, systemBack.nSwitch[7]);

    OPTIONTSF_DATA tsf;
    // A path with non-ASCII characters checks that wide strings keep every character through the
    // archive.
    tsf.strLastPath = L"C:\\设计\\a.tsf";
    tsf.nOption1 = 1;
    tsf.nOption2 = 2;
    OPTIONTSF_DATA tsfBack;
    ASSERT_TRUE(Load(SerializeOptionTsfData, Store(SerializeOptionTsfData, tsf), tsfBack));
    EXPECT_EQ(tsf.strLastPath, tsfBack.strLastPath);
    EXPECT_EQ(1, tsfBack.nOption1);
    EXPECT_EQ(2, tsfBack.nOption2);

    OPTIONPRINT_DATA print;
    CString* texts[] = {&print.strDesigner, &print.strDepartment, &print.strCompany, &print.strAddress,
                        &print.strTel,      &print.strWeb,        &print.strLogo,    &print.strMachine};
    // Writes through the pointer table so each of the eight strings gets a distinct text. The
    // checks below can then catch fields read in the wrong order.
    for (int i = 0; i < 8; ++i)
        texts[i]->Format(L"文本%d", i);
    print.dThickness = 1.85;
    OPTIONPRINT_DATA printBack;
    ASSERT_TRUE(Load(SerializeOptionPrintData, Store(SerializeOptionPrintData, print), printBack));
    EXPECT_EQ(CString(L"文本7"), printBack.strMachine);
    EXPECT_EQ(CString(L"文本0"), printBack.strDesigner);
    EXPECT_EQ(1.85, printBack.dThickness);
}

TEST(StoreArchiveTest, AcceleratorTablesRoundTripIntoANewArray)
{
    ACCEL table[2] = {{FVIRTKEY | FCONTROL, 'C', 32772}, {FVIRTKEY | FSHIFT, VK_TAB, 32994}};
    ACCEL* pTable = table;
    int nCount = 2;
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { SerializeAccelTable(ar, pTable, nCount); });
    // 18 bytes: two 4-byte fields, then 5 bytes per entry, since ACCEL holds a one-byte fVirt and
    // two-byte key and cmd.
    EXPECT_EQ(4u + 4u + 2u * 5u, bytes.size());

    // Starts from a null pointer and zero count. Loading hands back a newly allocated array that
    // the caller frees with delete[].
    ACCEL* pLoaded = nullptr;
    int nLoaded = 0;
    ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeAccelTable(ar, pLoaded, nLoaded); }));
    ASSERT_EQ(2, nLoaded);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(table[i].fVirt, pLoaded[i].fVirt);
        EXPECT_EQ(table[i].key, pLoaded[i].key);
        EXPECT_EQ(table[i].cmd, pLoaded[i].cmd);
    }
    delete[] pLoaded;

    Bytes huge = bytes;
    // Setting byte 4 to 0xFF gives a length the 10 entry bytes present cannot back. The load must
    // fail and leave pLoaded null, so nothing is allocated for the caller to free.
    huge[4] = 0xFF;
    pLoaded = nullptr;
    EXPECT_FALSE(LoadFromBytes(huge, [&](CArchive& ar) { SerializeAccelTable(ar, pLoaded, nLoaded); }));
    EXPECT_EQ(nullptr, pLoaded);
}

TEST(StoreArchiveTest, EngineRecordsRoundTripEveryField)
{
    DRAW_STATE state;
    // Distinct seeds per record kind keep one record's values from matching another's by chance.
    FillRecord(state, 1);
    DRAW_STATE stateBack;
    ASSERT_TRUE(Load(SerializeDrawState, Store(SerializeDrawState, state), stateBack));
    // The expected side goes through AsRead before Flatten, so the round trip is compared with the
    // record as it should read back, not with its raw fields.
    EXPECT_EQ(Flatten(AsRead(state)), Flatten(stateBack));

    SEQUIN_DRAW sequin;
    FillRecord(sequin, 2);
    SEQUIN_DRAW sequinBack;
    ASSERT_TRUE(Load(SerializeSequinDraw, Store(SerializeSequinDraw, sequin), sequinBack));
    EXPECT_EQ(Flatten(AsRead(sequin)), Flatten(sequinBack));

    RHINESTONE_DRAW stone;
    FillRecord(stone, 3);
    RHINESTONE_DRAW stoneBack;
    ASSERT_TRUE(Load(SerializeRhinestoneDraw, Store(SerializeRhinestoneDraw, stone), stoneBack));
    EXPECT_EQ(Flatten(AsRead(stone)), Flatten(stoneBack));

    STITCH_EFFECT effect;
    FillRecord(effect, 4);
    STITCH_EFFECT effectBack;
    ASSERT_TRUE(Load(SerializeStitchEffectEx, Store(SerializeStitchEffectEx, effect), effectBack));
    EXPECT_EQ(Flatten(AsRead(effect)), Flatten(effectBack));
    // Checks that the nested scheme list keeps its three filled entries, not only the scalar
    // fields.
    EXPECT_EQ(3, effectBack.rhinestone.lstScheme.GetCount());
}

TEST(StoreArchiveTest, NewerVersionsAreRefused)
{
    DRAW_STATE state;
    DRAW_STATE stateBack;
    // All three record kinds must refuse bytes one version ahead.
    EXPECT_FALSE(Load(SerializeDrawState, NewerVersion(Store(SerializeDrawState, state)), stateBack));
    OPTIONSYS_DATA system;
    // Loads into the same object it was stored from, since only the refusal matters here.
    EXPECT_FALSE(Load(SerializeOptionSysData, NewerVersion(Store(SerializeOptionSysData, system)), system));
    STITCH_EFFECT effect;
    EXPECT_FALSE(Load(SerializeStitchEffectEx, NewerVersion(Store(SerializeStitchEffectEx, effect)), effect));
}
