// Print jobs: template loading, key texts, the colour table, the pages and the clean-up.
#include "CDefaultTemplate.h"
#include "CPrintInfo.h"
#include "CRecordCursor.h"
#include "CTemplateFile.h"
#include "CToolLine.h"
#include "CToolRect.h"
#include "CToolText.h"
#include "CWorkSheetJob.h"
#include "CWorkSheetStats.h"
#include "Pagora.h"
#include "WorkSheetFixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <functional>
#include <cstring>
#include <map>
#include <random>

using namespace PagoraTest;

namespace
{
// A fixed date passed to FillKeys, so the DATE text does not depend on the clock. The keys test
// shows its parts print without zero padding.
const CWorkSheetJob::DATE_PARTS kDate = {2013, 3, 5};

// The caller owns the new object until it joins a list that DeleteAll or the job frees. The
// default rectangle is the prototype cell position that the placement test offsets from.
CToolText* NewText(int nKind, const wchar_t* pszKey, const CRect& rect = CRect(100, 725, 115, 740))
{
    auto* pText = new CToolText;
    pText->SetKind(nKind);
    pText->SetKey(pszKey);
    pText->SetRect(rect);
    return pText;
}

// Same ownership as NewText, but the caller always supplies the rectangle.
CToolRect* NewRect(int nKind, const wchar_t* pszKey, const CRect& rect)
{
    auto* pRect = new CToolRect;
    pRect->SetKind(nKind);
    pRect->SetKey(pszKey);
    pRect->SetRect(rect);
    return pRect;
}

// Zero-based access; FindIndex gives a null position past the end, so callers keep nIndex below
// GetCount.
CToolObject* At(const CObList& list, int nIndex)
{
    return static_cast<CToolObject*>(list.GetAt(list.FindIndex(nIndex)));
}

// Linear search that returns the first object whose key matches. CString comparison is
// case-sensitive. Returns null when no object matches.
CToolObject* FindKey(const CObList& list, const wchar_t* pszKey)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        auto* pObject = static_cast<CToolObject*>(list.GetNext(pos));
        if (pObject->GetKey() == pszKey)
            return pObject;
    }
    return nullptr;
}

// The list must own heap objects. Deleting first and then RemoveAll leaves no dangling pointers in
// the list.
void DeleteAll(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        delete list.GetNext(pos);
    list.RemoveAll();
}

// Save failure is only a non-fatal expectation, so the file is read back and returned even then.
Bytes SavedBytes(CObList& objects, const wchar_t* pszName)
{
    const CString path = ScratchPath(pszName);
    EXPECT_TRUE(CTemplateFile::Save(path, objects));
    return ReadFileBytes(path);
}

// Everything an enhanced metafile recorded: texts, picture transfers and font character sets.
struct EMF_RECORDS
{
    std::vector<std::wstring> texts;
    int nStretchBlts = 0;
    // lfCharSet of every font the metafile created, in recording order.
    std::vector<int> charSets;
};

// Callback for EnumEnhMetaFile, with lParam carrying the EMF_RECORDS. A text record's string lies
// offString bytes from the record start and is nChars UTF-16 units with no terminator, so it is
// copied with an explicit length. Returning 1 lets enumeration continue.
int CALLBACK CollectRecord(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    auto* pOut = reinterpret_cast<EMF_RECORDS*>(lParam);
    if (pRecord->iType == EMR_EXTTEXTOUTW)
    {
        const auto* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        const auto* pChars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) +
                                                              pText->emrtext.offString);
        pOut->texts.emplace_back(pChars, pText->emrtext.nChars);
    }
    else if (pRecord->iType == EMR_STRETCHBLT)
        ++pOut->nStretchBlts;
    else if (pRecord->iType == EMR_EXTCREATEFONTINDIRECTW)
        pOut->charSets.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(pRecord)->elfw.elfLogFont.lfCharSet);
    return 1;
}

bool Has(const EMF_RECORDS& records, const std::wstring& text)
{
    // Matches only a whole recorded text run, so "40" does not match a run containing it.
    return std::find(records.texts.begin(), records.texts.end(), text) != records.texts.end();
}

