// The ".edd" road end to end with the converter stand-in, the ".tst" branch, the shared block and the
// job record as the converter reads it.
#include "DocFixture.h"

#include "AppMessages.h"
#include "ArchiveBytes.h"
#include "CEddFile.h"
#include "CEddHandOff.h"
#include "CJobBlock.h"
#include "CPatternBuilder.h"
#include "Figora.h"
#include "Localisation.h"
#include "PatternFiles.h"
#include "ShareMemory.h"

#include <atomic>
#include <thread>

namespace
{
// Three lines in the format the reader accepts: the header, a run of colour 2 through three
// points, and a fill of colour 5 through four.
const char LOGO[] = "EDD 1\nRUN 2 0 0 30 0 30 20\nFILL 5 40 40 60 40 60 60 40 60\n";

// A window that counts its paints and zoom-fit requests, as the design view would receive them.
class CSinkWnd : public CWnd
{
public:
    int m_nPaints = 0;
    int m_nZoomFits = 0;

protected:
    // Paints are answered with BeginPaint and EndPaint so the update region is validated;
    // otherwise Windows would keep sending WM_PAINT.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
        {
            ++m_nPaints;
            PAINTSTRUCT paint;
            ::BeginPaint(m_hWnd, &paint);
            ::EndPaint(m_hWnd, &paint);
            return 0;
        }
        if (message == WM_ZOOM_FIT)
        {
            ++m_nZoomFits;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ConverterTest : public DocFixture
{
protected:
    static void SetUpTestSuite()
    {
        DocFixture::SetUpTestSuite();
        // The converter runs from the program folder and finds its libraries beside the tests.
        wchar_t szModule[MAX_PATH];
        ::GetModuleFileNameW(nullptr, szModule, MAX_PATH);
        std::wstring strBin = szModule;
        // Cuts the executable's name off at the last backslash, leaving its folder.
        strBin.erase(strBin.rfind(L'\\'));
        s_strConverter = strBin + L"\\Plotora.exe";
        wchar_t szPath[8192] = {};
        ::GetEnvironmentVariableW(L"PATH", szPath, 8192);
        ::SetEnvironmentVariableW(L"PATH", (strBin + L";" + szPath).c_str());
    }
    void SetUp() override
    {
        DocFixture::SetUp();
        // Each test starts with the converter installed, neither test switch set and no parameter
        // file left from an earlier test, so a test that removes or sets one does not affect the
        // next.
        InstallConverter(true);
        ::SetEnvironmentVariableW(L"PLOTORA_TEST_DELAY_MS", nullptr);
        ::SetEnvironmentVariableW(L"PLOTORA_TEST_NEVER_ANSWER", nullptr);
        ::DeleteFileW(ParaFile().c_str());
        // The sink is a real, visible window so that it can receive paints and messages in place
        // of a design view.
        m_sink.CreateEx(0, AfxRegisterWndClass(0), L"sink", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                        nullptr, nullptr);
    }
    void TearDown() override
    {
        m_sink.DestroyWindow();
        DocFixture::TearDown();
    }
    static void InstallConverter(bool bPresent)
    {
        // The converter executable is copied into the program folder, or deleted from it to make
        // it absent.
        const std::wstring strTarget = ProgramFolder() + L"\\Plotora.exe";
        if (bPresent)
            ::CopyFileW(s_strConverter.c_str(), strTarget.c_str(), FALSE);
        else
            ::DeleteFileW(strTarget.c_str());
    }
    static std::wstring ParaFile() { return ProgramFolder() + L"\\Temporary\\tmp.para"; }
    // A document ready for the hand-off, its view window the sink; polls of 100 ms, a few of them.
    CTessaloomDoc* Prepare(CTessaloomDoc& doc, int nPolls = 50)
    {
        // Messages the document sends to its view go to the sink, where they are counted.
        doc.m_DrawContext.pWnd = &m_sink;
        // The default 50 polls of 100 ms allow about five seconds for the converter.
        doc.SetConverterPolling(nPolls, 100);
        return &doc;
    }
    static std::wstring EddFolder(const std::wstring& strName)
    {
        const std::wstring strFolder = ProgramFolder() + L"\\Work\\" + strName;
        ::CreateDirectoryW((ProgramFolder() + L"\\Work").c_str(), nullptr);
        ::CreateDirectoryW(strFolder.c_str(), nullptr);
        return strFolder;
    }
    static int StitchCount(CTessaloomDoc& doc) { return doc.m_DrawContext.nStitchCount; }

    static std::wstring s_strConverter;
    CSinkWnd m_sink;
};

std::wstring ConverterTest::s_strConverter;
}  // namespace

TEST_F(ConverterTest, EddWithCapitalsInAFolderWithABlankConverts)
{
    const std::wstring strFolder = EddFolder(L"My Designs");
    const std::wstring strEdd = strFolder + L"\\Logo.EDD";
    // Any .tst left over is then deleted, so one found later was written by this open.
    WriteBytes(strEdd, LOGO);
    ::DeleteFileW((strFolder + L"\\Logo.tst").c_str());
    CTessaloomDoc doc;
    ASSERT_TRUE(Prepare(doc)->OnOpenDocument(strEdd.c_str()));
    EXPECT_TRUE(TestApp().m_messages.empty());
    // The parameter file exists because the default source here is not 1, unlike in
    // DefaultSourceOneWritesNoParameterFile.
    EXPECT_TRUE(Exists(ParaFile()));
    EXPECT_TRUE(Exists(strFolder + L"\\Logo.tst"));
    // The two objects are the run and the fill; the run comes first, with nWord1 1 and its colour
    // 2 in nWord2.
    EXPECT_EQ(2, g_TstObjList.GetCount());
    EXPECT_GT(StitchCount(doc), 10);
    // One zoom-fit request reaches the view for the whole open.
    EXPECT_EQ(1, m_sink.m_nZoomFits);
    EXPECT_EQ(1, g_TstObjList.GetHead()->nWord1);
    EXPECT_EQ(2, g_TstObjList.GetHead()->nWord2);
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, g_TstObjList.GetTail()->pStitchFill->byStitchType);
    // The block is gone once the hand-off ends.
    EXPECT_FALSE(CJobBlock::Exists());
}

TEST_F(ConverterTest, FolderNamedLikeAnEddFileStaysAsItIs)
{
    const std::wstring strFolder = EddFolder(L"old.edd");
    const std::wstring strEdd = strFolder + L"\\shape.edd";
    WriteBytes(strEdd, LOGO);
    CTessaloomDoc doc;
    EXPECT_TRUE(Prepare(doc)->OnOpenDocument(strEdd.c_str()));
    // The output takes the file's name with its extension replaced, not the folder's, so shape.tst
    // appears inside old.edd.
    EXPECT_TRUE(Exists(strFolder + L"\\shape.tst"));
}

TEST_F(ConverterTest, DefaultSourceOneWritesNoParameterFile)
{
    const std::wstring strEdd = EddFolder(L"plain") + L"\\one.edd";
    WriteBytes(strEdd, LOGO);
    CTessaloomDoc doc;
    doc.m_DrawContext.nDefaultSource = 1;
    // With default source 1 the open still succeeds, but no parameter file is written.
    EXPECT_TRUE(Prepare(doc)->OnOpenDocument(strEdd.c_str()));
    EXPECT_FALSE(Exists(ParaFile()));
}

TEST_F(ConverterTest, MissingDefaultRecordsStopBeforeTheConverter)
{
    const std::wstring strFolder = EddFolder(L"nodefaults");
    const std::wstring strEdd = strFolder + L"\\none.edd";
    WriteBytes(strEdd, LOGO);
    ::DeleteFileW((strFolder + L"\\none.tst").c_str());
    CTessaloomDoc doc;
    STITCH_FILL* pFill = doc.m_DrawContext.pDefStitchFill;
    // The default fill record is taken away so the hand-off fails before the converter runs; it is
    // put back before doc is destroyed, so the document ends with the record it began with.
    doc.m_DrawContext.pDefStitchFill = nullptr;
    EXPECT_FALSE(Prepare(doc)->OnOpenDocument(strEdd.c_str()));
    doc.m_DrawContext.pDefStitchFill = pFill;
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(L"创建默认参数失败!", TestApp().m_messages[0]);
    // No .tst shows that the converter never ran.
    EXPECT_FALSE(Exists(strFolder + L"\\none.tst"));
}

TEST_F(ConverterTest, FailuresEndTheWaitAtOnce)
{
    const std::wstring strFolder = EddFolder(L"failures");
    const struct
    {
        const char* pszCase;
        const char* pszEdd;
        bool bConverter;
    } cases[] = {{"converter absent", LOGO, false}, {"unreadable edd", "EDD 1\nRUN x\n", true}};
    // Both cases run the same open: one without the converter executable, and one with an .edd the
    // converter cannot read.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const std::wstring strEdd = strFolder + L"\\fail.edd";
        WriteBytes(strEdd, c.pszEdd);
        ::DeleteFileW((strFolder + L"\\fail.tst").c_str());
        InstallConverter(c.bConverter);
        TestApp().m_messages.clear();
        CTessaloomDoc doc;
        const ULONGLONG nStart = ::GetTickCount64();
        // 600 polls would allow a minute of waiting, so finishing under 20 seconds shows that a
        // failure ends the wait before the polls run out.
        EXPECT_FALSE(Prepare(doc, 600)->OnOpenDocument(strEdd.c_str()));
        EXPECT_LT(::GetTickCount64() - nStart, 20000u);
        ASSERT_EQ(1u, TestApp().m_messages.size());
        EXPECT_EQ(L"文件内容失败!", TestApp().m_messages[0]);
        EXPECT_FALSE(Exists(strFolder + L"\\fail.tst"));
        // The shared block is removed on failure too.
        EXPECT_FALSE(CJobBlock::Exists());
    }
}

