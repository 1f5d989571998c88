// A new user's session through the program's own bars and menus: tools chosen by pressing their buttons,
// objects drawn with the mouse, Space and Enter between tools, stepping with the stepping bar and its right-click,
// two display switches, a DXF's outlines and a backdrop picture imported through the open dialog, and the work
// sheet printed with Ctrl+P; pictures of the window to look at.
#include "ViewToolsFixture.h"

#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "ImportAnswer.h"
#include "ImportFixtures.h"
#include "PrintAnswer.h"
#include "PrintLook.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
const int SWITCH_STITCHES = 3;
const int SWITCH_GRID = 5;

class ViewDrawingRoadTest : public ViewToolsFixture
{
public:
    static void SetUpTestSuite()
    {
        ViewToolsFixture::SetUpTestSuite();
        CPrintAnswer::InstallWorkSheetFiles(ProgramFolder());
    }

protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        m_files.Dxf(_T("r.DXF"), CImportFixtures::RectangleAndCircle());
        // Tall enough that the DXF's outlines cross it.
        m_files.Picture(_T("backdrop.jpg"), L"image/jpeg", 400, 300, 96.0f);
        m_print.AnswerThrough(m_hook);
        AfxSetModalHook(&m_hook);
        TestApp().m_messages.clear();
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ViewToolsFixture::TearDown();
    }

    // Presses a tool's button and checks that the bar shows it pressed afterwards.
    void ChooseTool(UINT nBarID, UINT nCommand, int nInsertType)
    {
        SCOPED_TRACE(testing::Message() << "button " << nCommand);
        IdleUpdate();
        EXPECT_TRUE(ButtonEnabled(nBarID, nCommand));
        ASSERT_TRUE(ClickButton(nBarID, nCommand));
        IdleUpdate();
        EXPECT_EQ(Context(m_pView).nInsertType, nInsertType);
        EXPECT_TRUE(ButtonChecked(nBarID, nCommand));
    }

    void Draw(std::initializer_list<CPoint> points)
    {
        for (const CPoint& point : points)
            Click(m_pView, point);
    }

    void Enter()
    {
        Key(m_pView, VK_RETURN);
        Pump();
    }

    int StitchPane() { return std::stoi(std::wstring(Pane(ID_INDICATOR_STITCHES))); }

    int Objects()
    {
        MYCDC& dc = Context(m_pView);
        return GetObjInfoToList_Draw(&dc) ? static_cast<int>(dc.pObjList->GetCount()) : 0;
    }

    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&Context(m_pView)); }

    CPoint ClientPointOf(double x, double y)
    {
        const MYCDC& dc = Context(m_pView);
        return CPoint(static_cast<int>(std::lround((x - dc.ptOrigin.x) * dc.dZoom)),
                      static_cast<int>(std::lround((y - dc.ptOrigin.y) * dc.dZoom)));
    }

    // GDI+ runs while the files live: declared first, they outlive the design holding the picture.
    CImportFixtures m_files{_T("road")};
    CScriptHook m_hook;
    CImportAnswer m_import{m_hook};
    CPrintAnswer m_print;
};
}  // namespace

