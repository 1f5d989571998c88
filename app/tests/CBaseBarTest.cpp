#include "MainFrameFixture.h"
#include "StitchEditIds.h"
#include "resource.h"
#include "ToolbarTestsRes.h"
#include <map>

namespace
{
const UINT kLooseBarID = 9100;

std::vector<UINT> ButtonIds(CBaseBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

std::vector<UINT> Range(UINT nFirst, UINT nLast)
{
    std::vector<UINT> ids;
    for (UINT n = nFirst; n <= nLast; ++n)
        ids.push_back(n);
    return ids;
}

std::vector<UINT> Join(std::initializer_list<std::vector<UINT>> parts)
{
    std::vector<UINT> ids;
    for (const std::vector<UINT>& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

CSize ImageSize(CImageList& list)
{
    IMAGEINFO info{};
    if (!list.GetImageInfo(0, &info))
        return CSize(0, 0);
    return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
}

class BaseBarTest : public MainFrameFixture
{
protected:
    void CreateLooseBar(CBaseBar& bar)
    {
        ASSERT_TRUE(bar.CreateEx(m_pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), kLooseBarID));
    }
};
}  // namespace

TEST_F(BaseBarTest, SeparatorsDoNotCountAsPictures)
{
    Start();
    CBaseBar bar;
    CreateLooseBar(bar);
    ASSERT_TRUE(bar.LoadBarResource(IDR_TEST_SEPARATED));
    EXPECT_EQ(6, bar.GetCount());
    EXPECT_EQ(2, bar.GetSeparatorCount());
    EXPECT_EQ(4, bar.GetImageButtonCount());
    EXPECT_EQ(CSize(23, 23), bar.m_sizeButton);
    EXPECT_EQ(CSize(16, 16), bar.m_sizeImage);

    // The 64-pixel strip holds four pictures, not six.
    bar.SetBitmaps(IDR_TEST_SEPARATED, IDR_TEST_SEPARATED, IDR_TEST_SEPARATED, TOOLBAR_MASK_COLOR);
    for (CImageList* pList : {&bar.GetNormalImages(), &bar.GetHotImages(), &bar.GetDisabledImages()})
    {
        EXPECT_EQ(4, pList->GetImageCount());
        EXPECT_EQ(CSize(16, 16), ImageSize(*pList));
    }
    EXPECT_EQ(bar.GetNormalImages().m_hImageList,
              reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST)));
    EXPECT_EQ(bar.GetHotImages().m_hImageList,
              reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETHOTIMAGELIST)));
    EXPECT_EQ(bar.GetDisabledImages().m_hImageList,
              reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETDISABLEDIMAGELIST)));
}

TEST_F(BaseBarTest, LoadingFailsWithoutResourceBitmapOrWholeData)
{
    Start();
    for (UINT nID : {IDR_TEST_NO_BITMAP, IDR_TEST_TRUNCATED, IDR_TEST_MISSING})
    {
        CBaseBar bar;
        CreateLooseBar(bar);
        EXPECT_FALSE(bar.LoadBarResource(nID)) << nID;
    }
}