TEST_F(ConverterTest, SlowConverterSucceedsWhileTheWindowKeepsAnswering)
{
    const std::wstring strEdd = EddFolder(L"slow") + L"\\slow.edd";
    WriteBytes(strEdd, LOGO);
    ::SetEnvironmentVariableW(L"PLOTORA_TEST_DELAY_MS", L"1500");
    // The converter is told to delay 1500 ms; meanwhile a second thread sends WM_NULL to the frame
    // and invalidates the sink every 100 ms.
    std::atomic<bool> bDone(false);
    std::atomic<int> nAnswered(0);
    const HWND hSink = m_sink.GetSafeHwnd();
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    std::thread prober([&] {
        while (!bDone)
        {
            DWORD_PTR nResult = 0;
            // With SMTO_BLOCK and a 200 ms limit, an answer is counted only if the frame's thread
            // processes the message in time.
            if (::SendMessageTimeoutW(hFrame, WM_NULL, 0, 0, SMTO_BLOCK, 200, &nResult))
                ++nAnswered;
            ::InvalidateRect(hSink, nullptr, TRUE);
            ::Sleep(100);
        }
    });
    // Paints are counted from here, so those before the open do not count.
    m_sink.m_nPaints = 0;
    CTessaloomDoc doc;
    const BOOL bOpened = Prepare(doc)->OnOpenDocument(strEdd.c_str());
    // The prober stops only after the open returns, so it probes the whole time the document
    // waits.
    bDone = true;
    prober.join();
    EXPECT_TRUE(bOpened);
    // More than three answers and more than three paints during a 1.5 second wait show that the
    // windows kept handling messages while the document waited.
    EXPECT_GT(nAnswered.load(), 3);
    EXPECT_GT(m_sink.m_nPaints, 3);
    // The frame must also be enabled again afterwards.
    EXPECT_TRUE(m_pFrame->IsWindowEnabled());
}

