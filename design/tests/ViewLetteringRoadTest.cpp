// A new user's road with the text tool: typed text becomes sewn letters, key A opens 对象属性 on 通用 and its 特殊
// shows the lettering, a taller height and an arc from 布局 lay the letters out again, and a save and reopen keeps
// letters and stitches.
// 字体转换 without corners and breaks sews the letters' columns again, painted anew.
// Then an embroidery font from a rectangle: its family, the rectangle as its "A", placed from 字体库, and a text
// in that family, saved and opened again.
#include "CFigoraEngine.h"
#include "CFontBaseLine.h"
#include "CFontConvert.h"
#include "CFontLibDlg.h"
#include "CRecordingApp.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "LetteringIds.h"
#include "LiboraTest.h"
#include "MotifsIds.h"
#include "Needlora.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
class ViewLetteringRoadTest : public ViewSheetsFixture
{
protected:
    static const CDesignObject& Object(CTessaloomView* pView, size_t nIndex)
    {
        return *CFigoraEngine::Of(&Context(pView))->Objects().at(nIndex);
    }

    static void KeyA(CTessaloomView* pView)
    {
        pView->SetFocus();
        ::PostMessageW(pView->m_hWnd, WM_KEYDOWN, 'A', 0x001E0001);
        ::PostMessageW(pView->m_hWnd, WM_KEYUP, 'A', 0xC01E0001);
        Pump();
    }

    static void Type(CEdit& field, const wchar_t* pszText)
    {
        field.SetFocus();
        field.SetSel(0, -1);
        for (const wchar_t* p = pszText; *p != L'\0'; ++p)
            field.SendMessage(WM_CHAR, *p, 1);
    }

    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> messages(TestApp().m_messages.begin(), TestApp().m_messages.end());
        TestApp().m_messages.clear();
        return messages;
    }

    // A new design in the frame at 1024 x 768 with a text typed by the text tool; null when no view came up.
    CTessaloomView* NewDesignWithText(const wchar_t* pszText)
    {
        m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
        Pump();
        CTessaloomView* pView = NewView();
        if (pView != nullptr)
            TypeText(pView, CPoint(150, 380), pszText);
        return pView;
    }

    // Key A; on 特殊 sheet drives the page, the button nButton of the lettering page opens a dialog that dialog drives
    // and closes, and the sheet is closed with OK by the pointer. False unless both came up.
    bool RunLetteringDialog(CTessaloomView* pView, UINT nButton, const std::function<void(CObjParaSheet&)>& sheet,
                            const std::function<void(CWnd&)>& dialog)
    {
        int nStage = 0;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            Pump();
            if (info.nKind == afxModalDialog && nStage == 1)
            {
                nStage = 2;
                dialog(*CWnd::FromHandlePermanent(info.hWnd));
                return;
            }
            if (info.nKind != afxModalSheet || nStage != 0 || !info.pObject->IsKindOf(RUNTIME_CLASS(CObjParaSheet)))
                return;
            CObjParaSheet& open = *static_cast<CObjParaSheet*>(info.pObject);
            nStage = 1;
            EXPECT_EQ(open.GetActivePage(), &open.m_pageGeneral) << "key A opens 对象属性 on 通用";
            open.SetActivePage(&open.m_pageSpecial);
            Pump();
            sheet(open);
            PressButton(open.m_pageSpecial.m_pageFont.GetDlgItem(nButton)->m_hWnd);
            ClickWithPointer(SheetButton(open, IDOK));
        };
        KeyA(pView);
        m_hook.m_onIdle = nullptr;
        return nStage == 2;
    }

    static size_t TextObject(CTessaloomView* pView)
    {
        const auto& objects = CFigoraEngine::Of(&Context(pView))->Objects();
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->Type() == CDesignObject::TYPE_TEXT)
                return i;
        return objects.size();
    }

    // The letters' centres, in sewing order.
    static std::vector<DPoint> Centres(const CDesignObject& text)
    {
        std::vector<DPoint> centres;
        size_t nFirst = 0;
        for (int nCount : text.letters.counts)
        {
            double x = 0, y = 0;
            int n = 0;
            for (size_t c = nFirst; c < nFirst + nCount; ++c)
                for (const su_dPOINT& p : text.contours[c])
                {
                    x += p.x;
                    y += p.y;
                    ++n;
                }
            if (n > 0)
                centres.push_back(DPoint{x / n, y / n});
            nFirst += nCount;
        }
        return centres;
    }
};
}  // namespace

