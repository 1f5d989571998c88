// The document's context set-up, palette, options and native file, driven as the template drives them.
#include "DocFixture.h"

#include "DocumentIds.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "HostileItems.h"
#include "Localisation.h"
#include "Needlora.h"
#include "POINT_MARK.h"
#include "StitchFlags.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace
{

// Adds one helper: opening a file while optionally capturing its message boxes.
class DocumentTest : public DocFixture
{
protected:
    // Opens the file as the template does; with pszShot its message boxes are shown for real, saved as
    // message_<shot> and closed with Enter.
    CTessaloomDoc* OpenShowingMessages(const std::wstring& strPath, const wchar_t* pszShot)
    {
        // Without a shot name the fixture's recording app and file-dialog hook stay in charge.
        if (pszShot == nullptr)
            return OpenDocument(strPath);
        TestApp().m_bShowBoxes = true;
        CScriptHook hook;
        // Runs while a modal window idles; only message boxes are captured, then closed with a
        // queued Enter.
        hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalMessageBox)
                return;
            EXPECT_TRUE(SaveScreenshot(info.hWnd, (std::wstring(L"message_") + pszShot).c_str()));
            QueueKey(VK_RETURN);
        };
        AfxSetModalHook(&hook);
        CTessaloomDoc* pDoc = OpenDocument(strPath);
        // The fixture's hook must be restored, since later tests rely on it to answer Save As.
        AfxSetModalHook(&Dialogs());
        TestApp().m_bShowBoxes = false;
        // A timeout means some box was never closed.
        EXPECT_FALSE(hook.m_bTimedOut);
        return pDoc;
    }
};

// The thread path is set to a foreign folder so the round-trip test can see the load replace it.
THREAD_PARA MakeThread(int nCode, int nRed, int nGreen, int nBlue, const wchar_t* pszName)
{
    THREAD_PARA thread;
    InitThreadPara(&thread);
    thread.nCode = nCode;
    thread.nRed = nRed;
    thread.nGreen = nGreen;
    thread.nBlue = nBlue;
    thread.dThickness = 0.4;
    wcscpy(thread.szName, pszName);
    wcscpy(thread.szPath, L"C:\\elsewhere\\");
    return thread;
}

// Copies the list in order so entries can be indexed.
std::vector<COLOR_SELPAL> Entries(const CList<COLOR_SELPAL>& list)
{
    std::vector<COLOR_SELPAL> entries;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        entries.push_back(list.GetNext(pos));
    return entries;
}
}  // namespace