TEST_F(ConverterTest, SilentConverterRunsOutOfPolls)
{
    const std::wstring strEdd = EddFolder(L"silent") + L"\\silent.edd";
    WriteBytes(strEdd, LOGO);
    ::SetEnvironmentVariableW(L"PLOTORA_TEST_NEVER_ANSWER", L"1");
    CTessaloomDoc doc;
    const ULONGLONG nStart = ::GetTickCount64();
    // Five polls of 100 ms: the open must take at least 450 ms, which leaves some slack below the
    // full 500, and must give up well before ten seconds.
    EXPECT_FALSE(Prepare(doc, 5)->OnOpenDocument(strEdd.c_str()));
    const ULONGLONG nElapsed = ::GetTickCount64() - nStart;
    EXPECT_GE(nElapsed, 450u);
    EXPECT_LT(nElapsed, 10000u);
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(L"文件内容失败!", TestApp().m_messages[0]);
    EXPECT_FALSE(CJobBlock::Exists());
}

TEST_F(ConverterTest, ForeignBlockStopsTheHandOff)
{
    const std::wstring strEdd = EddFolder(L"foreign") + L"\\foreign.edd";
    WriteBytes(strEdd, LOGO);
    // A mapping of the shared name made before the open means the document finds the block already
    // there; the handle is closed only after the open returns.
    HANDLE hForeign = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, SHARE_MAP_SIZE,
                                           SHARE_MAP_NAME);
    ASSERT_NE(nullptr, hForeign);
    CTessaloomDoc doc;
    EXPECT_FALSE(Prepare(doc)->OnOpenDocument(strEdd.c_str()));
    ::CloseHandle(hForeign);
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(L"create share memory failed!", TestApp().m_messages[0]);
    EXPECT_FALSE(Exists(EddFolder(L"foreign") + L"\\foreign.tst"));
}

