// The document/view printing loop, into the test printer's PostScript file.
#include "SampleFixture.h"
#include "FrameTestsRes.h"

namespace
{
using PrintTest = SampleFixture;

CView* ViewOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    return pDoc->GetNextView(pos);
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t nCount = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        nCount++;
    return nCount;
}

TEST_F(PrintTest, OnePagePrintsThroughTheStepsInOrderIntoTheFile)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    Dialogs().m_strPrintFile = TempPath(L"page.ps");
    SampleLog().clear();
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    PumpSample();
    EXPECT_EQ(1, Dialogs().m_nPrintDialogs);
    const std::vector<std::wstring> expected = {L"prepare printing", L"begin printing", L"prepare DC page 1",
                                                L"print page 1", L"end printing"};
    EXPECT_EQ(expected, SampleLog());
    std::string ps = ReadBytes(Dialogs().m_strPrintFile);
    ASSERT_GE(ps.size(), 4u);
    EXPECT_EQ("%!PS", ps.substr(0, 4));
    EXPECT_EQ(1u, CountOf(ps, "%%Page:"));
    EXPECT_NE(std::string::npos, ps.find("showpage"));
    EXPECT_NE(nullptr, pDoc);
    EXPECT_TRUE(SampleApp().m_messages.empty());
}

TEST_F(PrintTest, PreparePrintingFalsePrintsNothingAndShowsNoDialog)
{
    NewDocument();
    PumpSample();
    Dialogs().m_strPrintFile = TempPath(L"none.ps");
    CSampleView::s_bPreparePrinting = false;
    SampleLog().clear();
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    CSampleView::s_bPreparePrinting = true;
    EXPECT_EQ(0, Dialogs().m_nPrintDialogs);
    EXPECT_EQ(std::vector<std::wstring>{L"prepare printing"}, SampleLog());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(Dialogs().m_strPrintFile.c_str()));
    EXPECT_TRUE(SampleApp().m_messages.empty());
}

TEST_F(PrintTest, DirectPrintToAnUnknownPrinterEndsWithTheLayersMessage)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    ASSERT_TRUE(CPrinterSettings::Get().SetPrinter(L"没有这台打印机", L"WINSPOOL", L"FILE:"));
    SampleLog().clear();
    ViewOf(pDoc)->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    CPrinterSettings::Get().Reset();
    EXPECT_EQ(0, Dialogs().m_nPrintDialogs);
    EXPECT_EQ(std::vector<std::wstring>{L"prepare printing"}, SampleLog());
    ASSERT_EQ(1u, SampleApp().m_messages.size());
    CString strExpected;
    strExpected.LoadString(0xF307);
    EXPECT_STREQ(strExpected, SampleApp().m_messages[0].c_str());
}
}  // namespace