// Each field is read through a lambda returning double, so flags, integers and colours share one
// comparison; with a resolution of 254 the expected zoom would be 254 / 254 = 1.0.
TEST_F(DocumentTest, InitDrawContextSetsEveryNamedField)
{
    CTessaloomDoc doc;
    MYCDC& dc = doc.m_DrawContext;
    const double dZoom = doc.m_OptionSys.dResolution / 254.0;
    const struct
    {
        const char* pszField;
        std::function<double()> value;
        double dExpected;
    } fields[] = {
        {"bInit", [&] { return dc.bInit; }, 1},
        {"dZoom", [&] { return dc.dZoom; }, dZoom},
        {"dOldZoom", [&] { return dc.dOldZoom; }, dZoom},
        {"ptDesignZero.x", [&] { return dc.ptDesignZero.x; }, 10000},
        {"ptDesignZero.y", [&] { return dc.ptDesignZero.y; }, 10000},
        {"ptEngineBase.x", [&] { return dc.ptEngineBase.x; }, 0},
        {"nEngineWord564", [&] { return dc.nEngineWord564; }, 1},
        {"HeadTailTwo", [&] { return dc.HeadTailTwo; }, 1},
        {"HeadPos", [&] { return dc.HeadPos; }, -3},
        {"TailPos", [&] { return dc.TailPos; }, -3},
        {"HeadOffsetX", [&] { return dc.HeadOffsetX; }, 0},
        {"bSlowShow", [&] { return dc.bSlowShow; }, 0},
        {"nSlowShowRedraw", [&] { return dc.nSlowShowRedraw; }, 0},
        {"dEngineScale", [&] { return dc.dEngineScale; }, 1.0},
        {"nDefaultSource", [&] { return dc.nDefaultSource; }, 0},
        {"bPrinting", [&] { return dc.bPrinting; }, 0},
        {"nCutRepaint", [&] { return dc.nCutRepaint; }, 0},
        {"bShortRemove", [&] { return dc.bShortRemove; }, 0},
        {"dShortMinLength", [&] { return dc.dShortMinLength; }, 0.5},
        {"nInsertType", [&] { return dc.nInsertType; }, -1},
        {"nToolMode", [&] { return dc.nToolMode; }, 0},
        {"nBusy", [&] { return dc.nBusy; }, 0},
        {"nEngineWord736", [&] { return dc.nEngineWord736; }, -4},
        {"nInputStep", [&] { return dc.nInputStep; }, 0},
        {"nStitchCode", [&] { return dc.nStitchCode; }, -1},
        {"nCode", [&] { return dc.nCode; }, -1},
        {"nCode2", [&] { return dc.nCode2; }, -1},
        {"nMouseGate", [&] { return dc.nMouseGate; }, 0},
        {"nArcMode", [&] { return dc.nArcMode; }, 1},
        {"resolution copied", [&] { return dc.dResolution; }, doc.m_OptionSys.dResolution},
        {"outline colour copied", [&] { return dc.crColor[1]; }, static_cast<double>(doc.m_OptionSys.crOutline)},
    };
    for (const auto& field : fields)
        EXPECT_DOUBLE_EQ(field.dExpected, field.value()) << field.pszField;
    // Compared by address: the context points at the global folder string itself.
    EXPECT_EQ(static_cast<void*>(&g_GlobePara.strProgramFolder), static_cast<void*>(dc.pFolder));
    for (CGdiObject* pObject : dc.pPen)
        EXPECT_NE(nullptr, pObject);
    ASSERT_NE(nullptr, dc.pMarkA);
    ASSERT_NE(nullptr, dc.pMarkB);
    EXPECT_NE(nullptr, dc.pMarkA->bmpMarker.GetSafeHandle());
    EXPECT_NE(nullptr, dc.pMarkB->bmpBackground.GetSafeHandle());
    EXPECT_EQ(RGB(0x96, 0xFB, 0xFC), dc.pMarkA->crTransparent);

    // A second call leaves everything alone.
    dc.nInsertType = 7;
    // Fields changed after construction must survive an explicit InitDrawContext call.
    dc.dZoom = 3.0;
    CList<COLOR_SELPAL>* pPalette = dc.pSelPalList;
    doc.InitDrawContext();
    EXPECT_EQ(7, dc.nInsertType);
    EXPECT_EQ(3.0, dc.dZoom);
    EXPECT_EQ(pPalette, dc.pSelPalList);
}

TEST_F(DocumentTest, DefaultPaletteHasTwentyCodedColours)
{
    CTessaloomDoc doc;
    const std::vector<COLOR_SELPAL> entries = Entries(*doc.m_DrawContext.pSelPalList);
    // Codes run 1 to 20, position and display indices 0 to 19, and every thickness is 0.5.
    ASSERT_EQ(20u, entries.size());
    const BYTE expected[][3] = {{0, 255, 0}, {0, 0, 255}, {255, 0, 0}, {255, 255, 0}, {255, 0, 255},
                                {0, 255, 255}, {51, 204, 102}, {180, 125, 51}, {0, 102, 51}, {204, 51, 102},
                                {255, 153, 51}, {153, 0, 204}, {0, 51, 153}, {0, 0, 0}, {255, 255, 255},
                                {255, 126, 204}, {126, 126, 255}, {0, 0, 255}, {204, 204, 51}, {204, 102, 51}};
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_EQ(i + 1, entries[i].nCode);
        EXPECT_EQ(expected[i][0], entries[i].byRed) << i;
        EXPECT_EQ(expected[i][1], entries[i].byGreen) << i;
        EXPECT_EQ(expected[i][2], entries[i].byBlue) << i;
        EXPECT_EQ(0.5, entries[i].dThickness);
        EXPECT_EQ(i, entries[i].byPosIndex);
        EXPECT_EQ(i, entries[i].byDispIndex);
    }
}