TEST_F(ViewLetteringRoadTest, TypedTextBecomesSewnLettersOnAnArc)
{
    // 1. The text tool, a click and the text typed.
    CTessaloomView* pView = NewDesignWithText(L"Sorvane 中文");
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    const CDesignObject& text = Object(pView, 0);
    ASSERT_EQ(CDesignObject::TYPE_TEXT, text.Type());
    ASSERT_EQ(10u, text.letters.counts.size());
    EXPECT_EQ(std::vector<BYTE>(10, 0), text.letters.missing) << "宋体 has every letter";
    EXPECT_GT(dc.nStitchCount, 200);
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadText");
    pView->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_FIT, 0);
    Pump();
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadTextNear");
    pView->SendMessage(WM_COMMAND, ID_DISPLAY_TRUE_VIEW_1, 0);
    Pump();
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadTextTrueView");
    pView->SendMessage(WM_COMMAND, ID_DISPLAY_TRUE_VIEW_1, 0);
    pView->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_1TO1, 0);
    Pump();

    // 2. Key A: 特殊 shows the text in 宋体; height 20, >> an arc of radii 40, OK with the pointer.
    CString strText, strFont;
    const bool bShown = RunLetteringDialog(
        pView, IDC_FONT_LAYOUT,
        [&](CObjParaSheet& sheet) {
            EXPECT_EQ((std::vector<std::wstring>{L"通用", L"连接线", L"针法", L"特殊"}), SheetTabTitles(sheet));
            CFontDlg& page = sheet.m_pageSpecial.m_pageFont;
            page.m_editText.GetWindowText(strText);
            page.m_listFont.GetLBText(page.m_listFont.GetCurSel(), strFont);
            Type(page.m_fields.Edit(IDC_FONT_HEIGHT), L"20");
            SaveScreenshot(sheet.m_hWnd, L"LetteringRoadSheet");
        },
        [](CWnd& dialog) {
            CFontBaseLine& layout = static_cast<CFontBaseLine&>(dialog);
            Choose(layout.m_listType, 2);
            for (UINT nID : {IDC_BASELINE_RADIUS_X, IDC_BASELINE_RADIUS_Y})
            {
                layout.m_fields.Edit(nID).SetFocus();
                layout.m_fields.Edit(nID).SetWindowText(L"40.00");
            }
            layout.m_fields.Edit(IDC_BASELINE_ALIGN).SetFocus();
            PressButton(layout.GetDlgItem(IDOK)->m_hWnd);
        });
    ASSERT_TRUE(bShown);
    EXPECT_EQ(CString(L"Sorvane 中文"), strText);
    EXPECT_EQ(CString(L"宋体"), strFont);
    const CDesignObject& arc = Object(pView, 0);
    EXPECT_EQ(20.0, arc.state.fontInfo.dHeight);
    EXPECT_EQ(2, arc.state.fontInfo.byBaseLine);
    EXPECT_EQ(40.0, arc.state.fontInfo.dRadiusX2);
    const std::vector<DPoint> centres = Centres(arc);
    ASSERT_GE(centres.size(), 3u);
    const DPoint middle = centres[centres.size() / 2];
    EXPECT_LT(middle.y, centres.front().y - 50.0) << "the middle letters ride over the top of the arc";
    EXPECT_LT(middle.y, centres.back().y - 50.0);
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadArc");

    // 3. Saved, closed and opened again: the same lettering, letters and stitches.
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"letters.tsf").GetString();
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    const int nSaved = dc.nStitchCount;
    const std::vector<int> counts = arc.letters.counts;
    pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(nSaved, Context(pReopened).nStitchCount);
    const CDesignObject& reopened = Object(pReopened, 0);
    EXPECT_EQ(counts, reopened.letters.counts);
    EXPECT_EQ(40.0, reopened.state.fontInfo.dRadiusX2);
}

