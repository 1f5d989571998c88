// Option records and keyboard shortcuts survive a restart; nothing stored reads as -1.
#include "StoreFolderTest.h"

#include <memory>

namespace
{
// Each test runs in its own empty program folder made by StoreFolderTest::SetUp, so every read
// here starts against a store that holds nothing.
typedef StoreFolderTest OptionsTest;

// Gives every colour, flag, unit, spacing and switch a set value so a round trip has distinct data
// to compare; for example colour 3 becomes RGB(30, 23, 197) from 10*3, 20+3 and 200-3.
OPTIONSYS_DATA ChangedSystemOptions()
{
    OPTIONSYS_DATA options;
    for (int i = 0; i < OPTIONSYS_DATA::COLORS; ++i)
        options.Colors()[i] = RGB(10 * i, 20 + i, 200 - i);
    options.nPointShape = 0;
    options.bSwapButtons = 1;
    options.bSnapGrid = 1;
    options.nUnit = OPTIONSYS_DATA::UNIT_INCH;
    options.dResolution = 72.25;
    options.dGridX = 2.5;
    options.dGridY = 7.75;
    for (int i = 0; i < OPTIONSYS_DATA::SWITCHES; ++i)
        options.nSwitch[i] = i % 2;
    return options;
}

// Starts with a drive and a CJK folder and appends "\目录x" segments until at least 500 characters,
// then cuts to exactly 500, so the last segment may be partial; it tests long non-ASCII text
// fields.
CString LongPath()
{
    CString strPath = L"C:\\花样";
    while (strPath.GetLength() < 500)
        strPath += L"\\目录x";
    return strPath.Left(500);
}

// Field by field: the record has padding.
void ExpectEqual(const OPTIONSYS_DATA& a, const OPTIONSYS_DATA& b)
{
    for (int i = 0; i < OPTIONSYS_DATA::COLORS; ++i)
        EXPECT_EQ(a.Colors()[i], b.Colors()[i]) << i;
    EXPECT_EQ(a.nPointShape, b.nPointShape);
    EXPECT_EQ(a.bSwapButtons, b.bSwapButtons);
    EXPECT_EQ(a.bSnapGrid, b.bSnapGrid);
    EXPECT_EQ(a.nUnit, b.nUnit);
    EXPECT_EQ(a.dResolution, b.dResolution);
    EXPECT_EQ(a.dGridX, b.dGridX);
    EXPECT_EQ(a.dGridY, b.dGridY);
    for (int i = 0; i < OPTIONSYS_DATA::SWITCHES; ++i)
        EXPECT_EQ(a.nSwitch[i], b.nSwitch[i]) << i;
}

// The same three fields serve the design-file, picture and vector dialog records, which all share
// this record type.
void ExpectEqual(const OPTIONTSF_DATA& a, const OPTIONTSF_DATA& b)
{
    EXPECT_EQ(a.strLastPath, b.strLastPath);
    EXPECT_EQ(a.nOption1, b.nOption1);
    EXPECT_EQ(a.nOption2, b.nOption2);
}
}  // namespace

// With an empty store every read must fail with -1 and leave its argument untouched, and the
// accelerator read must report false while resetting its outputs.
TEST_F(OptionsTest, NothingStoredReadsAsMinusOneAndLeavesTheRecord)
{
    OPTIONSYS_DATA system = ChangedSystemOptions();
    OPTIONTSF_DATA tsf;
    tsf.strLastPath = L"keep";
    OPTIONPRINT_DATA print;
    print.dThickness = 3.0;
    EXPECT_EQ(-1, ReadOptionSystemData_Export(system));
    EXPECT_EQ(-1, ReadOptionTsfData_Export(tsf));
    EXPECT_EQ(-1, ReadOptionPicData_Export(tsf));
    EXPECT_EQ(-1, ReadOptionVectorData_Export(tsf));
    EXPECT_EQ(-1, ReadOptionPrintData_Export(print));
    // Compared against a fresh ChangedSystemOptions() because system itself was handed to the read
    // and is the thing under test.
    ExpectEqual(ChangedSystemOptions(), system);
    EXPECT_EQ(CString(L"keep"), tsf.strLastPath);
    EXPECT_EQ(3.0, print.dThickness);
    // A non-null sentinel pointer and a count of 5 show that the failed read writes null and 0
    // rather than leaving the caller's values.
    ACCEL* pTable = reinterpret_cast<ACCEL*>(1);
    int nCount = 5;
    EXPECT_FALSE(ReadOptionAccelerator_Export(&pTable, nCount));
    EXPECT_EQ(nullptr, pTable);
    EXPECT_EQ(0, nCount);
    EXPECT_TRUE(Files().empty()) << "reads create nothing";
}

// Kinds 0, 1 and 2 are accepted and -1 and 3 are refused; creating option files does not by itself
// produce a readable system record.
TEST_F(OptionsTest, CreateOptionFileKnowsThreeKinds)
{
    for (int nKind : {0, 1, 2})
        EXPECT_EQ(0, CreateOptionFile_Export(nKind)) << nKind;
    for (int nKind : {-1, 3})
        EXPECT_EQ(-1, CreateOptionFile_Export(nKind)) << nKind;
    OPTIONSYS_DATA system;
    EXPECT_EQ(-1, ReadOptionSystemData_Export(system)) << "the store invents no defaults";
}