TEST_F(DocumentTest, RemoveAndAppendPaletteEntries)
{
    CTessaloomDoc doc;
    CList<COLOR_SELPAL> list;
    doc.FillDefaultPalette(list);
    // Removes the entry at index 2; later entries keep their position index but their display
    // index shifts down by one, so the former entry 3 now shows at 2.
    CTessaloomDoc::RemovePaletteEntry(list, 2);
    std::vector<COLOR_SELPAL> entries = Entries(list);
    ASSERT_EQ(19u, entries.size());
    EXPECT_EQ(0, entries[0].byDispIndex);
    EXPECT_EQ(1, entries[1].byDispIndex);
    for (int nFormer = 3; nFormer <= 19; ++nFormer)
    {
        EXPECT_EQ(nFormer, entries[nFormer - 1].byPosIndex);
        EXPECT_EQ(nFormer - 1, entries[nFormer - 1].byDispIndex);
    }

    CList<COLOR_SELPAL> full;
    doc.FillDefaultPalette(full);
    // Indices 20 and 25 lie past the last entry (19), so both removals leave all twenty entries
    // and their display order untouched.
    for (int nIndex : {20, 25})
    {
        CTessaloomDoc::RemovePaletteEntry(full, nIndex);
        entries = Entries(full);
        ASSERT_EQ(20u, entries.size());
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(i, entries[i].byDispIndex);
    }

    COLOR_SELPAL entry;
    entry.nCode = 77;
    // The entry is updated in place with index 20, the former count, and its copy is added at the
    // tail.
    CTessaloomDoc::AppendPaletteEntry(full, entry);
    EXPECT_EQ(20, entry.byPosIndex);
    EXPECT_EQ(20, entry.byDispIndex);
    EXPECT_EQ(21, full.GetCount());
    EXPECT_EQ(77, full.GetTail().nCode);
    EXPECT_EQ(20, full.GetTail().byDispIndex);
}

TEST_F(DocumentTest, NewDocumentTakesTheLocalisedDesignName)
{
    CTessaloomDoc* pDoc = NewDocument();
    ASSERT_NE(nullptr, pDoc);
    CString strTemplateName;
    s_pTemplate->GetDocString(strTemplateName, CDocTemplate::docName);
    const CString strDesign = LoadLanguageStringCopy(IDS_DESIGN_NAME);
    // The localised name, then the number the framework gave the untitled design.
    const CString strTitle = pDoc->GetTitle();
    // Whatever follows the localised name is the number; for a title of Design1 and a name of
    // Design that leaves 1.
    const CString strNumber = strTitle.Right(strTitle.GetLength() - strDesign.GetLength());
    if (strTemplateName != strDesign)
    {
        EXPECT_EQ(0, strTitle.Find(strDesign));
    }
    ASSERT_FALSE(strNumber.IsEmpty());
    for (int i = 0; i < strNumber.GetLength(); ++i)
        EXPECT_TRUE(iswdigit(strNumber[i])) << static_cast<LPCWSTR>(strTitle);
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
}

TEST_F(DocumentTest, LanguageFileRenamesTheNewDesign)
{
    const std::wstring strFile = WorkPath(L"english.lng");
    // A one-entry UTF-16 language file, with its byte-order mark, whose string is Design.
    const std::wstring strText = L"\xFEFF[String]\r\n6326=Design\r\n";
    WriteBytes(strFile, std::string(reinterpret_cast<const char*>(strText.c_str()), strText.size() * sizeof(wchar_t)));
    wcscpy(g_szLanguageFile, strFile.c_str());
    CTessaloomDoc* pDoc = NewDocument();
    // Cleared at once so later documents take the default strings.
    g_szLanguageFile[0] = 0;
    ASSERT_NE(nullptr, pDoc);
    const CString strTitle = pDoc->GetTitle();
    ASSERT_EQ(0, strTitle.Find(L"Design"));
    // Skips the six characters of Design.
    const CString strNumber = strTitle.Mid(6);
    ASSERT_FALSE(strNumber.IsEmpty());
    EXPECT_EQ(strNumber.GetLength(), static_cast<int>(wcsspn(strNumber, L"0123456789")));
}