TEST_F(ViewLetteringRoadTest, ConversionValuesSewTheLettersAgain)
{
    CTessaloomView* pView = NewDesignWithText(L"AB中");
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    pView->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_FIT, 0);
    Pump();
    CRect client;
    pView->GetClientRect(&client);
    pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<COLORREF> before = Shown(*pView, client);
    const int nBefore = dc.nStitchCount;
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadConvertBefore");

    // Key A, 特殊, 字体转换: corner angle 0 and no breaks, OK; OK on the sheet.
    const bool bShown = RunLetteringDialog(pView, IDC_FONT_CONVERT, [](CObjParaSheet&) {}, [](CWnd& dialog) {
        CFontConvert& convert = static_cast<CFontConvert&>(dialog);
        EXPECT_EQ(BST_CHECKED, convert.IsDlgButtonChecked(IDC_CONVERT_BREAK_ON));
        PressButton(convert.GetDlgItem(IDC_CONVERT_BREAK_ON)->m_hWnd);
        convert.m_fields.Edit(IDC_CONVERT_CORNER_ANGLE).SetFocus();
        convert.m_fields.Edit(IDC_CONVERT_CORNER_ANGLE).SetWindowText(L"0");
        SaveScreenshot(convert.m_hWnd, L"LetteringRoadConvertDialog");
        PressButton(convert.GetDlgItem(IDOK)->m_hWnd);
    });
    ASSERT_TRUE(bShown);
    const CDesignObject& text = Object(pView, 0);
    EXPECT_EQ(0.0, text.state.fontInfo.dCornerAngle);
    EXPECT_EQ(0, text.state.fontInfo.bBreakOn);
    EXPECT_NE(nBefore, dc.nStitchCount) << "the columns are sewn again";
    pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<COLORREF> after = Shown(*pView, client);
    size_t nChanged = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        nChanged += before[i] != after[i] ? 1 : 0;
    EXPECT_GT(nChanged, 500u) << "the stitches are painted anew";
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadConvertAfter");

    // The same letters in Tahoma (which has no 中: a crossed box).
    ASSERT_TRUE(RunObjectSheet([&] { KeyA(pView); }, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageSpecial);
        Pump();
        CFontDlg& page = sheet.m_pageSpecial.m_pageFont;
        Choose(page.m_listFont, page.m_listFont.FindStringExact(-1, L"Tahoma"));
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(CString(L"Tahoma"), Object(pView, 0).state.fontInfo.strFontName);
    EXPECT_EQ((std::vector<BYTE>{0, 0, 1}), Object(pView, 0).letters.missing);
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadConvertTahoma");
}