// A 4960 x 7016 page recorded into a metafile, and saved as a picture beside the tests for a person to look at.
class MetafilePage
{
public:
    MetafilePage()
    {
        // The template page is 707 x 1000 units. The frame is in hundredths of a millimetre, the
        // unit CreateEnhMetaFile takes, so the two dMmPerPixel values are really 100 x mm per
        // pixel. For a 1920 x 1080 screen 508 mm wide: dScale is 1.92, X is 26.46, and the frame
        // is about 35915 wide.
        HDC hScreen = ::GetDC(nullptr);
        // The template page, 707 x 1000 units, at the scale the job takes from this device.
        const double dScale = std::max(::GetDeviceCaps(hScreen, HORZRES), ::GetDeviceCaps(hScreen, VERTRES)) / 1000.0;
        const double dMmPerPixelX = 100.0 * ::GetDeviceCaps(hScreen, HORZSIZE) / ::GetDeviceCaps(hScreen, HORZRES);
        const double dMmPerPixelY = 100.0 * ::GetDeviceCaps(hScreen, VERTSIZE) / ::GetDeviceCaps(hScreen, VERTRES);
        const RECT frame = {0, 0, static_cast<LONG>(707 * dScale * dMmPerPixelX),
                            static_cast<LONG>(1000 * dScale * dMmPerPixelY)};
        // A null file name records the metafile in memory only.
        m_hDC = ::CreateEnhMetaFileW(hScreen, nullptr, &frame, nullptr);
        ::ReleaseDC(nullptr, hScreen);
        // Finish must Detach before CloseEnhMetaFile. Closing consumes the recording handle, and
        // an attached CDC would delete it again.
        m_dc.Attach(m_hDC);
    }
    ~MetafilePage()
    {
        // m_hMeta is set only by Finish, so a page that was never finished has nothing to free
        // here.
        if (m_hMeta != nullptr)
            ::DeleteEnhMetaFile(m_hMeta);
    }
    CDC* DC() { return &m_dc; }
    // Call once per page; after it DC() no longer records.
    EMF_RECORDS Finish(const wchar_t* pszPicture)
    {
        m_dc.Detach();
        m_hMeta = ::CloseEnhMetaFile(m_hDC);
        EMF_RECORDS records;
        ::EnumEnhMetaFile(nullptr, m_hMeta, CollectRecord, &records, nullptr);
        SavePicture(pszPicture);
        return records;
    }

private:
    // Plays the page into a 707 x 1000 top-down DIB (negative height puts row 0 at the top). The
    // white fill first makes blank areas white rather than the section's starting contents, and
    // GdiFlush finishes drawing before the bits are read.
    void SavePicture(const wchar_t* pszName)
    {
        const int cx = 707;
        const int cy = 1000;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = cx;
        info.bmiHeader.biHeight = -cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* pBits = nullptr;
        HBITMAP hDib = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        HDC hMem = ::CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(hMem, hDib);
        const RECT all = {0, 0, cx, cy};
        ::FillRect(hMem, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::PlayEnhMetaFile(hMem, m_hMeta, &all);
        ::GdiFlush();
        // Rows are padded to four bytes: 707 x 3 = 2121 rounds up to 2124.
        WritePng(ScratchPath(pszName), cx, cy, static_cast<const BYTE*>(pBits), (cx * 3 + 3) & ~3);
        ::SelectObject(hMem, hOld);
        ::DeleteDC(hMem);
        ::DeleteObject(hDib);
    }

    HDC m_hDC = nullptr;
    // Closed metafile produced by Finish and deleted by the destructor.
    HENHMETAFILE m_hMeta = nullptr;
    CDC m_dc;
};
}  // namespace

