// A new user's road to sequins and stones, with the real store: a drawn circle becomes the sequin and stone form,
// the machine sheet sizes two devices, the effect sheet gives a run line its sequins and a scheme a new spacing,
// sequin editing gives it a new sequence from the right-button menu, a tatami rectangle takes stones, and the
// design goes through Save As to machine files, which say what they cannot hold, and a .tsf.
#include "CEffectSheet.h"
#include "CFigoraEngine.h"
#include "CMachineSheet.h"
#include "CRecordingApp.h"
#include "CSequinSchemeDlg.h"
#include "EffectsIds.h"
#include "Figora.h"
#include "MotifsIds.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "StitchFlags.h"
#include "ViewStoreFixture.h"
#include "resource.h"

#include <dlgs.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ViewSequinRoadTest : public ViewStoreFixture
{
protected:
    // The stitches of the design that carry the small code, in sewing order.
    static std::vector<STITCH_PT> Coded(MYCDC& dc, int nSmall)
    {
        std::vector<STITCH_PT> coded;
        for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr;)
        {
            const STITCH_PT& stitch = dc.pStitchList->GetNext(pos);
            if (get_pos_small(stitch) == nSmall)
                coded.push_back(stitch);
        }
        return coded;
    }
    static std::vector<int> Arguments(const std::vector<STITCH_PT>& drops)
    {
        std::vector<int> arguments;
        for (const STITCH_PT& drop : drops)
            arguments.push_back(get_pos_color(drop));
        return arguments;
    }
    static std::vector<int> Masks(const CDesignObject& object)
    {
        std::vector<int> masks;
        for (POSITION pos = object.effect.sequin.lstScheme.GetHeadPosition(); pos != nullptr;)
            masks.push_back(object.effect.sequin.lstScheme.GetNext(pos)->nDevices);
        return masks;
    }
    static CDesignObject& ObjectAt(CTessaloomView* pView, size_t nIndex)
    {
        return *CFigoraEngine::Of(&Context(pView))->Objects().at(nIndex);
    }
    static void PressIn(CWnd& parent, int nID) { PressButton(::GetDlgItem(parent.m_hWnd, nID)); }
    // 文件 > 另存为: the file type chosen in the dialog's type list and the name typed without its extension, then
    // Enter; a message before writing is shown for real and answered with the button nAnswer. True when the file
    // was written.
    bool SaveAsMachineFile(const std::wstring& strPath, int nType, int nAnswer)
    {
        TestApp().m_messages.clear();
        TestApp().m_bShowBoxes = true;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (dynamic_cast<CFileDialog*>(info.pObject) != nullptr)
            {
                const HWND hTypes = ::GetDlgItem(info.hWnd, cmb1);
                ::SendMessageW(hTypes, CB_SETCURSEL, nType, 0);
                for (WORD wCode : {CBN_SELCHANGE, CBN_SELENDOK})  // as the list tells a choice
                    ::SendMessageW(info.hWnd, WM_COMMAND, MAKEWPARAM(cmb1, wCode), reinterpret_cast<LPARAM>(hTypes));
                ConfirmExplorerName(info.hWnd, strPath.substr(0, strPath.rfind(L'.')).c_str());
            }
            else if (info.nKind == afxModalMessageBox)
            {
                SaveScreenshot(info.hWnd, (L"SequinRoadLosses_" + strPath.substr(strPath.rfind(L'.') + 1)).c_str());
                PressButton(::GetDlgItem(info.hWnd, nAnswer));
            }
        };
        m_pView->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
        Pump();
        m_hook.m_onIdle = nullptr;
        TestApp().m_bShowBoxes = false;
        return ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Drives the scheme editor: scheme row nRow gets the spacing, then OK.
    static std::function<void(CWnd&)> SchemeSpacing(int nRow, const wchar_t* pszSpacing,
                                                    const wchar_t* pszScreenshot = nullptr)
    {
        return [=](CWnd& wnd) {
            auto& editor = static_cast<CSequinSchemeDlg&>(wnd);
            ClickListRow(editor, IDC_SCHEME_LIST, nRow);
            TypeAndLeave(editor, IDC_SCHEME_SPACING, pszSpacing);
            if (pszScreenshot != nullptr)
                SaveScreenshot(editor.m_hWnd, pszScreenshot);
            PressIn(editor, IDOK);
        };
    }
    // The drops' distances along a straight line, in logical units.
    static std::vector<double> Gaps(MYCDC& dc)
    {
        const std::vector<STITCH_PT> drops = Coded(dc, StitchFlags::SMALL_SEQUIN);
        std::vector<double> gaps;
        for (size_t k = 1; k < drops.size(); ++k)
            gaps.push_back(std::hypot(drops[k].x - drops[k - 1].x, drops[k].y - drops[k - 1].y));
        return gaps;
    }
    // The screen point at the middle of a bar's button.
    POINT ButtonOnScreen(UINT nBar, UINT nCommand)
    {
        CToolBar& bar = *m_pFrame->GetToolBar(nBar);
        CRect rect;
        bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect);
        CPoint point = rect.CenterPoint();
        bar.ClientToScreen(&point);
        return point;
    }
    void Draw(UINT nTool, std::initializer_list<CPoint> points, int nEnters)
    {
        m_pView->SendMessage(WM_COMMAND, nTool, 0);
        for (const CPoint& point : points)
            Click(m_pView, point);
        for (int i = 0; i < nEnters; ++i)
        {
            Key(m_pView, VK_RETURN);
            Pump();
        }
        EndTool(m_pView);
    }
};
}  // namespace