TEST_F(DocumentTest, NativeRoundTripKeepsObjectsOptionsAndThreads)
{
    const std::wstring strFirst = WorkPath(L"round.tsf");
    const std::wstring strSecond = WorkPath(L"round-again.tsf");
    CTessaloomDoc* pDoc = NewDocument();
    ASSERT_NE(nullptr, pDoc);
    DrawTwoObjects(*pDoc);
    // 0x0000FF is red in a COLORREF; it must reach the options, the context colour and the rebuilt
    // pen.
    pDoc->m_OptionSys.crOutline = 0x0000FF;
    pDoc->m_OptionSys.dResolution = 80.0;
    pDoc->m_OptionSys.dGridX = 5.0;
    pDoc->m_OptionSys.dGridY = 7.0;
    pDoc->m_ThreadList.AddTail(MakeThread(11, 1, 2, 3, L"Red"));
    pDoc->m_ThreadList.AddTail(MakeThread(12, 4, 5, 6, L"Green"));
    pDoc->m_ThreadList.AddTail(MakeThread(13, 7, 8, 9, L"Blue"));
    ASSERT_TRUE(pDoc->OnSaveDocument(strFirst.c_str()));
    EXPECT_TRUE(TestApp().m_messages.empty());

    CTessaloomDoc* pLoaded = OpenDocument(strFirst);
    ASSERT_NE(nullptr, pLoaded);
    ASSERT_NE(pDoc, pLoaded);
    EXPECT_EQ(0x0000FFu, pLoaded->m_OptionSys.crOutline);
    EXPECT_EQ(80.0, pLoaded->m_OptionSys.dResolution);
    EXPECT_EQ(5.0, pLoaded->m_OptionSys.dGridX);
    EXPECT_EQ(7.0, pLoaded->m_OptionSys.dGridY);
    EXPECT_EQ(0x0000FFu, pLoaded->m_DrawContext.crColor[1]);
    LOGPEN pen = {};
    ASSERT_TRUE(::GetObjectW(pLoaded->m_DrawContext.pPen[0]->GetSafeHandle(), sizeof(pen), &pen));
    EXPECT_EQ(0x0000FFu, pen.lopnColor);
    ASSERT_EQ(3, pLoaded->m_ThreadList.GetCount());
    int nCode = 11;
    for (POSITION pos = pLoaded->m_ThreadList.GetHeadPosition(); pos != nullptr; ++nCode)
    {
        const THREAD_PARA& thread = pLoaded->m_ThreadList.GetNext(pos);
        EXPECT_EQ(nCode, thread.nCode);
        // Whatever path was saved, loaded threads point at the program's thread folder.
        EXPECT_EQ(g_GlobePara.strThreadFolder, CString(thread.szPath));
    }
    // Everything the file holds, the engine's objects among them, comes back byte for byte.
    ASSERT_TRUE(pLoaded->OnSaveDocument(strSecond.c_str()));
    // The reloaded document saved again must match the first file byte for byte.
    EXPECT_EQ(ReadBytes(strFirst), ReadBytes(strSecond));
    EXPECT_TRUE(CTessaloomDoc().m_ThreadList.IsEmpty()) << "threads come from the file or the colourway";
}

TEST_F(DocumentTest, LowStoredResolutionLoadsAsDefault)
{
    for (const double dStored : {29.9, 30.0})
    {
        const std::wstring strPath = WorkPath(L"resolution.tsf");
        CTessaloomDoc doc;
        doc.m_OptionSys.dResolution = dStored;
        ASSERT_TRUE(doc.OnSaveDocument(strPath.c_str()));
        CTessaloomDoc loaded;
        ASSERT_TRUE(loaded.OnOpenDocument(strPath.c_str()));
        // Below 30 the stored resolution is replaced by 65; 30 itself is kept.
        EXPECT_EQ(dStored < 30.0 ? 65.0 : 30.0, loaded.m_OptionSys.dResolution);
    }
}

