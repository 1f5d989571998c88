// The document/view printing loop, into the test printer's PostScript file.
#include "SampleFixture.h"
#include "FrameTestsRes.h"

namespace
{
using PrintTest = SampleFixture;

// The document must have at least one view; the position is used without a NULL check.
CView* ViewOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    return pDoc->GetNextView(pos);
}

// The search resumes one character past each match, so overlapping matches count: "aa" in "aaa"
// gives 2.
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t nCount = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        nCount++;
    return nCount;
}

// With the hook's defaults, a FILE: port and print-to-file ticked, one print job shows one print
// dialog and one file dialog and writes one PostScript page.
TEST_F(PrintTest, OnePagePrintsThroughTheStepsInOrderIntoTheFileNamedInTheSaveDialog)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    Dialogs().m_strNextFile = TempPath(L"page.ps");
    SampleLog().clear();
    // Sent to the main frame; the command reaches ID_FILE_PRINT in the view's message map, and the
    // whole job runs before SendMessage returns.
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    PumpSample();
    EXPECT_EQ(1, Dialogs().m_nPrintDialogs);
    EXPECT_EQ(1, Dialogs().m_nFileDialogs);
    EXPECT_EQ(L"打印到文件", Dialogs().m_strFileTitle);
    const std::vector<std::wstring> expected = {L"prepare printing", L"begin printing", L"prepare DC page 1",
                                                L"print page 1", L"end printing"};
    EXPECT_EQ(expected, SampleLog());
    std::string ps = ReadBytes(Dialogs().m_strNextFile);
    ASSERT_GE(ps.size(), 4u);
    EXPECT_EQ("%!PS", ps.substr(0, 4));
    // Exactly one "%%Page:" marker matches the one page set in OnPreparePrinting.
    EXPECT_EQ(1u, CountOf(ps, "%%Page:"));
    EXPECT_NE(std::string::npos, ps.find("showpage"));
    EXPECT_NE(nullptr, pDoc);
    EXPECT_TRUE(SampleApp().m_messages.empty());
}

// 打印到文件 ticked, or a printer on the FILE: port, asks for the file; Cancel there ends the job like Cancel in
// the print dialog: nothing begins, nothing is written, nothing is said.
TEST_F(PrintTest, PrintingToAFileAsksForItsNameAndCancelThereEndsTheJob)
{
    struct Case
    {
        const wchar_t* pszPort;
        bool bPrintToFile;
        bool bCancel;
    };
    // Both the tick and a FILE: port, in either case, lead to the file dialog, and so does the
    // tick on LPT1:; the last two cases cancel that dialog with and without the tick.
    const Case cases[] = {{L"FILE:", true, false},  {L"FILE:", false, false}, {L"file:", false, false},
                          {L"LPT1:", true, false},  {L"FILE:", true, true},   {L"FILE:", false, true}};
    NewDocument();
    PumpSample();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.pszPort << (c.bPrintToFile ? " ticked" : "") << (c.bCancel ? " cancel" : ""));
        const std::wstring strFile = TempPath(L"chosen.prn");
        Dialogs().m_strPrintPort = c.pszPort;
        Dialogs().m_bPrintToFile = c.bPrintToFile;
        // An empty next file makes the hook answer the file dialog with IDCANCEL.
        Dialogs().m_strNextFile = c.bCancel ? L"" : strFile;
        // Only the file-dialog count is reset, because each case expects exactly one.
        Dialogs().m_nFileDialogs = 0;
        SampleLog().clear();
        m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        PumpSample();
        EXPECT_EQ(1, Dialogs().m_nFileDialogs);
        if (c.bCancel)
        {
            // Under cancel the log stops after "prepare printing": printing never begins.
            EXPECT_EQ(std::vector<std::wstring>{L"prepare printing"}, SampleLog());
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(strFile.c_str()));
        }
        else
        {
            EXPECT_EQ(L"end printing", SampleLog().back());
            EXPECT_EQ("%!PS", ReadBytes(strFile).substr(0, 4));
        }
        EXPECT_TRUE(SampleApp().m_messages.empty());
    }
}

// When OnPreparePrinting returns FALSE, neither dialog appears, no file is written and no message
// is shown.
TEST_F(PrintTest, PreparePrintingFalsePrintsNothingAndShowsNoDialog)
{
    NewDocument();
    PumpSample();
    Dialogs().m_strNextFile = TempPath(L"none.ps");
    CSampleView::s_bPreparePrinting = false;
    SampleLog().clear();
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // Restored right after the synchronous send, so later tests get the default before any
    // assertion can end this one.
    CSampleView::s_bPreparePrinting = true;
    EXPECT_EQ(0, Dialogs().m_nPrintDialogs);
    EXPECT_EQ(0, Dialogs().m_nFileDialogs);
    EXPECT_EQ(std::vector<std::wstring>{L"prepare printing"}, SampleLog());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(Dialogs().m_strNextFile.c_str()));
    EXPECT_TRUE(SampleApp().m_messages.empty());
}

// Printing directly to a printer name that does not exist skips the print dialog and ends with one
// message equal to that string resource.
TEST_F(PrintTest, DirectPrintToAnUnknownPrinterEndsWithTheLayersMessage)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    ASSERT_TRUE(CPrinterSettings::Get().SetPrinter(L"没有这台打印机", L"WINSPOOL", L"FILE:"));
    SampleLog().clear();
    ViewOf(pDoc)->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    // Printer settings are reset at once, so later tests print to the default printer again.
    CPrinterSettings::Get().Reset();
    EXPECT_EQ(0, Dialogs().m_nPrintDialogs);
    EXPECT_EQ(std::vector<std::wstring>{L"prepare printing"}, SampleLog());
    ASSERT_EQ(1u, SampleApp().m_messages.size());
    CString strExpected;
    strExpected.LoadString(0xF307);
    EXPECT_STREQ(strExpected, SampleApp().m_messages[0].c_str());
}
}  // namespace