TEST_F(ViewSequinRoadTest, FromADrawnCircleToSequinsAndStonesInAMachineFile)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();

    // 1. A small circle saved as the sequin and the rhinestone form "round", after the round form of the new
    //    installation; a new design's devices hold them in that order.
    Draw(ID_TOOL_ELLIPSE, {CPoint(600, 80), CPoint(607, 87)}, 1);
    for (UINT nCommand : {ID_SEQUIN_SHAPE_NEW, ID_RHINESTONE_SHAPE_NEW})
        RunWindows(nCommand, {[](CWnd& dialog) {
                       dialog.GetDlgItem(IDC_NEW_NAME)->SetWindowText(L"round");
                       dialog.SendMessage(WM_COMMAND, IDOK, 0);
                   }});
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
    MYCDC& dc = Context(m_pView);
    for (const SEQUIN_DRAW& device : dc.SequinDevices)
        EXPECT_EQ(CString(&device == dc.SequinDevices ? L"圆形" : L"round"), device.strName);
    EXPECT_EQ(CString(L"圆形"), dc.RhinestoneDevices[0].strName);
    EXPECT_EQ(CString(L"round"), dc.RhinestoneDevices[1].strName);

    // 2. 针迹 > 机器属性: devices A and B 4.0 mm, OK with the pointer.
    RunWindows(ID_STITCH_MACHINE_PROPERTIES, {[&](CWnd& wnd) {
                   auto& sheet = static_cast<CMachineSheet&>(wnd);
                   sheet.SetActivePage(1);
                   Pump();
                   CWnd& page = sheet.m_pageSequins;
                   TypeAndLeave(sheet, *page.GetDlgItem(IDC_SEQUIN_SET_SIZE), L"4.0");
                   Choose(page, IDC_SEQUIN_SET_TYPE, 1);
                   TypeAndLeave(sheet, *page.GetDlgItem(IDC_SEQUIN_SET_SIZE), L"4.0");
                   SaveScreenshot(sheet.m_hWnd, L"SequinRoadMachineSheet");
                   ClickWithPointer(SheetButton(sheet, IDOK));
               }});
    EXPECT_DOUBLE_EQ(4.0, dc.SequinDevices[0].dSize);
    EXPECT_DOUBLE_EQ(4.0, dc.SequinDevices[1].dSize);

    // 3. A straight run line; 针迹效果 > 亮片: on (the list shows A, the scheme it is sewn with), AB's spacing 5 in
    //    the scheme editor, then AB added.
    Draw(ID_TOOL_AUTO_STITCH, {CPoint(80, 300), CPoint(560, 300)}, 1);
    ASSERT_TRUE(IsSelSomeObjs(&dc));
    RunWindows(ID_STITCH_EFFECTS, {[&](CWnd& wnd) {
                                       auto& sheet = static_cast<CEffectSheet&>(wnd);
                                       sheet.SetActivePage(&sheet.m_pageSequin);
                                       Pump();
                                       CEffectSequin& page = sheet.m_pageSequin;
                                       EXPECT_EQ(page.m_listRepeat.GetCount(), 0);
                                       Click(page.GetDlgItem(IDC_SEQUIN_ON)->m_hWnd);
                                       EXPECT_EQ(std::vector<std::wstring>{L"A"}, Entries(page.m_listRepeat));
                                       PressIn(page, IDC_SEQUIN_MODIFY);
                                       Choose(page, IDC_SEQUIN_SCHEMES, 2);
                                       PressIn(page, IDC_SEQUIN_ADD);
                                       SaveScreenshot(sheet.m_hWnd, L"SequinRoadEffectPage");
                                       ClickWithPointer(SheetButton(sheet, IDOK));
                                   },
                                   SchemeSpacing(2, L"5", L"SequinRoadSchemeEditor")});
    const size_t nLine = CFigoraEngine::Of(&dc)->Objects().size() - 1;
    EXPECT_EQ((std::vector<int>{1, 3}), Masks(ObjectAt(m_pView, nLine)));
    std::vector<STITCH_PT> drops = Coded(dc, StitchFlags::SMALL_SEQUIN);
    ASSERT_GE(drops.size(), 6u);
    for (size_t k = 1; k < drops.size(); ++k)
    {
        EXPECT_NEAR(k % 2 == 1 ? 30.0 : 50.0, drops[k].x - drops[k - 1].x, 1e-6) << "drop " << k;
        EXPECT_NEAR(drops[0].y, drops[k].y, 1e-6);
    }
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"SequinRoadDrops");

    // Reopened, the page shows the repeat list.
    std::vector<std::wstring> rows;
    RunWindows(ID_STITCH_EFFECTS, {[&](CWnd& wnd) {
                   auto& sheet = static_cast<CEffectSheet&>(wnd);
                   sheet.SetActivePage(&sheet.m_pageSequin);
                   Pump();
                   rows = Entries(sheet.m_pageSequin.m_listRepeat);
                   ClickWithPointer(SheetButton(sheet, IDCANCEL));
               }});
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"AB"}), rows);

    // 4. 编辑亮片, a click on the line, the right-button menu's 修改亮片...: C, A, C.
    m_pView->SendMessage(WM_COMMAND, ID_TOOL_EDIT_SEQUINS, 0);
    ASSERT_EQ(20, dc.nToolMode);
    Click(m_pView, CPoint(320, 300));
    ASSERT_TRUE(IsSelSequinObj(&dc));
    const auto cac = [&](CWnd& dialog) {
        for (int nEntry : {3, 0, 3})
        {
            Choose(dialog, IDC_SEQUIN_MODIFY_SCHEMES, nEntry);
            PressIn(dialog, IDC_SEQUIN_MODIFY_ADD);
        }
        SaveScreenshot(dialog.m_hWnd, L"SequinRoadModify");
        PressIn(dialog, IDOK);
    };
    MenuVisit visit;
    visit.nChoose = 0;
    {
        CMenuDismisser menus(visit);
        const auto rightClick = [&] {
            m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(320, 300));
            Pump();  // the chosen item's command
        };
        EXPECT_EQ(1u, RunModals(rightClick, {cac}));
    }
    ASSERT_TRUE(visit.bSeen);
    EXPECT_EQ(std::vector<std::wstring>{L"修改亮片..."}, visit.texts);
    EXPECT_EQ((std::vector<int>{4, 1, 4}), Masks(ObjectAt(m_pView, nLine)));
    drops = Coded(dc, StitchFlags::SMALL_SEQUIN);
    ASSERT_GE(drops.size(), 4u);
    const std::vector<int> arguments = Arguments(drops);
    EXPECT_EQ((std::vector<int>{4, 1, 4, 4}), std::vector<int>(arguments.begin(), arguments.begin() + 4));
    m_pView->SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);

    // 5. A tatami rectangle with 镶钻: stones on a grid inside it.
    Draw(ID_TOOL_COMPOUND_FILL, {CPoint(120, 420), CPoint(320, 420), CPoint(320, 560), CPoint(120, 560)}, 2);
    RunWindows(ID_STITCH_EFFECTS, {[&](CWnd& wnd) {
                   auto& sheet = static_cast<CEffectSheet&>(wnd);
                   sheet.SetActivePage(&sheet.m_pageRhinestone);
                   Pump();
                   Click(sheet.m_pageRhinestone.GetDlgItem(IDC_RHINESTONE_ON)->m_hWnd);
                   SaveScreenshot(sheet.m_hWnd, L"SequinRoadRhinestonePage");
                   ClickWithPointer(SheetButton(sheet, IDOK));
               }});
    const std::vector<STITCH_PT> stones = Coded(dc, StitchFlags::SMALL_RHINESTONE);
    EXPECT_GT(stones.size(), 10u);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"SequinRoadStones");

    // 6. 另存为 with the machine format chosen in the type list: before writing, the program says what the format
    //    cannot hold. DSB: the drops and the stones; Cancel writes nothing, and OK (DSZ) writes the file, which opens
    //    without drops. DST keeps the drops: it names the stones alone, and opened, the drops are back.
    const struct
    {
        const wchar_t* pszName;
        int nType;  // in the type list: 1 DST, 2 DSB, 3 DSZ
        int nAnswer;
        size_t nDrops, nStones;  // named in the message
        size_t nDropsBack;
    } saves[] = {{L"road.dsb", 2, IDCANCEL, drops.size(), stones.size(), 0},
                 {L"road.dsz", 3, IDOK, drops.size(), stones.size(), 0},
                 {L"road.dst", 1, IDOK, 0, stones.size(), drops.size()}};
    for (const auto& save : saves)
    {
        SCOPED_TRACE(CStringA(save.pszName).GetString());
        const std::wstring strPath = std::wstring(m_store.Path()) + L"\\" + save.pszName;
        EXPECT_EQ(save.nAnswer == IDOK, SaveAsMachineFile(strPath, save.nType, save.nAnswer));
        std::wstring strLost;
        if (save.nDrops > 0)
            strLost += std::to_wstring(save.nDrops) + L" 个亮片将写成普通针迹。\n";
        strLost += std::to_wstring(save.nStones) + L" 个镶钻将写成跳针。\n";
        EXPECT_EQ(std::vector<std::wstring>{L"文件 " + strPath + L" 的格式不能保存亮片和镶钻：\n" + strLost +
                                             L"是否仍然保存？"},
                  TestApp().m_messages);
        if (save.nAnswer != IDOK)
            continue;
        CTessaloomView* pSaved = OpenView(strPath);
        ASSERT_NE(pSaved, nullptr);
        EXPECT_EQ(save.nDropsBack, Coded(Context(pSaved), StitchFlags::SMALL_SEQUIN).size());
        EXPECT_TRUE(Coded(Context(pSaved), StitchFlags::SMALL_RHINESTONE).empty());
        pSaved->GetDocument()->OnCloseDocument();
        Pump();
        Activate(m_pView);
    }

    // 7. Saved as .tsf and opened: the same stitches, devices and schemes.
    Activate(m_pView);
    const std::wstring strTsf = std::wstring(m_store.Path()) + L"\\road.tsf";
    ASSERT_TRUE(m_pView->GetDocument()->DoSave(strTsf.c_str(), TRUE));
    CTessaloomView* pTsf = OpenView(strTsf);
    ASSERT_NE(pTsf, nullptr);
    ASSERT_NE(pTsf, m_pView);
    MYCDC& opened = Context(pTsf);
    EXPECT_EQ(dc.nStitchCount, opened.nStitchCount);
    EXPECT_EQ(Arguments(drops), Arguments(Coded(opened, StitchFlags::SMALL_SEQUIN)));
    EXPECT_EQ(stones.size(), Coded(opened, StitchFlags::SMALL_RHINESTONE).size());
    EXPECT_DOUBLE_EQ(4.0, opened.SequinDevices[1].dSize);
    EXPECT_EQ(CString(L"round"), opened.SequinDevices[3].strName);
    ASSERT_NE(opened.pSequinSchemes, nullptr);
    EXPECT_DOUBLE_EQ(5.0, opened.pSequinSchemes->GetAt(opened.pSequinSchemes->FindIndex(2))->dSpacing);
    EXPECT_EQ((std::vector<int>{4, 1, 4}), Masks(ObjectAt(pTsf, nLine)));
}