TEST_F(DocumentTest, SerializeHeadReadsOnlyTheHeader)
{
    const std::wstring strPath = WorkPath(L"head.tsf");
    CTessaloomDoc* pDoc = NewDocument();
    DrawTwoObjects(*pDoc);
    ASSERT_TRUE(pDoc->OnSaveDocument(strPath.c_str()));

    CTessaloomDoc scratch(0);
    scratch.InitDrawContext();
    CFile file;
    ASSERT_TRUE(file.Open(strPath.c_str(), CFile::modeRead));
    {
        CArchive ar(&file, CArchive::load, 4096);
        scratch.SerializeHead(ar);
        // Abort releases the archive without reading the objects that follow the header.
        ar.Abort();
    }
    file.Close();
    EXPECT_GT(scratch.m_FileHead.nStitches, 0);
    EXPECT_GT(scratch.m_FileHead.dWidth, 0.0);
    EXPECT_GT(scratch.m_FileHead.nPreviewSize, 0);
}

TEST_F(DocumentTest, DamagedNativeFileFailsTheOpenAndLeavesNoDocument)
{
    const std::wstring strPath = WorkPath(L"damaged.tsf");
    CTessaloomDoc* pDoc = NewDocument();
    DrawTwoObjects(*pDoc);
    ASSERT_TRUE(pDoc->OnSaveDocument(strPath.c_str()));
    const std::string bytes = ReadBytes(strPath);
    // Keeping only the first half of the file must fail the open without adding a document, after
    // one message.
    WriteBytes(strPath, bytes.substr(0, bytes.size() / 2));
    const int nBefore = OpenDocumentCount();
    EXPECT_EQ(nullptr, OpenDocument(strPath));
    EXPECT_EQ(nBefore, OpenDocumentCount());
    EXPECT_EQ(1u, TestApp().m_messages.size());
}

// Damaged files are refused naming the damaged part: a point that is not a number, an unknown object type, a file
// cut inside an object, an unknown version, a damaged header, the end mark and the thread list, and machine files
// shorter than their header or without their end record. Machine files whose stitches do not fit in the design area
// (2.5 m, 24 m) are sound: refused saying so.
TEST_F(DocumentTest, RefusedFilesSayWhy)
{
    const std::wstring strGood = WorkPath(L"sound.tsf");
    CTessaloomDoc* pDoc = NewDocument();
    DrawTwoObjects(*pDoc);
    ASSERT_TRUE(pDoc->OnSaveDocument(strGood.c_str()));
    const std::string good = ReadBytes(strGood);
    // The header is 32 bytes and its picture, the display options 72; then the objects' version and count.
    int nPreview = 0;
    std::memcpy(&nPreview, good.data() + 28, sizeof(nPreview));
    // With a preview of 1000 bytes the version sits at 32 + 1000 + 72 = 1104 and the first object
    // type at 1112.
    const size_t nVersionAt = 32 + static_cast<size_t>(nPreview) + 72, nFirstTypeAt = nVersionAt + 8;
    // Takes a copy and overwrites four bytes at the given offset.
    auto putInt = [](std::string bytes, size_t nAt, int nValue) {
        std::memcpy(&bytes[nAt], &nValue, sizeof(nValue));
        return bytes;
    };
    // Replaces the first copy of the value found after the first object type with NaN; if it is
    // not found the bytes stay as they are.
    auto notANumber = [&](double dFind) {
        std::string bytes = good;
        const size_t nAt = bytes.find(std::string(reinterpret_cast<const char*>(&dFind), sizeof(dFind)), nFirstTypeAt);
        const double dNaN = std::nan("");
        if (nAt != std::string::npos)
            std::memcpy(&bytes[nAt], &dNaN, sizeof(dNaN));
        return bytes;
    };
    const std::vector<unsigned char> farApart = HostileItems::FarApartDst();
    const std::vector<unsigned char> wide = HostileItems::WideDst();
    std::string noEnd = good;
    // Only the last occurrence is altered.
    noEnd[noEnd.rfind("FORA")] = 'X';
    const std::vector<unsigned char> unended = HostileItems::UnendedDsz();
    // Selects which of the two message frames the case expects.
    enum Frame { DAMAGED, REFUSED };
    const struct
    {
        const wchar_t* pszName;
        std::string bytes;
        const wchar_t* pszPart;
        Frame frame;
        const wchar_t* pszShot = nullptr;
    } cases[] = {
        // A corner of the fill, the second object.
        {L"nan.tsf", notANumber(10600.0), L"第 2 个对象的坐标无效", DAMAGED},
        {L"type.tsf", putInt(good, nFirstTypeAt, 77), L"第 1 个对象的类型未知", DAMAGED},
        {L"cut.tsf", good.substr(0, nFirstTypeAt + 40), L"文件在第 1 个对象处中断", DAMAGED},
        {L"version.tsf", putInt(good, nVersionAt, 99), L"文件的版本未知，可能由更新版本的程序保存", DAMAGED},
        {L"header.tsf", putInt(good, 28, 7), L"文件头（尺寸、针数和预览图）无效", DAMAGED},
        {L"end.tsf", noEnd, L"文件结尾不完整", DAMAGED},
        {L"threads.tsf", good.substr(0, good.size() - 2), L"线色表无效", DAMAGED},
        {L"short.dsb", std::string(300, ' '), L"文件不足 512 字节", DAMAGED},
        {L"unended.dsz", std::string(unended.begin(), unended.end()), L"文件缺少结束记录", DAMAGED, L"tape_unended"},
        {L"wide.dst", std::string(wide.begin(), wide.end()), L"针迹超出了 2 x 2 米的设计范围", REFUSED, L"tape_wide"},
        {L"far.dst", std::string(farApart.begin(), farApart.end()), L"针迹超出了 2 x 2 米的设计范围", REFUSED},
    };
    for (const auto& c : cases)
    {
        const std::wstring strPath = WorkPath(c.pszName);
        WriteBytes(strPath, c.bytes);
        // Cleared per case so each file must produce exactly one message.
        TestApp().m_messages.clear();
        EXPECT_EQ(nullptr, OpenShowingMessages(strPath, c.pszShot)) << c.pszPart;
        ASSERT_EQ(1u, TestApp().m_messages.size()) << c.pszPart;
        // Damaged files and sound but refused files use different frames around the same path and
        // reason.
        EXPECT_EQ(c.frame == DAMAGED ? L"文件 " + strPath + L" 已损坏或格式不正确：" + c.pszPart + L"。"
                                     : L"无法打开文件 " + strPath + L"：" + c.pszPart + L"。",
                  TestApp().m_messages[0]);
    }
}