TEST_F(ViewDrawingRoadTest, DrawWithTheBarsStepSwitchImportAndPrint)
{
    MYCDC& dc = Context(m_pView);
    IdleUpdate();
    for (UINT nID = ID_TOOL_MANUAL_STITCH; nID <= ID_TOOL_TEXT; ++nID)
    {
        if (nID == ID_TOOL_RING)
            continue;  // no button
        EXPECT_TRUE(ButtonEnabled(IDR_BAR_INPUT, nID)) << nID;
        EXPECT_FALSE(ButtonChecked(IDR_BAR_INPUT, nID)) << nID;
    }
    for (UINT nID = ID_TOOL_RECTANGLE; nID <= ID_TOOL_MEASURE; ++nID)
        EXPECT_TRUE(ButtonEnabled(IDR_BAR_SHAPETOOLS, nID)) << nID;
    EXPECT_TRUE(ButtonChecked(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT));
    EXPECT_EQ(StitchPane(), 0);

    // A run line.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_AUTO_STITCH, 8);
    EXPECT_FALSE(ButtonChecked(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT));
    Draw({CPoint(80, 60), CPoint(420, 50), CPoint(460, 140)});
    Enter();
    const int nRunLine = StitchPane();
    EXPECT_GT(nRunLine, 0);
    EXPECT_EQ(nRunLine, dc.nStitchCount);

    // A satin column by its rungs.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES, 10);
    Draw({CPoint(520, 60), CPoint(580, 60), CPoint(540, 200), CPoint(600, 190), CPoint(520, 330), CPoint(580, 340)});
    Enter();
    const int nSatin = StitchPane();
    EXPECT_GT(nSatin, nRunLine);

    // Space and Enter: the run line and the last outline tool, the manual stitches and the last outline tool.
    const struct
    {
        UINT nKey;
        int nInsertType;
        UINT nBarID;
        UINT nButton;
    } keys[] = {{VK_SPACE, 8, IDR_BAR_INPUT, ID_TOOL_AUTO_STITCH},
                {VK_SPACE, 10, IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES},
                {VK_RETURN, 7, IDR_BAR_INPUT, ID_TOOL_MANUAL_STITCH},
                {VK_RETURN, 10, IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES}};
    for (const auto& key : keys)
    {
        Key(m_pView, key.nKey);
        IdleUpdate();
        EXPECT_EQ(dc.nInsertType, key.nInsertType) << key.nKey;
        EXPECT_TRUE(ButtonChecked(key.nBarID, key.nButton)) << key.nKey;
    }

    // A compound fill with a curve point on its right side: Enter ends the outline, Enter again the fill.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_COMPOUND_FILL, 13);
    Draw({CPoint(100, 220), CPoint(380, 210)});
    RightClick(m_pView, CPoint(450, 300));
    Draw({CPoint(380, 400), CPoint(100, 390)});
    Enter();
    Enter();
    const int nFill = StitchPane();
    EXPECT_GT(nFill, nSatin);

    // A star: its centre, then a point.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_STAR, 14);
    Draw({CPoint(740, 140), CPoint(740, 60)});
    Enter();
    const int nStar = StitchPane();
    EXPECT_GT(nStar, nFill);

    // A rectangle: an outline without stitches.
    const int nObjects = Objects();
    ChooseTool(IDR_BAR_SHAPETOOLS, ID_TOOL_RECTANGLE, 3);
    Draw({CPoint(660, 260), CPoint(860, 400)});
    Enter();
    EXPECT_EQ(Objects(), nObjects + 1);
    EXPECT_EQ(StitchPane(), nStar);
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoad");

    // Stepping with the bar: forwards with the left button, backwards with the right.
    ChooseTool(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT, -1);
    IdleUpdate();
    m_pView->SendMessage(WM_COMMAND, ID_STEP_START, 0);
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100));
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100));
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_10));
    EXPECT_EQ(dc.nCurStitch, 210);
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100, true));
    EXPECT_EQ(dc.nCurStitch, 110);
    EXPECT_NE(std::wstring(Pane(ID_INDICATOR_PROMPT)).find(L" 111 "), std::wstring::npos) << std::wstring(Pane(ID_INDICATOR_PROMPT));
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoadStepping");
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_COLOR));
    EXPECT_EQ(dc.nCurStitch, dc.nStitchCount - 1) << "one colour: on to the last stitch";

    // The stitch lines and the grid off on the display bar, and back.
    for (int nValue : {0, 1})
    {
        for (UINT nButton : {ID_DISPLAY_STITCHES, ID_DISPLAY_GRID})
        {
            ASSERT_TRUE(ClickButton(IDR_BAR_DISPLAY, nButton));
            IdleUpdate();
            EXPECT_EQ(ButtonChecked(IDR_BAR_DISPLAY, nButton), nValue == 1) << nButton;
        }
        EXPECT_EQ(g_DisplaySwitches[SWITCH_STITCHES], nValue);
        EXPECT_EQ(g_DisplaySwitches[SWITCH_GRID], nValue);
        EXPECT_EQ(dc.DisplaySwitch(SWITCH_STITCHES), nValue);
        if (nValue == 0)
        {
            SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoadOutlines");
        }
    }

    // 图像 > 插入图形 with r.DXF typed into the open dialog: its two outlines come selected, alone.
    const size_t nDrawn = Engine().Objects().size();
    m_import.ImportTyped(*m_pFrame, ID_INSERT_GRAPHIC, m_files.PathOf(_T("r.DXF")));
    EXPECT_EQ(m_import.m_nDialogs, 1);
    ASSERT_EQ(Engine().Objects().size(), nDrawn + 2);
    for (size_t i = 0; i < Engine().Objects().size(); ++i)
        EXPECT_EQ(Engine().Objects()[i]->bSelected, i >= nDrawn) << "object " << i;
    const CDesignObject& rectangle = *Engine().Objects()[nDrawn];

    // 插入图像: the picture comes centred as the backdrop, under the outlines.
    m_import.ImportTyped(*m_pFrame, ID_INSERT_IMAGE, m_files.PathOf(_T("backdrop.jpg")));
    EXPECT_EQ(m_import.m_nDialogs, 1);
    ASSERT_EQ(Engine().Images().size(), 1u);
    const CImageObject& picture = Engine().Images().front();
    const su_dPOINT centre = VisibleCentre(m_pView);
    EXPECT_NEAR((picture.dLeft + picture.dRight) / 2, centre.x, 0.01);
    EXPECT_NEAR((picture.dTop + picture.dBottom) / 2, centre.y, 0.01);
    EXPECT_EQ(Engine().Objects().size(), nDrawn + 2) << "a picture is no design object";
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    rectangle.Widen(dLeft, dTop, dRight, dBottom, bAny);
    ASSERT_GT(dTop, picture.dTop);
    ASSERT_LT(dTop, picture.dBottom);
    // Down a column across the rectangle's top edge where it crosses the picture: red above and below, the
    // outline on the edge.
    const double dColumn = (std::max(dLeft, picture.dLeft) + std::min(dRight, picture.dRight)) / 2;
    const CPoint edge = ClientPointOf(dColumn, dTop);
    EXPECT_TRUE(CImportFixtures::IsPictureRed(PixelAt(m_pView, edge + CPoint(0, -8))));
    EXPECT_TRUE(CImportFixtures::IsPictureRed(PixelAt(m_pView, edge + CPoint(0, 8))));
    bool bOutlineOnTop = false;
    for (int dy = -1; dy <= 1; ++dy)
        bOutlineOnTop |= !CImportFixtures::IsPictureRed(PixelAt(m_pView, edge + CPoint(0, dy)));
    EXPECT_TRUE(bOutlineOnTop) << "the outline is drawn over the picture";
    EXPECT_TRUE(TestApp().m_messages.empty());

    // Ctrl+P, printed to a file on the test printer: one colour block, one page; the bars and rulers come back.
    const PrintLook before = PrintLook::Of(*m_pFrame, *m_pView);
    ASSERT_TRUE(before.bStandardBar && before.bStatusBar && before.bPropertyBar && before.bColorBar);
    ASSERT_TRUE(before.bRulers);
    CScratchFolder printed(_T("road print"));
    m_print.m_strOutput = printed.PathOf(_T("road.ps")).GetString();
    CPrintAnswer::PressCtrlP(*m_pView);
    EXPECT_EQ(m_print.m_nDialogs, 1);
    EXPECT_EQ(m_print.m_nMaxPage, 1);
    const std::string ps = m_print.Output();
    EXPECT_EQ(ps.substr(0, 4), "%!PS");
    EXPECT_EQ(CPrintAnswer::PageEntries(ps), 1u);
    const PrintLook after = PrintLook::Of(*m_pFrame, *m_pView);
    EXPECT_TRUE(after.bStandardBar && after.bStatusBar && after.bPropertyBar && after.bColorBar);
    EXPECT_TRUE(after.bRulers);
    EXPECT_EQ(after.bChildMaximised, before.bChildMaximised);
    EXPECT_EQ(after.bPrinting, 0);
    EXPECT_TRUE(TestApp().m_messages.empty());
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoadImported");
}