TEST_F(ConverterTest, PatternFilesOpenDirectly)
{
    const std::wstring strFolder = EddFolder(L"patterns");
    const std::wstring strEdd = strFolder + L"\\made.edd";
    WriteBytes(strEdd, LOGO);
    {
        CTessaloomDoc maker;
        // maker sits in its own scope, so it is destroyed before the .tst it produced is opened.
        ASSERT_TRUE(Prepare(maker)->OnOpenDocument(strEdd.c_str()));
    }
    const std::wstring strTst = strFolder + L"\\made.tst";
    CTessaloomDoc whole;
    EXPECT_TRUE(Prepare(whole)->OnOpenDocument(strTst.c_str()));
    EXPECT_GT(StitchCount(whole), 10);

    COwningList<EDD_STRUCT> none;
    const std::wstring strEmpty = strFolder + L"\\empty.tst";
    // A .tst written from no objects still opens, with zero stitches.
    ASSERT_TRUE(WriteTstFile(strEmpty.c_str(), none));
    CTessaloomDoc empty;
    EXPECT_TRUE(Prepare(empty)->OnOpenDocument(strEmpty.c_str()));
    EXPECT_EQ(0, StitchCount(empty));

    const std::string bytes = ReadBytes(strTst);
    const std::wstring strShort = strFolder + L"\\short.tst";
    // The last 100 bytes are cut off to make a truncated copy of a valid file.
    WriteBytes(strShort, bytes.substr(0, bytes.size() - 100));
    TestApp().m_messages.clear();
    CTessaloomDoc truncated;
    EXPECT_FALSE(Prepare(truncated)->OnOpenDocument(strShort.c_str()));
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(L"不支持的文件格式！", TestApp().m_messages[0]);
    // The global object list, filled by the earlier opens, is empty after the refused one.
    EXPECT_EQ(0, g_TstObjList.GetCount());
    EXPECT_EQ(0, StitchCount(truncated));
}