// A DST of more colour changes than a design has colours opens with every change, the colours taken again in turn,
// and says so; one within the colours opens without a word.
TEST_F(DocumentTest, MoreColourChangesThanColoursOpenAndSaySo)
{
    const struct
    {
        int nChanges;
        int nBetween;  // stitches after each change
        size_t nMessages;
    } cases[] = {{255, 1, 0}, {999, 1, 1}, {999, 3, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nChanges << " changes " << c.nBetween << " stitches apart");
        const std::wstring strPath =
            WorkPath(L"changes" + std::to_wstring(c.nChanges) + L"-" + std::to_wstring(c.nBetween) + L".dst");
        const std::vector<unsigned char> bytes = HostileItems::ColourChangesDst(c.nChanges, c.nBetween);
        WriteBytes(strPath, std::string(bytes.begin(), bytes.end()));
        TestApp().m_messages.clear();
        CTessaloomDoc* pDoc = OpenShowingMessages(strPath, c.nBetween == 3 ? L"tape_colours_reused" : nullptr);
        ASSERT_NE(nullptr, pDoc);
        int nChanges = 0;
        // Counts stitches flagged as colour changes, to show none were dropped.
        for (POSITION pos = pDoc->m_DrawContext.pStitchList->GetHeadPosition(); pos != nullptr;)
            nChanges +=
                get_pos_big(pDoc->m_DrawContext.pStitchList->GetNext(pos)) == StitchFlags::BIG_COLOR_CHANGE ? 1 : 0;
        EXPECT_EQ(c.nChanges, nChanges);
        ASSERT_EQ(c.nMessages, TestApp().m_messages.size());
        if (c.nMessages > 0)
        {
            EXPECT_EQ(L"文件 " + strPath +
                          L" 的换色次数多于花样设计可用的 256 种线色：第 256 次换色起，依次重复使用已有的线色。",
                      TestApp().m_messages[0]);
        }
    }
}