TEST_F(OptionsTest, SystemAndPrintRecordsRoundTripEveryField)
{
    OPTIONSYS_DATA system = ChangedSystemOptions();
    ASSERT_EQ(0, WriteOptionSystemData_Export(system));
    OPTIONSYS_DATA readSystem;
    ASSERT_EQ(0, ReadOptionSystemData_Export(readSystem));
    ExpectEqual(system, readSystem);

    OPTIONPRINT_DATA print;
    // Pointer arrays walk both records in the same member order, so index i in fields and
    // readFields always names the same member.
    CString* fields[] = {&print.strDesigner, &print.strDepartment, &print.strCompany, &print.strAddress,
                         &print.strTel,      &print.strWeb,        &print.strLogo,    &print.strMachine};
    for (int i = 0; i < 8; ++i)
        fields[i]->Format(L"设计者 %d é", i);
    print.strLogo = LongPath();
    print.dThickness = 1.25;
    ASSERT_EQ(0, WriteOptionPrintData_Export(print));
    OPTIONPRINT_DATA readPrint;
    ASSERT_EQ(0, ReadOptionPrintData_Export(readPrint));
    CString* readFields[] = {&readPrint.strDesigner, &readPrint.strDepartment, &readPrint.strCompany,
                             &readPrint.strAddress,  &readPrint.strTel,        &readPrint.strWeb,
                             &readPrint.strLogo,     &readPrint.strMachine};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*fields[i], *readFields[i]) << i;
    EXPECT_EQ(1.25, readPrint.dThickness);
}

TEST_F(OptionsTest, TheThreeDialogRecordsAreKeptApart)
{
    struct Dialog
    {
        int (*write)(OPTIONTSF_DATA&);
        int (*read)(OPTIONTSF_DATA&);
        LPCWSTR pszPathStart;
    };
    const Dialog dialogs[] = {
        {WriteOptionTsfData_Export, ReadOptionTsfData_Export, L"D:\\设计\\"},
        {WriteOptionPicData_Export, ReadOptionPicData_Export, L"E:\\图片\\"},
        {WriteOptionVectorData_Export, ReadOptionVectorData_Export, L"F:\\矢量\\"},
    };
    OPTIONTSF_DATA written[3];
    for (int i = 0; i < 3; ++i)
    {
        // Every path has a different start but the same 500-character length; all three are
        // written before any is read, so a shared slot would show the last write.
        written[i].strLastPath = (dialogs[i].pszPathStart + LongPath()).Left(500);
        written[i].nOption1 = i + 1;
        written[i].nOption2 = 10 - i;
        ASSERT_EQ(0, dialogs[i].write(written[i]));
    }
    for (int i = 0; i < 3; ++i)
    {
        OPTIONTSF_DATA read;
        ASSERT_EQ(0, dialogs[i].read(read));
        ExpectEqual(written[i], read);
    }
}

// Runs once with 63 entries in a 64-slot array and once with 0; an empty table must still read
// back as true with a non-null array.
TEST_F(OptionsTest, AcceleratorTablesRoundTripIntoANewArray)
{
    for (int nEntries : {63, 0})
    {
        std::unique_ptr<ACCEL[]> pWritten(new ACCEL[64]);
        for (int i = 0; i < nEntries; ++i)
            pWritten[i] = {BYTE(FVIRTKEY | (i % 2 ? FCONTROL : FSHIFT)), WORD('A' + i % 26), WORD(32768 + i)};
        ASSERT_EQ(0, WriteOptionAccelerator_Export(pWritten.get(), nEntries));
        ACCEL* pRead = nullptr;
        // -1 is a count no successful read returns, so the test sees the value being overwritten.
        int nCount = -1;
        ASSERT_TRUE(ReadOptionAccelerator_Export(&pRead, nCount)) << nEntries;
        // The read allocates a new array that the caller owns; unique_ptr<ACCEL[]> frees it with
        // delete[] even when a later assertion returns early.
        std::unique_ptr<ACCEL[]> pOwned(pRead);
        ASSERT_NE(nullptr, pRead);
        ASSERT_EQ(nEntries, nCount);
        for (int i = 0; i < nEntries; ++i)
        {
            EXPECT_EQ(pWritten[i].fVirt, pRead[i].fVirt);
            EXPECT_EQ(pWritten[i].key, pRead[i].key);
            EXPECT_EQ(pWritten[i].cmd, pRead[i].cmd);
        }
    }
}

// A null table is refused for both a positive and a negative count, and a read with a null
// out-pointer still zeroes the count before reporting false.
TEST_F(OptionsTest, ABadAcceleratorTableIsRefused)
{
    EXPECT_EQ(-1, WriteOptionAccelerator_Export(nullptr, 3));
    EXPECT_EQ(-1, WriteOptionAccelerator_Export(nullptr, -1));
    int nCount = 7;
    EXPECT_FALSE(ReadOptionAccelerator_Export(nullptr, nCount));
    EXPECT_EQ(0, nCount);
}