TEST(ShareDataTest, RecordWrittenByTheProgramReadsFieldByFieldInTheConverter)
{
    SHARE_MAP map;
    // The block is created and written with the program's functions and read back field by field
    // with the converter's CJobBlock.
    InitShareMap(&map);
    ASSERT_EQ(0, CreateShareMemory(&map));
    SHARE_DATA job;
    InitShareData(&job);
    wcscpy(job.szTempFolder, L"C:\\Prog\\Temporary\\");
    wcscpy(job.szFolder, L"C:\\\\Designs\\");
    wcscpy(job.szFileName, L"Logo.EDD");
    wcscpy(job.szParaFile, L"tmp.para");
    for (int i = 0; i < SHARE_DATA::HEADER_WORDS; ++i)
        job.nHeader[i] = 100 + i;
    job.nExtraLength = 12;
    ASSERT_EQ(0, WriteShareMemory(&map, &job));

    SHARE_DATA read;
    // Setting status 9 beforehand shows that Read overwrote it with the 0 that was written.
    read.nStatus = 9;
    ASSERT_TRUE(CJobBlock::Read(read));
    EXPECT_EQ(0, read.nStatus);
    EXPECT_STREQ(L"C:\\Prog\\Temporary\\", read.szTempFolder);
    // The doubled backslash is kept as written.
    EXPECT_STREQ(L"C:\\\\Designs\\", read.szFolder);
    EXPECT_STREQ(L"Logo.EDD", read.szFileName);
    EXPECT_STREQ(L"tmp.para", read.szParaFile);
    for (int i = 0; i < SHARE_DATA::HEADER_WORDS; ++i)
        EXPECT_EQ(100 + i, read.nHeader[i]);
    EXPECT_EQ(12, read.nExtraLength);
    // The address arrives as the 0 that InitShareData left, since nothing set it.
    EXPECT_EQ(0, read.nExtraAddress);

    read.nStatus = SHARE_DATA::STATUS_FINISHED;
    // The answer goes the other way: it is written through CJobBlock and read with GetShareData.
    ASSERT_TRUE(CJobBlock::Write(read));
    SHARE_DATA answer;
    ASSERT_EQ(0, GetShareData(&map, &answer));
    EXPECT_EQ(1, answer.nStatus);
    // A null record is refused with -1 in both directions.
    EXPECT_EQ(-1, GetShareData(&map, nullptr));
    EXPECT_EQ(-1, PutShareData(&map, nullptr));
    CloseShareMemory(&map);
    EXPECT_EQ(nullptr, map.hMap);
    // After closing, the handle is null and reading returns -2.
    EXPECT_EQ(-2, ReadShareMemory(&map, &answer));
}

TEST(EddFileTest, ReaderAcceptsTheFormatAndRefusesEverythingElse)
{
    const struct
    {
        const char* pszText;
        bool bValid;
        size_t nShapes;
    } cases[] = {
        {"EDD 1\n", true, 0},
        {"EDD 1\r\n# comment\r\n\r\nRUN 0 0 0 1.5 -2\r\n", true, 1},
        {"EDD 1\nRUN 3 0 0 10 0\nFILL 19 0 0 10 0 10 10\n", true, 2},
        {"", false, 0},
        {"EDD 2\nRUN 0 0 0 1 1\n", false, 0},
        {"EDD 1\nLINE 0 0 0 1 1\n", false, 0},
        {"EDD 1\nRUN 0 0 0\n", false, 0},             // one point
        {"EDD 1\nFILL 0 0 0 1 1\n", false, 0},        // two points for a fill
        {"EDD 1\nRUN 0 0 0 1\n", false, 0},           // odd coordinate count
        {"EDD 1\nRUN -1 0 0 1 1\n", false, 0},        // negative colour
        {"EDD 1\nRUN 1.5 0 0 1 1\n", false, 0},       // fractional colour
        {"EDD 1\nRUN 0 0 0 1 1x\n", false, 0},        // trailing junk in a number
        {"EDD 1\nRUN 0 0 0 1 nan\n", false, 0},
        {"EDD 1\nRUN 0 0 0 1 1e300\n", false, 0},     // beyond the design area
        {"EDD 1\nRUN 0 0 0 1 1\nRUN x\n", false, 0},  // one bad line refuses the file
    };
    // A refused file leaves no shapes, even when its earlier lines were valid.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        CEddFile edd;
        EXPECT_EQ(c.bValid, edd.Parse(c.pszText));
        EXPECT_EQ(c.nShapes, edd.Shapes().size());
    }
}