// A run line switched to sequins by the 效果 bar's button is sewn with the design's first scheme and lists it: the
// sequin tab shows A in the repeat list with its 3 mm, and A changed to 5.5 mm in the scheme editor moves the drops
// 5.5 mm apart once the sheet is confirmed. Stones switched on by the bar list their first scheme the same way.
TEST_F(ViewSequinRoadTest, SequinsFromTheBarListTheirSchemeAndFollowItsEdit)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    MYCDC& dc = Context(m_pView);
    Draw(ID_TOOL_AUTO_STITCH, {CPoint(80, 300), CPoint(560, 300)}, 1);
    ASSERT_TRUE(IsSelSomeObjs(&dc));
    UpdateBars();
    ASSERT_TRUE(IsButtonEnabled(133, ID_EFFECT_SEQUIN));
    ClickAt(ButtonOnScreen(133, ID_EFFECT_SEQUIN));
    Pump();
    const size_t nLine = CFigoraEngine::Of(&dc)->Objects().size() - 1;
    EXPECT_EQ(std::vector<int>{1}, Masks(ObjectAt(m_pView, nLine))) << "the record lists A";
    std::vector<double> gaps = Gaps(dc);
    ASSERT_GE(gaps.size(), 3u);
    for (double dGap : gaps)
        EXPECT_NEAR(dGap, 30.0, 1e-6);

    RunWindows(ID_STITCH_EFFECTS, {[&](CWnd& wnd) {
                                       auto& sheet = static_cast<CEffectSheet&>(wnd);
                                       sheet.SetActivePage(&sheet.m_pageSequin);
                                       Pump();
                                       CEffectSequin& page = sheet.m_pageSequin;
                                       EXPECT_EQ(std::vector<std::wstring>{L"A"}, Entries(page.m_listRepeat));
                                       EXPECT_EQ(CString(L"3"), TextOf(*page.GetDlgItem(IDC_SEQUIN_SPACING)));
                                       PressIn(page, IDC_SEQUIN_MODIFY);
                                       EXPECT_EQ(CString(L"5.5"), TextOf(*page.GetDlgItem(IDC_SEQUIN_SPACING)));
                                       SaveScreenshot(sheet.m_hWnd, L"SequinBarSchemeListed");
                                       ClickWithPointer(SheetButton(sheet, IDOK));
                                   },
                                   SchemeSpacing(0, L"5.5")});
    gaps = Gaps(dc);
    ASSERT_GE(gaps.size(), 3u);
    for (double dGap : gaps)
        EXPECT_NEAR(dGap, 55.0, 1e-6) << "the edit of A reaches the stitches";

    // The bar's 镶钻 instead: the stones' list holds their first scheme too.
    UpdateBars();
    ClickAt(ButtonOnScreen(133, ID_EFFECT_RHINESTONE));
    Pump();
    const STITCH_EFFECT effect = SelectedEffect(m_pView);
    EXPECT_EQ(0, effect.sequin.bOn);
    ASSERT_EQ(1, effect.rhinestone.lstScheme.GetCount());
    EXPECT_EQ(1, effect.rhinestone.lstScheme.GetHead()->nDevices);
}