TEST_F(BaseBarTest, ProgramToolbarsHaveTheirButtonOrdersAndStrips)
{
    struct Expected
    {
        UINT nID;
        std::vector<UINT> ids;
        UINT nBitmaps[3];
    };
    const Expected bars[] = {
        {IDR_BAR_STANDARD,
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_CUT, ID_COPY, ID_PASTE, ID_DELETE, ID_UNDO, ID_REDO},
         {IDB_STANDARD_NORMAL, IDB_STANDARD_HOT, IDB_STANDARD_DISABLED}},
        {IDR_BAR_STITCHTYPE,
         Range(ID_STITCHTYPE_SATIN, ID_STITCHTYPE_TOWEL),
         {IDB_STITCHTYPE_NORMAL, IDB_STITCHTYPE_HOT, IDB_STITCHTYPE_DISABLED}},
        {IDR_BAR_EFFECT,
         Range(ID_EFFECT_AUTO_JUMP, ID_EFFECT_RHINESTONE),
         {IDB_EFFECT_NORMAL, IDB_EFFECT_HOT, IDB_EFFECT_DISABLED}},
        {IDR_BAR_ZOOM, Range(ID_VIEW_ZOOM_1TO1, ID_VIEW_ZOOM_OUT), {IDB_ZOOM_NORMAL, IDB_ZOOM_HOT, IDB_ZOOM_DISABLED}},
        {IDR_BAR_MULTICOPY, Range(32816, 32820), {IDB_MULTICOPY_NORMAL, IDB_MULTICOPY_HOT, IDB_MULTICOPY_DISABLED}},
        {IDR_BAR_ALIGN,
         {32821, 32822, 32824, 32823, 32825, 32826, 32827, 32828, 32829},
         {IDB_ALIGN_NORMAL, IDB_ALIGN_HOT, IDB_ALIGN_DISABLED}},
        {IDR_BAR_DISPLAY, Range(ID_DISPLAY_CODES, ID_DISPLAY_CROSS_HAIR), {IDB_DISPLAY_NORMAL, IDB_DISPLAY_HOT, IDB_DISPLAY_DISABLED}},
        {IDR_BAR_SLOWSHOW,
         Range(ID_SLOWSHOW_PROGRESS, ID_SLOWSHOW_SPEED),
         {IDB_SLOWSHOW_NORMAL, IDB_SLOWSHOW_HOT, IDB_SLOWSHOW_DISABLED}},
        {IDR_BAR_STITCHEDIT,
         Range(ID_TOOL_SELECT, ID_TOOL_CREATE_STITCH),
         {IDB_STITCHEDIT_NORMAL, IDB_STITCHEDIT_HOT, IDB_STITCHEDIT_DISABLED}},
        {IDR_BAR_SHAPING,
         {32861, 32863, 32862, 32864, 32866, 32865, 32867},
         {IDB_SHAPING_NORMAL, IDB_SHAPING_HOT, IDB_SHAPING_DISABLED}},
        {IDR_BAR_INPUT,
         Join({Range(ID_TOOL_MANUAL_STITCH, ID_TOOL_COMPOUND_FILL), Range(ID_TOOL_INLAY, ID_TOOL_TEXT)}),
         {IDB_INPUT_NORMAL, IDB_INPUT_HOT, IDB_INPUT_DISABLED}},
        {IDR_BAR_SHAPETOOLS,
         Range(ID_TOOL_RECTANGLE, ID_TOOL_MEASURE),
         {IDB_SHAPETOOLS_NORMAL, IDB_SHAPETOOLS_HOT, IDB_SHAPETOOLS_DISABLED}},
        {IDR_BAR_STEPPING,
         {ID_STEP_1, ID_STEP_10, ID_STEP_100, ID_STEP_COLOR, ID_STEP_OBJECT},
         {IDB_STEPPING_NORMAL, IDB_STEPPING_HOT, IDB_STEPPING_DISABLED}},
        {IDR_BAR_COLOR,
         Join({{0, 32921, 32922}, Range(32901, 32920), Range(32923, 32928)}),
         {IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED}},
    };
    Start();
    for (const Expected& expected : bars)
    {
        CBaseBar bar;
        CreateLooseBar(bar);
        ASSERT_TRUE(bar.LoadBarResource(expected.nID)) << expected.nID;
        EXPECT_EQ(expected.ids, ButtonIds(bar)) << expected.nID;
        for (UINT nCommand : expected.ids)
        {
            CString strPrompt;  // "prompt\ntip"
            EXPECT_TRUE(nCommand == 0 || (strPrompt.LoadString(nCommand) && strPrompt.Find(L'\n') > 0)) << nCommand;
        }
        bar.SetBitmaps(expected.nBitmaps[0], expected.nBitmaps[1], expected.nBitmaps[2], TOOLBAR_MASK_COLOR);
        for (CImageList* pList : {&bar.GetNormalImages(), &bar.GetHotImages(), &bar.GetDisabledImages()})
        {
            EXPECT_EQ(bar.GetImageButtonCount(), pList->GetImageCount()) << expected.nID;
            EXPECT_EQ(CSize(16, 16), ImageSize(*pList)) << expected.nID;
        }
    }
}

TEST_F(BaseBarTest, MaskColourShowsWhatLiesBehindThePictures)
{
    Start();
    CBaseBar& bar = *m_pMain->GetToolBar(IDR_BAR_STANDARD);
    CPictureDC dc(16, 16);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    ASSERT_TRUE(bar.GetNormalImages().Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_EQ(RGB(255, 0, 0), dc.GetPixel(0, 0));        // mask grey around the page of "new"
    EXPECT_EQ(RGB(255, 255, 240), dc.GetPixel(6, 8));    // the page itself
}

TEST_F(BaseBarTest, BarListShowsEveryToolbarWithTitleAndVisibility)
{
    Start();
    std::map<UINT, BOOL> before;
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
        before[nID] = Bar(nID).IsWindowVisible();
    MenuVisit visit;
    {
        CMenuDismisser menus(visit);
        EXPECT_EQ(0u, m_pMain->GetToolBar(IDR_BAR_STANDARD)->ShowBarListMenu(5, 5));
    }

    ASSERT_TRUE(visit.bSeen);
    EXPECT_EQ(Range(IDR_BAR_STANDARD, IDR_BAR_COLOR), visit.ids);
    for (size_t i = 0; i < visit.ids.size(); ++i)
    {
        CString strTitle;
        strTitle.LoadString(IDS_BAR_TITLE_STANDARD + (UINT)i);
        EXPECT_EQ(std::wstring(strTitle), visit.texts[i]);
        EXPECT_EQ(visit.ids[i] != IDR_BAR_SLOWSHOW, visit.checked[i]) << visit.ids[i];
    }
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
        EXPECT_EQ(before[nID], Bar(nID).IsWindowVisible()) << nID;  // dismissing changes nothing
}

TEST_F(BaseBarTest, ChoosingABarInTheListTogglesIt)
{
    Start();
    CControlBar& bar = Bar(IDR_BAR_MULTICOPY);
    for (BOOL bVisibleAfter : {FALSE, TRUE})
    {
        MenuVisit visit;
        visit.nChoose = IDR_BAR_MULTICOPY - IDR_BAR_STANDARD;
        CMenuDismisser menus(visit);
        EXPECT_EQ((UINT)IDR_BAR_MULTICOPY, m_pMain->GetToolBar(IDR_BAR_ZOOM)->ShowBarListMenu(5, 5));
        EXPECT_EQ(bVisibleAfter, bar.IsWindowVisible());
    }
}

TEST_F(BaseBarTest, ToolbarWithoutButtonsShowsNoList)
{
    Start();
    CBaseBar bar;
    CreateLooseBar(bar);
    MenuVisit visit;
    CMenuDismisser menus(visit);
    EXPECT_EQ(0u, bar.ShowBarListMenu(5, 5));
    ::Sleep(100);
    Pump();
    EXPECT_FALSE(visit.bSeen);
}