// Eight blocks fit on the first page and 28 on each later page: 36 = 8 + 28 is the last for two
// pages, and 64 = 8 + 56 for three. Zero blocks still gives one page.
TEST(WorkSheetPages, PageCountAndScale)
{
    const struct
    {
        int nBlocks, nPages;
    } cases[] = {{0, 1}, {8, 1}, {9, 2}, {36, 2}, {37, 3}, {64, 3}, {65, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(CWorkSheetJob::PageCount(c.nBlocks), c.nPages) << c.nBlocks;
    // The scale is the longer side over 1000, whatever the orientation: 7016 / 1000 = 7.016.
    EXPECT_FLOAT_EQ(CWorkSheetJob::ScaleFor(4960, 7016), 7.016f);
    EXPECT_FLOAT_EQ(CWorkSheetJob::ScaleFor(7016, 4960), 7.016f);
}

TEST(WorkSheetKeys, KindOneAndFourTextsWithAnInjectedDate)
{
    WorkSheetFixture fixture;
    Print_Para& para = fixture.m_para;
    // RICUN puts m_dHeight before m_dWidth, each with two decimals and the mm unit.
    para.m_dHeight = 52.5;
    para.m_dWidth = 80;
    // CSUM prints as set. HSUM has no field set here and prints one less: 7 gives 6, as 40 gives
    // 39 on the whole sheet.
    para.m_nCSum = 7;
    para.m_nStitches = 1234;
    para.m_nSequins = 3;
    para.m_nStops = 2;
    // These two values show how a value on a half rounds: -1.005 prints -1.00 and 10.125 prints
    // 10.13.
    para.m_dOrgX = -1.005;
    para.m_dUpThread = 10.125;
    para.m_dDownThread = 2;
    para.m_strCompany = L"公司";
    para.m_strIcon = L"c:\\logo.bmp";
    const struct
    {
        int nKind;
        const wchar_t* pszKey;
        const wchar_t* pszText;
    } cases[] = {{1, L"RICUN", L"高52.50mm*宽80.00mm"},
                 {1, L"DATE", L"2013-3-5"},
                 {1, L"CSUM", L"7"},
                 {1, L"HSUM", L"6"},
                 {1, L"TSUM", L"1234"},
                 {1, L"LPSUM", L"3"},
                 {1, L"STOP_S", L"2"},
                 {1, L"ORG_X", L"-1.00"},
                 {1, L"UPTHREAD", L"10.13"},
                 {1, L"DOWNTHREAD", L"2.00"},
                 {4, L"COMPANY", L"公司"},
                 {1, L"COMPANY", L"文"},   // a kind-4 key on a kind-1 object fills nothing
                 {1, L"tsum", L"文"},      // keys are case-sensitive
                 {4, L"PAGE", L"文"}};
    for (const auto& c : cases)
        para.m_listTemplate.AddTail(NewText(c.nKind, c.pszKey));
    // Appended after the text cases so list index i still matches case i in the check loop below.
    para.m_listTemplate.AddTail(NewRect(4, L"ICON", CRect(0, 0, 10, 10)));
    // The second argument is null throughout these tests.
    CWorkSheetJob::FillKeys(para, nullptr, kDate);
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(At(para.m_listTemplate, i++)->GetText(), CString(c.pszText)) << CStringA(c.pszKey).GetString();
    // FillKeys sets the ICON rectangle to the picture file path from m_strIcon and switches it to
    // picture-file filling.
    CToolObject* pIcon = FindKey(para.m_listTemplate, L"ICON");
    EXPECT_EQ(pIcon->GetPicturePath(), para.m_strIcon);
    EXPECT_EQ(pIcon->GetFillStyle(), CToolRect::FILL_PICTURE_FILE);
}

TEST(WorkSheetCells, PlacementAcrossPages)
{
    const struct
    {
        int nBlocks;
        int nBlock;
        // The kind-5 rectangle (25, 725)-(190, 855) gives cells of 165 x 130. The first page holds
        // two rows of four from y 725; later pages hold rows of four from y 60. Block 35 of 37 is
        // index 27 on page two: column 3 gives 100 + 3 x 165 = 595, and row 6 gives 60 + 6 x 130 =
        // 840.
        CRect expected;  // prototype at (100, 725)-(115, 740), cells 165 x 130
    } cases[] = {{3, 2, CRect(430, 725, 445, 740)},
                 {10, 8, CRect(100, 60, 115, 75)},
                 {10, 9, CRect(265, 60, 280, 75)},
                 {10, 5, CRect(265, 855, 280, 870)},
                 {37, 35, CRect(595, 840, 610, 855)},
                 {37, 36, CRect(100, 60, 115, 75)}};
    for (const auto& c : cases)
    {
        WorkSheetFixture fixture;
        Print_Para& para = fixture.m_para;
        para.m_nCSum = c.nBlocks;
        for (int k = 0; k < c.nBlocks; ++k)
            para.m_listBlockIndexes.AddTail(k + 1);
        para.m_listTemplate.AddTail(NewText(3, L"CODE"));
        para.m_listTemplate.AddTail(NewRect(5, L"", CRect(25, 725, 190, 855)));
        CWorkSheetJob::FillKeys(para, nullptr, kDate);
        CWorkSheetJob::BuildColorTable(para);
        // Cells of the first page go to m_listPageCells, capped at 8. The rest go to
        // m_listColCode.
        EXPECT_EQ(para.m_listPageCells.GetCount(), std::min(c.nBlocks, 8));
        EXPECT_EQ(para.m_listColCode.GetCount(), std::max(c.nBlocks - 8, 0));
        const CObList& list = c.nBlock < 8 ? para.m_listPageCells : para.m_listColCode;
        CToolObject* pCell = At(list, c.nBlock < 8 ? c.nBlock : c.nBlock - 8);
        EXPECT_EQ(pCell->GetRect(), c.expected) << c.nBlocks << " " << c.nBlock;
        // The text is the fixed prefix plus the one-based block index taken from
        // m_listBlockIndexes.
        EXPECT_EQ(pCell->GetText(), CString(L"代号:") + CString(std::to_wstring(c.nBlock + 1).c_str()));
    }
}

TEST(WorkSheetCells, CellTextsAndPrototypeClasses)
{
    WorkSheetFixture fixture;
    Print_Para& para = fixture.m_para;
    para.m_nCSum = 1;
    para.m_listBlockIndexes.AddTail(1);
    // Each per-block list needs one entry for the single block. The null bitmap works because
    // nothing is drawn here.
    para.m_listBlockColors.AddTail(OBJ_COLOR{4, RGB(1, 2, 3)});
    para.m_listBlockLengths.AddTail(1234.5);
    para.m_listBlockStitches.AddTail(800);
    para.m_listBlockBitmaps.AddTail(static_cast<CBitmap*>(nullptr));
    const wchar_t* keys[] = {L"颜色", L"CODE", L"INDEX", L"CSUM", L"CTSUM"};
    for (const wchar_t* pszKey : keys)
        para.m_listTemplate.AddTail(NewText(3, pszKey));
    para.m_listTemplate.AddTail(NewRect(3, L"FILL", CRect(0, 0, 5, 5)));
    para.m_listTemplate.AddTail(NewRect(3, L"SINGLE1", CRect(0, 0, 5, 5)));
    para.m_listTemplate.AddTail(NewText(3, L"FILL"));       // a text cannot be a swatch
    para.m_listTemplate.AddTail(NewRect(3, L"CODE", CRect(0, 0, 5, 5)));  // nor a rectangle a code
    CWorkSheetJob::BuildColorTable(para);
    // Seven cells: the five kind-3 texts and the two rectangles. A FILL text and a CODE rectangle
    // are not cell prototypes.
    ASSERT_EQ(para.m_listPageCells.GetCount(), 7);
    // An unknown key keeps its text. INDEX shows colour index 4 one-based as 5. CSUM shows the
    // block length 1234.5 with two decimals and mm. CTSUM shows the stitch count 800.
    const wchar_t* texts[] = {L"文", L"代号:1", L"#:5", L"1234.50mm", L"800针迹"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(para.m_listPageCells, i)->GetText(), CString(texts[i]));
    EXPECT_EQ(At(para.m_listPageCells, 5)->GetFillColor(), RGB(1, 2, 3));
    EXPECT_EQ(At(para.m_listPageCells, 5)->GetFillStyle(), CToolRect::FILL_COLOR);
    // A SINGLE rectangle takes the block picture and a FILL rectangle takes the block colour.
    EXPECT_EQ(At(para.m_listPageCells, 6)->GetFillStyle(), CToolRect::FILL_BITMAP);
}

TEST(WorkSheetTemplate, LoadingSkipsStrayBytesAndRefusesACutRecord)
{
    CObList objects;
    objects.AddTail(NewText(1, L"NAME"));
    const size_t nFirst = SavedBytes(objects, L"one.cib").size();  // type byte and text record
    // The expected size is a type byte, a 60-byte fixed part and the three strings' code-page
    // bytes 2 + 5 + 4.
    EXPECT_EQ(nFirst, 1u + 60 + 2 + 5 + 4) << "with \"文\", \"Arail\" and \"NAME\"";
    objects.AddTail(NewRect(2, L"SINGLE0", CRect(1, 2, 3, 4)));
    const Bytes two = SavedBytes(objects, L"two.cib");
    DeleteAll(objects);

    struct Case
    {
        const char* pszName;
        Bytes bytes;
        CTemplateFile::Result result;
        size_t nObjects;
    };
    // The stray bytes sit exactly on the boundary after the first record, where the loader must
    // skip them and still find the second record.
    Bytes strayInside(two.begin(), two.begin() + nFirst);
    for (BYTE stray : {0x00, 0x04, 0xFF})
        strayInside.push_back(stray);
    strayInside.insert(strayInside.end(), two.begin() + nFirst, two.end());
    Bytes strayAfter = two;
    strayAfter.push_back(0x07);
    // A file that is empty or holds one byte loads nothing but is not damage. A cut anywhere makes
    // the whole file DAMAGED, and even a complete first record is not kept.
    const Case cases[] = {{"one byte", {2}, CTemplateFile::LOADED, 0},
                          {"empty", {}, CTemplateFile::LOADED, 0},
                          {"stray bytes between", strayInside, CTemplateFile::LOADED, 2},
                          {"stray byte after", strayAfter, CTemplateFile::LOADED, 2},
                          {"cut short: nothing of it is kept", Bytes(two.begin(), two.end() - 20), CTemplateFile::DAMAGED, 0},
                          {"cut in the first record", Bytes(two.begin(), two.begin() + 30), CTemplateFile::DAMAGED, 0}};
    for (const Case& c : cases)
    {
        const CString path = ScratchPath(L"cases.cib");
        WriteFileBytes(path, c.bytes);
        CObList loaded;
        EXPECT_EQ(CTemplateFile::Load(path, loaded), c.result) << c.pszName;
        EXPECT_EQ(static_cast<size_t>(loaded.GetCount()), c.nObjects) << c.pszName;
        if (c.nObjects == 2)
        {
            EXPECT_EQ(At(loaded, 0)->GetKey(), CString(L"NAME")) << c.pszName;
            EXPECT_EQ(At(loaded, 1)->GetToolId(), CToolObject::TOOL_RECT) << c.pszName;
        }
        DeleteAll(loaded);
    }
    CObList none;
    // A file that does not exist is reported as MISSING, apart from DAMAGED.
    EXPECT_EQ(CTemplateFile::Load(ScratchPath(L"no-such.cib"), none), CTemplateFile::MISSING);
}

// The smallest templates that hung, blew up or crashed a print job: one record with one value no template
// can hold. Each is refused whole; the same record within bounds loads.
TEST(WorkSheetTemplate, RecordsWithValuesNoTemplateCanHoldAreDamage)
{
    const struct
    {
        const char* pszName;
        std::function<void(CToolObject&)> change;
        bool bLoads;
    } cases[] = {
        {"within bounds", [](CToolObject&) {}, true},
        {"font as tall as a fifth of the page", [](CToolObject& o) { TOOL_FONT f; o.GetFont(f); f.nHeight = 200; o.SetFont(f); }, true},
        {"font of 65535 units", [](CToolObject& o) { TOOL_FONT f; o.GetFont(f); f.nHeight = 65535; o.SetFont(f); }, false},
        {"font 2000 wide", [](CToolObject& o) { TOOL_FONT f; o.GetFont(f); f.nWidth = 2000; o.SetFont(f); }, false},
        {"weight 5000", [](CToolObject& o) { TOOL_FONT f; o.GetFont(f); f.nWeight = 5000; o.SetFont(f); }, false},
        {"escapement 40000", [](CToolObject& o) { TOOL_FONT f; o.GetFont(f); f.nEscapement = 40000; o.SetFont(f); }, false},
        {"pen 65535 wide", [](CToolObject& o) { o.SetPen(0, 65535, PS_SOLID); }, false},
        {"pen style with no style data", [](CToolObject& o) { o.SetPen(0, 1, PS_USERSTYLE); }, false},
        {"corner at 2^31 - 1", [](CToolObject& o) { o.SetRect(CRect(0, 0, INT_MAX, 10)); }, false},
        {"corner at -40000", [](CToolObject& o) { o.SetRect(CRect(-40000, 0, 10, 10)); }, false},
    };
    for (const auto& c : cases)
        for (int nType = 0; nType < 3; ++nType)
        {
            // Each case runs on a line, a rectangle and a text in turn.
            CToolObject* pObject = nType == 0 ? static_cast<CToolObject*>(new CToolLine)
                                              : (nType == 1 ? static_cast<CToolObject*>(new CToolRect) : new CToolText);
            pObject->SetRect(CRect(10, 20, 110, 70));
            c.change(*pObject);
            // Font cases are recognised by their name, so a new font case must contain one of
            // these words.
            const bool bFontCase = std::strstr(c.pszName, "font") != nullptr || std::strstr(c.pszName, "weight") != nullptr ||
                                   std::strstr(c.pszName, "escapement") != nullptr;
            CObList objects;
            objects.AddTail(pObject);
            const CString path = ScratchPath(L"bounds.cib");
            WriteFileBytes(path, SavedBytes(objects, L"bounds.cib"));
            DeleteAll(objects);
            CObList loaded;
            const bool bExpected = c.bLoads || (nType == 0 && bFontCase);  // lines have no font
            EXPECT_EQ(CTemplateFile::Load(path, loaded), bExpected ? CTemplateFile::LOADED : CTemplateFile::DAMAGED)
                << c.pszName << " type " << nType;
            EXPECT_EQ(loaded.GetCount(), bExpected ? 1 : 0) << c.pszName << " type " << nType;
            DeleteAll(loaded);
        }
}

// Seeded mutants of the shipped template: each loads whole within bounds or is refused, and what loads
// prints a page at a printer's scale. The seed is in every failure's message.
TEST(WorkSheetTemplate, MutatedDefaultTemplatesLoadWithinBoundsOrAreRefused)
{
    CObList objects;
    CDefaultTemplate::Build(objects);
    const Bytes original = SavedBytes(objects, L"mutation-source.cib");
    DeleteAll(objects);
    // The fixed seed makes every run make the same 600 mutants.
    const unsigned nSeed = 20131305;
    std::mt19937 random(nSeed);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    for (int round = 0; round < 600; ++round)
    {
        Bytes bytes = original;
        const int nEdits = 1 + static_cast<int>(random() % 8);
        // Stops once the bytes are empty, since the modulo below would divide by zero.
        for (int e = 0; e < nEdits && !bytes.empty(); ++e)
        {
            const size_t at = random() % bytes.size();
            switch (random() % 5)
            {
            case 0:
                bytes[at] ^= static_cast<BYTE>(1u << (random() % 8));
                break;
            case 1:
                bytes.insert(bytes.begin() + at, static_cast<BYTE>(random()));
                break;
            case 2:
                bytes.erase(bytes.begin() + at);
                break;
            case 3:  // an extreme value over four bytes of some field
                // Writes up to four bytes, fewer near the end of the data.
                for (size_t k = at; k < bytes.size() && k < at + 4; ++k)
                    bytes[k] = random() % 2 ? 0xFF : 0x7F;
                break;
            default:
                // Truncation at a random point, which can empty the data for later rounds' edits.
                bytes.resize(at);
                break;
            }
        }
        const CString path = ScratchPath(L"mutated.cib");
        WriteFileBytes(path, bytes);
        CObList loaded;
        const CTemplateFile::Result result = CTemplateFile::Load(path, loaded);
        if (result != CTemplateFile::LOADED)
        {
            // A refused file must leave nothing behind in the list.
            ASSERT_EQ(loaded.GetCount(), 0) << "seed " << nSeed << " round " << round;
        }
        for (POSITION pos = loaded.GetHeadPosition(); pos != nullptr;)
        {
            auto* pObject = static_cast<CToolObject*>(loaded.GetNext(pos));
            ASSERT_TRUE(pObject->IsWithinBounds()) << "seed " << nSeed << " round " << round;
            TOOL_FONT font;
            pObject->GetFont(font);
            // Each string must come to at most 255 bytes once converted by ToCodePage.
            for (const CString& text : {pObject->GetKey(), pObject->GetText(), font.strFace})
                ASSERT_LE(CRecordCursor::ToCodePage(text).size(), 255u) << "seed " << nSeed << " round " << round;
            // Drawing each loaded object must simply finish; nothing about the result is checked.
            pObject->Draw(&memory, 4.96f);  // an A4 page at 600 dpi
        }
        DeleteAll(loaded);
    }
}

TEST(WorkSheetTemplate, TheGeneratorReproducesTheShippedTemplate)
{
    CObList objects;
    CDefaultTemplate::Build(objects);
    const Bytes generated = SavedBytes(objects, L"generated.cib");
    DeleteAll(objects);
    const Bytes shipped = ReadFileBytes(PAGORA_DEFAULT_TEMPLATE_PATH);
    // Fails on its own if the shipped file cannot be read, rather than as a byte mismatch.
    ASSERT_FALSE(shipped.empty());
    EXPECT_TRUE(generated == shipped) << "run MakeDesignTemplate and commit its output";
}

TEST(WorkSheetJob, AMissingTemplateSaysSoAndPrintsBlankPages)
{
    MessageBoxRecorder recorder;
    WorkSheetFixture fixture;
    fixture.AddBlocks(3);
    fixture.m_para.m_strTemplatePath = ScratchPath(L"NoSuch.CIB");
    CPrintInfo info;
    // Preparing still reports success without the template; the missing file is noticed in
    // MyBeginPrinting.
    EXPECT_EQ(MyPreparePrinting(nullptr, &info, &fixture.m_para), 1);
    MetafilePage page;
    MyBeginPrinting(page.DC(), &info, &fixture.m_para);
    // Exactly one message box, and it carries this exact text.
    EXPECT_EQ(MessageBoxRecorder::Texts(), std::vector<std::wstring>{L"找不到配置文件!"});
    CString strLower = ScratchPath(L"NoSuch.CIB");
    strLower.MakeLower();
    EXPECT_EQ(fixture.m_para.m_strTemplatePath, strLower) << "the path is lower-cased in place";
    MyPrint(page.DC(), &info, &fixture.m_para);
    const EMF_RECORDS records = page.Finish(L"blank.png");
    // With no template the page records no text and no picture transfer.
    EXPECT_TRUE(records.texts.empty());
    EXPECT_EQ(records.nStretchBlts, 0);
}

TEST(WorkSheetJob, ADamagedTemplateNamesItsFileAndEndsTheJobWithNothingPrinted)
{
    CObList objects;
    CDefaultTemplate::Build(objects);
    Bytes bytes = SavedBytes(objects, L"damaged-source.cib");
    DeleteAll(objects);
    // Cutting the last three bytes leaves every earlier record complete, yet the whole file is
    // refused.
    bytes.resize(bytes.size() - 3);  // the last record cut short
    const CString path = ScratchPath(L"Damaged.cib");
    WriteFileBytes(path, bytes);

    MessageBoxRecorder recorder;
    WorkSheetFixture fixture;
    fixture.AddBlocks(3);
    fixture.m_para.m_strTemplatePath = path;
    CPrintInfo info;
    EXPECT_EQ(MyPreparePrinting(nullptr, &info, &fixture.m_para), 1);
    MetafilePage page;
    MyBeginPrinting(page.DC(), &info, &fixture.m_para);
    CString strLower = path;
    strLower.MakeLower();
    ASSERT_EQ(MessageBoxRecorder::Texts().size(), 1u);
    // The message starts with the damage text and names the path in its lower-cased form.
    EXPECT_NE(MessageBoxRecorder::Texts()[0].find(static_cast<LPCWSTR>(strLower)), std::wstring::npos);
    EXPECT_EQ(MessageBoxRecorder::Texts()[0].find(L"配置文件已损坏"), 0u);
    EXPECT_TRUE(fixture.m_para.m_listTemplate.IsEmpty()) << "nothing of a half-read template";
    // A to-page below the from-page leaves the print loop nothing to print.
    EXPECT_LT(info.GetToPage(), info.GetFromPage()) << "no page is left to print";
    MyPrint(page.DC(), &info, &fixture.m_para);
    const EMF_RECORDS records = page.Finish(L"damaged.png");
    EXPECT_TRUE(records.texts.empty());
    EXPECT_EQ(records.nStretchBlts, 0);
    // Called here and again by the fixture's destructor; the next test shows repeated calls are
    // harmless.
    MyEndPrinting(&fixture.m_para);
}

TEST(WorkSheetJob, EndPrintingFreesEveryPictureAndIsHarmlessAtAnyTime)
{
    WorkSheetFixture fixture;
    MyEndPrinting(&fixture.m_para);  // before any preparation
    fixture.AddBlocks(10);
    fixture.m_para.m_strTemplatePath = PAGORA_DEFAULT_TEMPLATE_PATH;
    // A null CPrintInfo is accepted by both preparation and MyBeginPrinting.
    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    MetafilePage page;
    MyBeginPrinting(page.DC(), nullptr, &fixture.m_para);
    std::vector<HGDIOBJ> handles;
    for (POSITION pos = fixture.m_para.m_listBlockBitmaps.GetHeadPosition(); pos != nullptr;)
        handles.push_back(fixture.m_para.m_listBlockBitmaps.GetNext(pos)->GetSafeHandle());
    ASSERT_NE(fixture.m_para.m_pDesignBitmap, nullptr);
    handles.push_back(fixture.m_para.m_pDesignBitmap->GetSafeHandle());
    // Ten block pictures and the design picture.
    EXPECT_EQ(handles.size(), 11u);
    MyEndPrinting(&fixture.m_para);
    for (HGDIOBJ handle : handles)
        EXPECT_EQ(::GetObjectType(handle), 0u);
    EXPECT_EQ(fixture.m_para.m_pDesignBitmap, nullptr);
    EXPECT_TRUE(fixture.m_para.m_listTemplate.IsEmpty());
    EXPECT_TRUE(fixture.m_para.m_listColCode.IsEmpty());
    EXPECT_EQ(fixture.m_para.m_fScale, 1.0f);
    // Clean-up clears the template, cells and pictures and resets the scale to 1, but keeps the
    // design figures.
    EXPECT_EQ(fixture.m_para.m_nCSum, 10) << "figures stay";
    MyEndPrinting(&fixture.m_para);
    page.Finish(L"ended.png");
}

TEST(WorkSheetDrawing, PictureFileIsLoadedOnceAndFreedWithItsRectangle)
{
    const CString path = ScratchPath(L"logo.bmp");
    {
        BITMAPINFOHEADER head = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        BITMAPFILEHEADER file = {};
        const size_t nPixels = 8 * 8 * 3;
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(file) + sizeof(head);
        file.bfSize = static_cast<DWORD>(file.bfOffBits + nPixels);
        // Every byte starts as 0x40 and the headers are copied over the front, so all 192 pixel
        // bytes stay 0x40. The 24-byte rows need no padding.
        Bytes bytes(file.bfSize, 0x40);
        std::memcpy(bytes.data(), &file, sizeof(file));
        std::memcpy(bytes.data() + sizeof(file), &head, sizeof(head));
        WriteFileBytes(path, bytes);
    }
    auto* pRect = new CToolRect;
    pRect->SetRect(CRect(0, 0, 20, 20));
    pRect->SetFillStyle(CToolRect::FILL_PICTURE_FILE);
    pRect->SetPicturePath(path);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateBitmap(40, 40, 1, 32, nullptr);
    CBitmap* pOld = memory.SelectObject(&target);
    // The first Draw loads the file; the next two must reuse the same bitmap.
    pRect->Draw(&memory, 1.0f);
    CBitmap* pPicture = pRect->GetOwnedPicture();
    ASSERT_NE(pPicture, nullptr);
    const HGDIOBJ handle = pPicture->GetSafeHandle();
    pRect->Draw(&memory, 1.0f);
    pRect->Draw(&memory, 1.0f);
    EXPECT_EQ(pRect->GetOwnedPicture(), pPicture);
    // The rectangle covers (10, 10), so the pixel there shows the picture's grey.
    EXPECT_EQ(memory.GetPixel(10, 10), RGB(0x40, 0x40, 0x40));
    delete pRect;
    // Deleting the rectangle frees the picture it owns.
    EXPECT_EQ(::GetObjectType(handle), 0u);
    memory.SelectObject(pOld);
}

TEST(WorkSheetDrawing, DesignPictureFramesLeaveTheContextInverting)
{
    for (int nStyle : {CToolRect::FILL_DESIGN, CToolRect::FILL_NO_FRAME})
    {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap target;
        target.CreateBitmap(60, 60, 1, 32, nullptr);
        CBitmap* pOld = memory.SelectObject(&target);
        memory.FillSolidRect(0, 0, 60, 60, RGB(255, 255, 255));
        CToolRect rect;
        // The corners are given reversed; Draw stores them normalised.
        rect.SetRect(CRect(30, 30, 10, 10));
        rect.SetFillStyle(nStyle);
        rect.Draw(&memory, 1.0f);
        EXPECT_EQ(memory.GetROP2(), R2_NOT) << nStyle;
        EXPECT_EQ(rect.GetRect(), CRect(10, 10, 30, 30)) << "the object keeps the normalised rectangle";
        // (10, 20) lies on the left edge. The frame drawn there by inverting is inverted again, so
        // the pixel returns to white.
        EXPECT_EQ(memory.GetPixel(10, 20), RGB(255, 255, 255)) << "the frame is drawn and erased again";
        memory.SelectObject(pOld);
    }
}

TEST(WorkSheetJob, AWholeWorkSheetPrintedIntoMetafiles)
{
    MessageBoxRecorder recorder;
    WorkSheetFixture fixture;
    // The stitches span 800 x 525 logical units, which is 80.00 x 52.50 mm. Forty blocks make
    // three pages: 8, 28 and 4.
    fixture.AddBlocks(40, 800.0, 525.0);
    Print_Para& para = fixture.m_para;
    para.m_strTemplatePath = PAGORA_DEFAULT_TEMPLATE_PATH;
    para.m_strName = L"张三";
    para.m_strMachine = L"机器一";
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CPrintInfo info;
    MyPreparePrinting(&screen, &info, &para);
    ::ReleaseDC(nullptr, screen.Detach());
    ASSERT_EQ(para.m_nPages, 3);
    EXPECT_EQ(info.GetMaxPage(), 3u);

    std::vector<EMF_RECORDS> pages;
    {
        MetafilePage first;
        MyBeginPrinting(first.DC(), &info, &para);
        EXPECT_GT(para.m_fScale, 0.0f);
        // Only the first page calls MyBeginPrinting. The test sets m_nCurPage before each MyPrint.
        para.m_nCurPage = 1;
        MyPrint(first.DC(), &info, &para);
        pages.push_back(first.Finish(L"worksheet-page1.png"));
    }
    for (int nPage = 2; nPage <= 3; ++nPage)
    {
        MetafilePage page;
        para.m_nCurPage = nPage;
        MyPrint(page.DC(), &info, &para);
        pages.push_back(page.Finish(nPage == 2 ? L"worksheet-page2.png" : L"worksheet-page3.png"));
    }
    MyEndPrinting(&para);
    EXPECT_TRUE(MessageBoxRecorder::Texts().empty());

    const EMF_RECORDS& page1 = pages[0];
    // Page one shows the name, the machine, the size, CSUM 40, HSUM 39 and only the first eight
    // codes.
    for (const wchar_t* pszText : {L"张三", L"机器一", L"高52.50mm*宽80.00mm", L"40", L"39", L"代号:1", L"代号:8"})
        EXPECT_TRUE(Has(page1, pszText)) << CStringA(pszText).GetString();
    EXPECT_FALSE(Has(page1, L"代号:9"));
    // Page two's 28 and page three's 4 transfers are just the block pictures, matching their
    // cells.
    EXPECT_EQ(page1.nStretchBlts, 9) << "eight block pictures and the design picture";
    EXPECT_TRUE(Has(pages[1], L"代号:9"));
    EXPECT_TRUE(Has(pages[1], L"代号:36"));
    EXPECT_FALSE(Has(pages[1], L"代号:37"));
    EXPECT_EQ(pages[1].nStretchBlts, 28);
    EXPECT_TRUE(Has(pages[2], L"代号:40"));
    EXPECT_EQ(pages[2].nStretchBlts, 4);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Has(pages[i], std::to_wstring(i + 1))) << "page number " << i + 1;
        EXPECT_FALSE(pages[i].charSets.empty());
        // Every font created on every page uses the same character set value.
        for (int nCharSet : pages[i].charSets)
            EXPECT_EQ(nCharSet, 134);
    }
    EXPECT_FALSE(Has(pages[1], L"张三")) << "kind 1 prints on the first page only";
}