TEST_F(ViewLetteringRoadTest, AnEmbroideryFontFromARectangleLettersAText)
{
    CScratchFolder store;
    LiboraTest_SetProgramFolder(store.Path());
    TestApp().m_messages.clear();
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    CFigoraEngine& engine = *CFigoraEngine::Of(&dc);

    // 1. 新建字体族 "Demo", and again: the prompt refuses the name it has already and stays open.
    for (const wchar_t* pszSaid : {L"创建库文件成功", L"名称：已有这个名称，请换一个名称。"})
    {
        EXPECT_EQ(1u, RunDialogs(pView, ID_FONT_FAMILY_NEW, {[](CDialog& dialog) {
                                     dialog.SetDlgItemText(IDC_NEW_NAME, L"Demo");
                                     PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
                                     if (dialog.ContinueModal())
                                         PressButton(dialog.GetDlgItem(IDCANCEL)->m_hWnd);
                                 }}));
        EXPECT_EQ(std::vector<std::wstring>{pszSaid}, Messages());
    }

    // 2. A rectangle, 添加字 "A"; with nothing selected the same says it got no data.
    pView->SendMessage(WM_COMMAND, ID_TOOL_RECTANGLE, 0);
    Click(pView, CPoint(150, 150));
    Click(pView, CPoint(250, 300));
    Key(pView, VK_RETURN);
    EndTool(pView);
    ASSERT_EQ(1u, engine.Objects().size());
    auto addA = [](CDialog& dialog) {
        CComboBox* pFamily = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_ITEM_FAMILY));
        EXPECT_EQ(0, pFamily->FindStringExact(-1, L"Demo"));
        CEdit* pChar = static_cast<CEdit*>(dialog.GetDlgItem(IDC_FONT_ITEM_CHAR));
        pChar->SetFocus();
        pChar->SendMessage(WM_CHAR, L'A', 1);
        SaveScreenshot(dialog.m_hWnd, L"LetteringRoadAddCharacter");
        PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
    };
    EXPECT_EQ(1u, RunDialogs(pView, ID_FONT_CHAR_ADD, {addA}));
    EXPECT_EQ(std::vector<std::wstring>{L"添加文件成功"}, Messages());
    CancelOtherObjSelected_Draw(&dc);
    pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    Pump();
    EXPECT_EQ(1u, RunDialogs(pView, ID_FONT_CHAR_ADD, {addA}));
    EXPECT_EQ(std::vector<std::wstring>{L"得到字体数据失败"}, Messages());

    // 3. 选择字 shows the character; 使用 places it, sewn.
    EXPECT_EQ(1u, RunDialogs(pView, ID_FONT_CHAR_SELECT, {[](CDialog& dialog) {
                                 EXPECT_EQ(1, static_cast<CFontLibDlg&>(dialog).m_wndChars.GetCount());
                                 SaveScreenshot(dialog.m_hWnd, L"LetteringRoadFontLibrary");
                                 PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
                             }}));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(2u, engine.Objects().size());
    EXPECT_EQ(CDesignObject::TYPE_FILL, engine.Objects()[1]->Type());
    EXPECT_FALSE(engine.Objects()[1]->stitches.empty());

    // 4. A text in the family: typed with the text tool, the family chosen on 特殊.
    TypeText(pView, CPoint(150, 500), L"AAA");
    const bool bShown = RunObjectSheet([&] { KeyA(pView); }, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageSpecial);
        Pump();
        CFontDlg& page = sheet.m_pageSpecial.m_pageFont;
        EXPECT_EQ(1, page.m_nLibraryFonts);
        Choose(page.m_listFont, page.m_listFont.FindStringExact(-1, L"Demo"));
        SaveScreenshot(sheet.m_hWnd, L"LetteringRoadFamilySheet");
        ClickWithPointer(SheetButton(sheet, IDOK));
    });
    ASSERT_TRUE(bShown);
    const size_t nText = TextObject(pView);
    ASSERT_LT(nText, engine.Objects().size());
    const CDesignObject& text = *engine.Objects()[nText];
    EXPECT_EQ(CString(L"Demo"), text.state.fontInfo.strFontName);
    EXPECT_EQ(0, text.state.fontInfo.bTrueType);
    EXPECT_EQ(std::vector<BYTE>(3, 0), text.letters.missing) << "the rectangle is every A";
    EXPECT_FALSE(text.stitches.empty());
    double dTop = HUGE_VAL, dBottom = -HUGE_VAL;
    for (const su_dPOINT& p : text.contours.at(0))
    {
        dTop = std::min(dTop, p.y);
        dBottom = std::max(dBottom, p.y);
    }
    EXPECT_NEAR(UserValueToLogic(text.state.fontInfo.dHeight), dBottom - dTop, 0.5) << "the letter height";
    pView->Invalidate();
    pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"LetteringRoadFamilyText");

    // 5. Saved, closed and opened again: the family, the letters and the stitches as they were.
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"family.tsf").GetString();
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    const int nSaved = dc.nStitchCount;
    const std::vector<int> counts = text.letters.counts;
    pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(nSaved, Context(pReopened).nStitchCount);
    const CDesignObject& reopened = Object(pReopened, TextObject(pReopened));
    EXPECT_EQ(counts, reopened.letters.counts);
    EXPECT_EQ(CString(L"Demo"), reopened.state.fontInfo.strFontName);
    EXPECT_EQ(0, reopened.state.fontInfo.bTrueType);
    LiboraTest_SetProgramFolder(ProgramFolder().c_str());
}