// Lines duplicated past what a drawing ever holds: 20,000 objects and a million points a file at most.
TEST(EddFileTest, MoreObjectsOrPointsThanADrawingHoldsAreRefused)
{
    // Builds a file of nLines identical RUN lines of colour 1, each with nPoints pairs whose
    // values cycle below 100 and below 7.
    const auto lines = [](size_t nLines, size_t nPoints) {
        std::string strLine = "RUN 1";
        for (size_t i = 0; i < nPoints; ++i)
            strLine += " " + std::to_string(i % 100) + " " + std::to_string(i % 7);
        std::string strText = "EDD 1\n";
        for (size_t i = 0; i < nLines; ++i)
            strText += strLine + "\n";
        return strText;
    };
    CEddFile edd;
    EXPECT_TRUE(edd.Parse(lines(20000, 2)));
    EXPECT_FALSE(edd.Parse(lines(20001, 2)));
    // The refused parse leaves no shapes behind, rather than the 20,000 from the previous parse.
    EXPECT_TRUE(edd.Shapes().empty());
    EXPECT_TRUE(edd.Parse(lines(10, 100000)));
    EXPECT_FALSE(edd.Parse(lines(11, 100000)));  // 1.1 million points
    // One line of 100,001 points is refused although the file holds far fewer than a million, so
    // there is also a bound per line.
    EXPECT_FALSE(edd.Parse(lines(1, 100001)));
}

// A file of few bytes can ask for stitches without end: a fill across the whole design area, repeated.
// The converter refuses what would make more stitches than a drawing ever has, before making any.
TEST(PatternBuilderTest, ShapesThatWouldMakeStitchesWithoutBoundAreRefused)
{
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    fill.run.dLength = 2.5;
    fill.tatami.dSpacing = 0.4;
    fill.tatami.dLength = 4.0;
    const CPatternBuilder builder(fill, effect);
    CEddFile edd;
    ASSERT_TRUE(edd.Parse("EDD 1\nFILL 1 0 0 100 0 100 100 0 100\n"));
    const double dSquare = builder.CostOf(edd.Shapes()).dStitches;
    // The bounds work out to 100 * 100 / 1.6 = 6,250 and 31,250 stitches.
    EXPECT_GT(dSquare, 100 * 100 / (0.4 * 4.0));  // at least the stitches the engine's tatami makes
    EXPECT_LT(dSquare, 5 * 100 * 100 / (0.4 * 4.0));
    std::string strText = "EDD 1\n";
    for (int i = 0; i < 20; ++i)
        strText += "FILL 1 -1000 -1000 1000 -1000 1000 1000 -1000 1000\n";
    // Each of the 20 squares is 2000 by 2000, at least 2,500,000 stitches by the same estimate, 50
    // million in all.
    ASSERT_TRUE(edd.Parse(strText));
    COwningList<EDD_STRUCT> objects;
    EXPECT_FALSE(builder.Build(edd.Shapes(), objects));
    // A refused build adds no objects.
    EXPECT_EQ(objects.GetCount(), 0);
    ASSERT_TRUE(edd.Parse("EDD 1\nRUN 1 -1000 -1000 1000 1000 -1000 1000 1000 -1000\n"));
    fill.run.dLength = 0.5;  // the shortest run stitch: 5,657 stitches a diagonal
    EXPECT_TRUE(builder.Build(edd.Shapes(), objects));
}

// A 19 KB file of long run lines under the stitch bound once wrote a 47.8 MB pattern file: the converter is bound
// by the bytes it will write, which it knows exactly before it makes an object.
TEST(PatternBuilderTest, ShapesThatWouldWriteAPatternFileBeyondItsCapAreRefused)
{
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    fill.run.dLength = 2.5;
    const CPatternBuilder builder(fill, effect);
    CEddFile edd;
    std::string strText = "EDD 1\n";
    for (int i = 0; i < 700; ++i)
        strText += "RUN 0 -1000 -1000 1000 1000\n";  // 1,132 run stitches a line
    // Each line is 28 bytes, so 700 of them plus the header make 19,606 bytes.
    ASSERT_LT(strText.size(), 20000u);
    ASSERT_TRUE(edd.Parse(strText));
    const CPatternBuilder::Cost cost = builder.CostOf(edd.Shapes());
    // 700 lines of 1,132 stitches make 792,400 stitches, under the stitch bound, yet the estimated
    // bytes exceed the pattern-file cap.
    EXPECT_LT(cost.dStitches, double(CPatternBuilder::MAX_STITCHES)) << "under the stitch bound";
    EXPECT_GT(cost.dBytes, double(CPatternBuilder::MAX_PATTERN_BYTES));
    COwningList<EDD_STRUCT> objects;
    EXPECT_FALSE(builder.Build(edd.Shapes(), objects));
    EXPECT_EQ(objects.GetCount(), 0);

    // What it counts is what it writes.
    ASSERT_TRUE(edd.Parse("EDD 1\nRUN 4 0 0 10 0 10 7\nFILL 7 -1 -2 3 -2 3 4\n"));
    ASSERT_TRUE(builder.Build(edd.Shapes(), objects));
    const CString strNone = TempFilePath(L"none.tst"), strTwo = TempFilePath(L"two.tst");
    COwningList<EDD_STRUCT> noObjects;
    ASSERT_TRUE(WriteTstFile(strNone, noObjects));
    ASSERT_TRUE(WriteTstFile(strTwo, objects));
    // Subtracting the size of a file with no objects removes the fixed parts, leaving only the
    // bytes that the two objects add.
    EXPECT_EQ(double(ReadFileBytes(strTwo).size() - ReadFileBytes(strNone).size()), builder.CostOf(edd.Shapes()).dBytes);
    ::DeleteFileW(strNone);
    ::DeleteFileW(strTwo);
}

