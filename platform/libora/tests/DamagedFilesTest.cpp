// A damaged store file, cut short anywhere or with flipped bytes, fails its call, is set aside as ".bad"
// and does not stop the next write.
#include "Needlora.h"
#include "StoreFolderTest.h"

#include <functional>
#include <random>

namespace
{
// One store file, with a read call that must report failure on damage and a write call that must
// still succeed afterwards.
struct StoreFileCase
{
    LPCWSTR pszFile;                   // relative to the program folder
    std::function<bool()> readFails;   // the call's failure result
    std::function<bool()> writeWorks;  // a write after the damage
};

class DamagedFilesTest : public StoreFolderTest
{
protected:
    // The default records back the style stored by BuildFixtureSet, and every test starts from a
    // full set of intact store files.
    void SetUp() override
    {
        StoreFolderTest::SetUp();
        context.pDefDrawState = &state;
        context.pDefStitchFill = &fill;
        context.pDefStitchEffect = &effect;
        Default_STITCH_PARA(&context, fill);
        Default_STITCH_PARA(&context, effect);
        state.fontInfo.strFontName = L"宋体";
        BuildFixtureSet();
    }

    void BuildFixtureSet();
    std::vector<StoreFileCase> Cases();
    // Puts the damaged bytes in place, checks the failure and the set-aside file, then a fresh write.
    void CheckDamage(const StoreFileCase& c, const Bytes& original, const Bytes& damaged);

    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    // Forty bytes, the first five nonzero and the rest zero; the motifs and the font character use
    // 40 or 5 of them.
    BYTE bytes[40] = {1, 2, 3, 4, 5};
};

// Writes every file that Cases names, with non-ASCII text, several items or a current name, so
// damage hits real content.
void DamagedFilesTest::BuildFixtureSet()
{
    OPTIONSYS_DATA system;
    OPTIONTSF_DATA tsf;
    tsf.strLastPath = L"C:\\设计\\a.tsf";
    OPTIONPRINT_DATA print;
    print.strCompany = L"公司";
    ACCEL accels[3] = {{FVIRTKEY, 'A', 1}, {FCONTROL, 'B', 2}, {FSHIFT, 'C', 3}};
    ASSERT_EQ(0, WriteOptionSystemData_Export(system));
    ASSERT_EQ(0, WriteOptionTsfData_Export(tsf));
    ASSERT_EQ(0, WriteOptionPicData_Export(tsf));
    ASSERT_EQ(0, WriteOptionVectorData_Export(tsf));
    ASSERT_EQ(0, WriteOptionPrintData_Export(print));
    ASSERT_EQ(0, WriteOptionAccelerator_Export(accels, 3));
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"花", 40, bytes));
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"leaf", 5, bytes));
    // Makes "leaf" the current motif, so Vector.lib also carries a current name.
    ASSERT_EQ(0, AddCurNameToVMLib_Export(L"leaf"));
    SEQUIN_LINE line;
    line.strName = L"loop";
    line.lstAngle.AddTail(45.0);
    line.lstAngle.AddTail(90.0);
    ASSERT_EQ(0, AddSqThread_Export(L"SequinThread", line));
    ASSERT_EQ(0, AddStyleToLib_Export(&context, L"Style", L"default"));
    ASSERT_EQ(0, CreateFontsLib_Export(L"F"));
    ASSERT_EQ(0, AddFontsToLib_Export(L"F", 65, 5, bytes));
    THREAD_PARA thread = ThreadRecord(L"Thread");
    // The intact thread library must count one colourway group.
    ASSERT_EQ(1, GetThreadGroupCount_Export(&thread));
}

