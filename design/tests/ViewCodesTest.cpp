// Function codes at the selection's start and end, through the property bar's buttons, their real pop-up menus
// and the colour-code picker: what the engine writes into the stitches and which picture each button gets.
#include "AppMessages.h"
#include "CSelCOLOR.h"
#include "EngineMessages.h"
#include "FunctionCode.h"
#include "Needlora.h"
#include "StitchFlags.h"
#include "ViewColoursFixture.h"
#include "ViewIds.h"
#include "resource.h"

#include <functional>

namespace
{
// The code pop-up lists the codes in order.
const int MENU_TWO_STOPS = FunctionCode::TWO_STOPS;        // 两个停针
const int MENU_COLOR_CHANGE = FunctionCode::COLOR_CHANGE;  // 换色

class ViewCodesTest : public ViewColoursFixture
{
protected:
    void SetUp() override
    {
        ViewColoursFixture::SetUp();
        AfxSetModalHook(&m_hook);
        DrawRunLine(m_pView, CPoint(200, 200));
        ASSERT_TRUE(HasSelection(m_pView));
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "the picker was left open";
        ViewColoursFixture::TearDown();
    }

    // The picker, when it opens: the cell at the point clicked, then OK or Cancel.
    void AnswerPicker(CPoint cell, UINT nEnd, CString* pLabel)
    {
        m_hook.m_onIdle = [=](const AFX_MODAL_INFO& info) {
            ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CSelCOLOR)));
            ::SendMessageW(info.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
            ::UpdateWindow(info.hWnd);
            wchar_t szLabel[16] = L"";
            ::GetDlgItemTextW(info.hWnd, IDC_SELCOLOR_NUMBER, szLabel, 16);
            *pLabel = szLabel;
            ::SendMessageW(info.hWnd, WM_COMMAND, nEnd, 0);
        };
    }
    std::vector<STITCH_PT> Stitches()
    {
        std::vector<STITCH_PT> stitches;
        const CList<STITCH_PT>* pList = Context(m_pView).pStitchList;
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
            stitches.push_back(pList->GetNext(pos));
        return stitches;
    }

    CScriptHook m_hook;
};
}  // namespace

TEST_F(ViewCodesTest, CodesFromThePropertyBarButtons)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_TRUE(CodeButtonEnabled(IDC_PROPBAR_STARTCODE));
    ASSERT_TRUE(CodeButtonEnabled(IDC_PROPBAR_ENDCODE));

    // Start button, 剪线: a trim on the first stitch, the trim's start picture.
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        ASSERT_TRUE(ChooseCode(IDC_PROPBAR_STARTCODE, MENU_TRIM_ITEM));
        EXPECT_TRUE(
            frame.Matches({{WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 0, FunctionCode::TRIM}}));
    }
    EXPECT_EQ(dc.nStartCode, FunctionCode::TRIM);
    EXPECT_EQ(get_pos_small(Stitches().front()), StitchFlags::SMALL_TRIM);
    {
        CMessageRecorder pictures(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        EXPECT_TRUE(pictures.Matches({})) << "remembered as shown: a selection change sends no picture";
    }

    // End button, 换色 with the fifth cell: a colour change to colour 4 on the last stitch.
    CString strLabel;
    AnswerPicker(CPoint(260, 30), IDOK, &strLabel);
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        ASSERT_TRUE(ChooseCode(IDC_PROPBAR_ENDCODE, MENU_COLOR_CHANGE));
        EXPECT_TRUE(frame.Matches(
            {{WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 1, FunctionCode::COLOR_CHANGE}}));
    }
    EXPECT_EQ(strLabel, CString(L"#5"));
    EXPECT_EQ(dc.nCodeColor, 4);
    EXPECT_EQ(dc.nEndCode, FunctionCode::COLOR_CHANGE);
    EXPECT_EQ(get_pos_big(Stitches().back()), StitchFlags::BIG_COLOR_CHANGE);
    EXPECT_EQ(get_pos_color(Stitches().back()), 4);

    // 换色 cancelled: nothing reaches the engine or the picture.
    const int nStitches = dc.nStitchCount;
    AnswerPicker(CPoint(20 + 60 * 2, 25 + 40 * 3), IDCANCEL, &strLabel);
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        ASSERT_TRUE(ChooseCode(IDC_PROPBAR_STARTCODE, MENU_COLOR_CHANGE));
        EXPECT_TRUE(frame.Matches({}));
    }
    EXPECT_EQ(dc.nCodeColor, 4);
    EXPECT_EQ(dc.nStartCode, FunctionCode::TRIM);
    m_hook.m_onIdle = nullptr;

    // End button, 两个停针: a stop on the last stitch and one more stitch there, stopping again.
    ASSERT_TRUE(ChooseCode(IDC_PROPBAR_ENDCODE, MENU_TWO_STOPS));
    EXPECT_EQ(dc.nEndCode, FunctionCode::TWO_STOPS);
    ASSERT_EQ(dc.nStitchCount, nStitches + 1);
    const std::vector<STITCH_PT> stitches = Stitches();
    const STITCH_PT& last = stitches[stitches.size() - 2];
    const STITCH_PT& added = stitches.back();
    EXPECT_EQ(get_pos_big(last), StitchFlags::BIG_STOP);
    EXPECT_EQ(get_pos_big(added), StitchFlags::BIG_STOP);
    EXPECT_DOUBLE_EQ(added.x, last.x);
    EXPECT_DOUBLE_EQ(added.y, last.y);

    // Menu 156 puts its code at the start and leaves the pictures alone.
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        Command(ID_POPFUNC_JUMP);
        EXPECT_TRUE(frame.Matches({}));
    }
    EXPECT_EQ(dc.nStartCode, FunctionCode::JUMP);
    EXPECT_EQ(get_pos_run(Stitches().front()), StitchFlags::RUN_JUMP);

    // Nothing selected: both buttons greyed.
    Command(ID_TOOL_SELECT);
    Click(m_pView, CPoint(700, 550));
    ASSERT_FALSE(HasSelection(m_pView));
    EXPECT_FALSE(CodeButtonEnabled(IDC_PROPBAR_STARTCODE));
    EXPECT_FALSE(CodeButtonEnabled(IDC_PROPBAR_ENDCODE));
}