TEST(PatternBuilderTest, ShapesBecomeObjectsInTheAgreedForm)
{
    CEddFile edd;
    ASSERT_TRUE(edd.Parse("EDD 1\nRUN 4 0 0 10 0\nFILL 7 -1 -2 3 -2 3 4\n"));
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    fill.run.dLength = 2.5;
    COwningList<EDD_STRUCT> objects;
    ASSERT_TRUE(CPatternBuilder(fill, effect).Build(edd.Shapes(), objects));
    ASSERT_EQ(2, objects.GetCount());
    const EDD_STRUCT& run = *objects.GetHead();
    EXPECT_EQ(1, run.nWord1);
    EXPECT_EQ(4, run.nWord2);
    EXPECT_EQ(STITCH_FILL::CODE_RUN, run.pStitchFill->byStitchType);
    // Points are multiplied by ten and offset by 10,000: x 0 becomes 10000 and x 10 becomes 10100.
    EXPECT_EQ(10000.0, run.lstPoint.GetHead().x);
    EXPECT_EQ(10100.0, run.lstPoint.GetTail().x);
    EXPECT_EQ(5, run.lstStitch.GetCount());  // a jump to the start, then 10 mm in 2.5 mm stitches
    ASSERT_EQ(1, run.lstGroup.GetCount());
    // The run's single group spans its two points, 0 to 1.
    EXPECT_EQ(0, run.lstGroup.GetHead().nFirst);
    EXPECT_EQ(1, run.lstGroup.GetHead().nLast);
    const EDD_STRUCT& shape = *objects.GetTail();
    EXPECT_EQ(5, shape.nWord1);
    EXPECT_EQ(7, shape.nWord2);
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, shape.pStitchFill->byStitchType);
    EXPECT_EQ(1, shape.lstGroup.GetHead().byClosed);
    // ptPoint1 and ptPoint2 are the fill's bounding corners: (-1, -2) becomes (9990, 9980) and (3,
    // 4) becomes (10030, 10040).
    EXPECT_EQ(9990.0, shape.ptPoint1.x);
    EXPECT_EQ(9980.0, shape.ptPoint1.y);
    EXPECT_EQ(10030.0, shape.ptPoint2.x);
    EXPECT_EQ(10040.0, shape.ptPoint2.y);
}

TEST_F(ConverterTest, SuccessfulTapeOpenAsksTheViewToFit)
{
    const std::wstring strTape = WorkPath(L"fit.dsz");
    CTessaloomDoc source;
    // A design drawn in memory is saved as a .dsz tape and then opened again.
    DrawTwoObjects(source);
    ASSERT_TRUE(source.OnSaveDocument(strTape.c_str()));
    CTessaloomDoc doc;
    ASSERT_TRUE(Prepare(doc)->OnOpenDocument(strTape.c_str()));
    // A tape open, like an .edd open, ends with one zoom-fit request.
    EXPECT_EQ(1, m_sink.m_nZoomFits);
    // At least one stitch shows that the tape was read, not just opened.
    EXPECT_GT(doc.m_DrawContext.nStitchCount, 0);
}