std::vector<StoreFileCase> DamagedFilesTest::Cases()
{
    return {
        {L"Store\\System.opt", [] { OPTIONSYS_DATA o; return ReadOptionSystemData_Export(o) == -1; },
         [] { OPTIONSYS_DATA o; return WriteOptionSystemData_Export(o) == 0; }},
        {L"Store\\DesignDialog.opt", [] { OPTIONTSF_DATA o; return ReadOptionTsfData_Export(o) == -1; },
         [] { OPTIONTSF_DATA o; return WriteOptionTsfData_Export(o) == 0; }},
        {L"Store\\PictureDialog.opt", [] { OPTIONTSF_DATA o; return ReadOptionPicData_Export(o) == -1; },
         [] { OPTIONTSF_DATA o; return WriteOptionPicData_Export(o) == 0; }},
        {L"Store\\VectorDialog.opt", [] { OPTIONTSF_DATA o; return ReadOptionVectorData_Export(o) == -1; },
         [] { OPTIONTSF_DATA o; return WriteOptionVectorData_Export(o) == 0; }},
        {L"Store\\Print.opt", [] { OPTIONPRINT_DATA o; return ReadOptionPrintData_Export(o) == -1; },
         [] { OPTIONPRINT_DATA o; return WriteOptionPrintData_Export(o) == 0; }},
        {L"Store\\Accelerators.opt",
         [] {
             // p and n start non-null and nonzero, so the check proves that a failed read resets
             // both.
             ACCEL* p = reinterpret_cast<ACCEL*>(1);
             int n = 1;
             return !ReadOptionAccelerator_Export(&p, n) && !p && !n;
         },
         [] { ACCEL a = {FVIRTKEY, 'Z', 9}; return WriteOptionAccelerator_Export(&a, 1) == 0; }},
        {L"Store\\Vector.lib", [] { CStringList n; return GetVMotifEnum_Export(L"Vector", n) == -1 && n.IsEmpty(); },
         [this] { return AddVMotifToLib_Export(L"Vector", L"new", 5, bytes) == 0; }},
        {L"Store\\SequinThread.lib", [] { CStringList n; return GetSqThreadEnum_Export(L"SequinThread", n) == -1; },
         [] { SEQUIN_LINE l; l.strName = L"new"; return AddSqThread_Export(L"SequinThread", l) == 0; }},
        {L"Store\\Style.lib", [this] { return ReadStyleFromLib_Export(&context, L"Style", L"default") == -1; },
         [this] { return AddStyleToLib_Export(&context, L"Style", L"new") == 0; }},
        {L"Store\\Fonts.idx", [] { CStringList n; return GetFontsLibEnum_Export(n) == -1; },
         [] { return CreateFontsLib_Export(L"G") == 0; }},
        {L"Store\\Font1.lib", [] { CList<UINT> c; return GetFontsEnumFun_Export(L"F", c) == -1; },
         [this] { return AddFontsToLib_Export(L"F", 66, 5, bytes) == 0; }},
        {L"Thread\\Colorways.tdl",
         [this] {
             THREAD_PARA t = ThreadRecord(L"Thread");
             // A damaged colourway file counts no groups rather than returning -1.
             return GetThreadGroupCount_Export(&t) == 0;
         },
         [this] { return AddThreadGroup_Export(Path(L"Thread"), L"new") > 0; }},
    };
}

// The order matters: the original path must be gone after the failed read, before the write
// recreates it, and the last two steps restore the intact file so the next damage starts from it.
void DamagedFilesTest::CheckDamage(const StoreFileCase& c, const Bytes& original, const Bytes& damaged)
{
    const CString strPath = Path(c.pszFile);
    WriteFileBytes(strPath, damaged);
    ASSERT_TRUE(c.readFails());
    ASSERT_EQ(damaged, ReadFileBytes(strPath + L".bad")) << "set aside whole";
    // The damaged file was moved, not copied.
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(strPath));
    ASSERT_TRUE(c.writeWorks());
    DeleteFileW(strPath + L".bad");
    WriteFileBytes(strPath, original);
}
}  // namespace

// For a file of n bytes this checks the n proper prefixes, lengths 0 to n-1, the empty file
// included.
TEST_F(DamagedFilesTest, EveryTruncationFailsAndIsSetAside)
{
    for (const StoreFileCase& c : Cases())
    {
        SCOPED_TRACE(CStringA(c.pszFile).GetString());
        const Bytes original = ReadFileBytes(Path(c.pszFile));
        ASSERT_FALSE(original.empty());
        // The intact file must read, so each later failure comes from the damage.
        ASSERT_FALSE(c.readFails()) << "the intact file reads";
        for (size_t nLength = 0; nLength < original.size(); ++nLength)
        {
            SCOPED_TRACE(nLength);
            CheckDamage(c, original, Bytes(original.begin(), original.begin() + nLength));
            // An ASSERT failing in CheckDamage leaves only that helper, so this stops the test
            // there.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(DamagedFilesTest, RandomByteFlipsFailAndAreSetAside)
{
    // A fixed seed repeats the same 150 trials per file on every run.
    std::mt19937 random(20261214);
    for (const StoreFileCase& c : Cases())
    {
        SCOPED_TRACE(CStringA(c.pszFile).GetString());
        const Bytes original = ReadFileBytes(Path(c.pszFile));
        for (int nTrial = 0; nTrial < 150; ++nTrial)
        {
            Bytes damaged = original;
            // One to three flips per trial.
            const int nFlips = 1 + int(random() % 3);
            for (int i = 0; i < nFlips; ++i)
                damaged[random() % damaged.size()] ^= BYTE(1 + random() % 255);
            if (damaged == original)
                continue;
            SCOPED_TRACE(nTrial);
            CheckDamage(c, original, damaged);
            if (HasFatalFailure())
                return;
        }
    }
}
