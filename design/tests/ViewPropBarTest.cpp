// The property bar from the view: the working record shown in the fields of its stitch type, edits committed when
// the field is left (converted, clamped, written back), choices committed at once, the selection re-stitched or the
// defaults changed; and a new user's road: a satin column's spacing typed on the bar, kept through a save and reopen.
#include "CFigoraEngine.h"
#include "CLibraryItem.h"
#include "CTopToolbar.h"
#include "Libora.h"
#include "ListHelpers.h"
#include "PropBarIds.h"
#include "StitchesIds.h"
#include "UnitScale.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
class ViewPropBarTest : public ViewSheetsFixture
{
protected:
    // The fixture is torn down first; then the global unit scale, which the edit cases change,
    // goes back to 1.0 so that later tests see plain millimetres.
    void TearDown() override
    {
        ViewSheetsFixture::TearDown();
        g_dUnitScale = 1.0;
    }

    CTopToolbar& Bar() { return m_pFrame->GetTopToolbar(); }
    // Fields are found by their position after the first edit's ID. The cast assumes the bar has
    // already made that field, which a page does when it first places it.
    CEdit& Edit(int nEdit) { return *static_cast<CEdit*>(Bar().GetDlgItem(IDC_PROPBAR_EDIT_FIRST + nEdit)); }
    CComboBox& List(int nList) { return *static_cast<CComboBox*>(Bar().GetDlgItem(IDC_PROPBAR_LIST_FIRST + nList)); }
    static CString TextOf(CWnd& wnd)
    {
        CString strText;
        wnd.GetWindowText(strText);
        return strText;
    }
    // Returns an empty string when the list has no selection (GetCurSel gives CB_ERR).
    CString Selected(int nList)
    {
        CString strText;
        const int nEntry = List(nList).GetCurSel();
        if (nEntry >= 0)
            List(nList).GetLBText(nEntry, strText);
        return strText;
    }

    // Typed as the keyboard gives it, then the focus back to the design, which commits the field.
    void TypeAndLeave(CTessaloomView* pView, int nEdit, const wchar_t* pszText)
    {
        // The text is cleared and then sent character by character as WM_CHAR, so the edit's own
        // input handling applies; the "abc" case depends on that.
        CEdit& edit = Edit(nEdit);
        edit.SetFocus();
        edit.SetSel(0, -1);
        edit.SendMessage(WM_CLEAR);
        for (const wchar_t* p = pszText; *p != L'\0'; ++p)
            edit.SendMessage(WM_CHAR, *p, 1);
        pView->SetFocus();
        Pump();
    }
    // A user's choice in a list of the bar: the selection, then its notification through the frame.
    void ChooseOnBar(int nList, int nEntry)
    {
        // SetCurSel does not send CBN_SELCHANGE, so the notification is sent to the bar by hand
        // with the list's window handle, as a user's click would produce.
        List(nList).SetCurSel(nEntry);
        Bar().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROPBAR_LIST_FIRST + nList, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(List(nList).m_hWnd));
        Pump();
    }
    CString Pane(UINT nID)
    {
        CStatusBar& bar = m_pFrame->GetStatusBar();
        return bar.GetPaneText(bar.CommandToIndex(nID));
    }
    static const CDesignObject& Object(CTessaloomView* pView, size_t nIndex)
    {
        // at() throws if the design has fewer objects than nIndex + 1.
        return *CFigoraEngine::Of(&Context(pView))->Objects().at(nIndex);
    }
};
}  // namespace

TEST_F(ViewPropBarTest, EditsAreConvertedClampedAndWrittenBack)
{
    CTessaloomView* pView = NewView();
    // A reference to the view's working fill, so reads after each commit see the stored value
    // without being looked up again.
    const STITCH_FILL& fill = pView->WorkingFill();
    struct Case
    {
        UINT nStitchCommand;  // 0: run, chosen on the bar
        // The value written to g_dUnitScale for the case. Shown text is the stored value times
        // this scale: at 0.1, a stored 25.5 shows as 2.55.
        double dScale;
        int nEdit;
        const wchar_t* pszTyped;
        const wchar_t* pszShown;
        // Reads, from a fill record, the member that the case's field writes.
        double (*stored)(const STITCH_FILL&);
        double dStored;
    } cases[] = {
        {0, 0.1, 0, L"30", L"2.55", [](const STITCH_FILL& f) { return f.run.dLength; }, 25.5},
        {0, 0.1, 0, L"0.8", L"0.8", [](const STITCH_FILL& f) { return f.run.dLength; }, 8.0},
        {ID_STITCHTYPE_TATAMI, 1.0, 0, L"0", L"0.10", [](const STITCH_FILL& f) { return f.tatami.dSpacing; }, 0.1},
        {ID_STITCHTYPE_TATAMI, 1.0, 0, L"abc", L"0.10", [](const STITCH_FILL& f) { return f.tatami.dSpacing; }, 0.1},
        {ID_STITCHTYPE_TATAMI, 1.0, 1, L"0.3", L"0.3", [](const STITCH_FILL& f) { return f.tatami.dOffsetA; }, 0.3},
        {ID_STITCHTYPE_E, 1.0, 1, L"2.5", L"2", [](const STITCH_FILL& f) { return double(f.eChar.byRunCount); }, 2.0},
        {ID_STITCHTYPE_E, 1.0, 1, L"150", L"100", [](const STITCH_FILL& f) { return double(f.eChar.byRunCount); },
         100.0},
        {ID_STITCHTYPE_GRID, 1.0, 0, L"0.4", L"0.4", [](const STITCH_FILL& f) { return f.grid.dSpacing; }, 0.4},
    };
    // The cases share one view and run in order. Typing 30 at scale 0.1 asks for 300 and is
    // clamped to 25.5 (shown 2.55). Tatami spacing 0 rises to 0.1, and "abc" leaves the 0.1 the
    // previous case stored. The E run count drops 2.5 to 2 and clamps 150 to 100.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nStitchCommand << " " << CStringA(c.pszTyped).GetString());
        g_dUnitScale = c.dScale;
        // Run has no command in the cases, so it is chosen as entry 0 of the bar's stitch-type
        // list.
        if (c.nStitchCommand != 0)
            pView->SendMessage(WM_COMMAND, c.nStitchCommand, 0);
        else
            ChooseOnBar(0, 0);
        TypeAndLeave(pView, c.nEdit, c.pszTyped);
        EXPECT_EQ(CString(c.pszShown), TextOf(Edit(c.nEdit)));
        EXPECT_NEAR(c.dStored, c.stored(fill), 1e-12);
        // Nothing is selected: the defaults for new objects take it.
        EXPECT_NEAR(c.dStored, c.stored(*Context(pView).pDefStitchFill), 1e-12);
    }
    // While a field has the focus the frame's shortcuts wait; leaving it brings them back.
    Edit(0).SetFocus();
    // With focus in a field, the frame's accelerator table is parked rather than dropped, so typed
    // keys reach the field and the table can return.
    Pump();
    EXPECT_EQ(nullptr, m_pFrame->m_hAccelTable);
    EXPECT_NE(nullptr, m_pFrame->GetParkedAccelerators());
    pView->SetFocus();
    Pump();
    EXPECT_NE(nullptr, m_pFrame->m_hAccelTable);
    // A field left as the bar wrote it commits nothing, even where the text rounds (inches).
    g_dUnitScale = 1.0 / 25.4;
    ChangeWorkingRecords(pView, pView->WorkingObjectType(), [](STITCH_FILL& f, STITCH_EFFECT&) { f.grid.dSpacing = 0.41; });
    ShowWorkingRecords(pView);
    EXPECT_EQ(CString(L"0.02"), TextOf(Edit(0)));
    Edit(0).SetFocus();
    pView->SetFocus();
    Pump();
    EXPECT_EQ(0.41, fill.grid.dSpacing);
}

TEST_F(ViewPropBarTest, ChoicesShowAndStoreTheRecordsBytes)
{
    CTessaloomView* pView = NewView();
    const STITCH_FILL& fill = pView->WorkingFill();
    // Satin: auto split 1 shows 有, 无 stores 0.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_SATIN, 0);
    EXPECT_EQ(CString(L"平包针"), Selected(0));
    ChangeWorkingRecords(pView, pView->WorkingObjectType(), [](STITCH_FILL& f, STITCH_EFFECT&) { f.satin.bAutoSplit = 1; });
    ShowWorkingRecords(pView);
    EXPECT_EQ(CString(L"有"), Selected(2));
    ChooseOnBar(2, 0);
    EXPECT_EQ(0, fill.satin.bAutoSplit);
    // Grid: 有 stores 1, and a 0 shows 无.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_GRID, 0);
    ChooseOnBar(2, 0);
    EXPECT_EQ(1, fill.grid.bSecondLayer);
    ChangeWorkingRecords(pView, pView->WorkingObjectType(), [](STITCH_FILL& f, STITCH_EFFECT&) { f.grid.bSecondLayer = 0; });
    ShowWorkingRecords(pView);
    EXPECT_EQ(CString(L"无"), Selected(2));
    // The stitch-type list runs the stitch-type command.
    ChooseOnBar(0, 1);
    EXPECT_EQ(STITCH_FILL::CODE_SATIN, fill.byStitchType);
    // Choosing satin from the list runs the same command as the toolbar button, and the bar moves
    // to item 2.
    EXPECT_EQ(2, Bar().Item());
    // Tatami's offset type shows its own fields.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TATAMI, 0);
    EXPECT_EQ(1, Bar().SubItem());
    // Offset type 1 changes tatami's sub-item from 1 to 2 and makes edit 1 visible.
    ChooseOnBar(2, 1);
    EXPECT_EQ(1, fill.tatami.byOffsetType);
    EXPECT_EQ(2, Bar().SubItem());
    EXPECT_EQ(CString(L"分割线"), Selected(2));
    EXPECT_TRUE(Edit(1).IsWindowVisible());
    // A text-like object with a contour: the bar's list for it has no contour, so no entry is selected.
    SetWorkingCode(pView, ObjectKind::TYPE_OTHER_TEXT, STITCH_FILL::CODE_CONTOUR);
    ShowWorkingRecords(pView);
    EXPECT_EQ(CB_ERR, List(0).GetCurSel());
    SetWorkingCode(pView, ObjectKind::TYPE_NONE, STITCH_FILL::CODE_CONTOUR);
}

TEST_F(ViewPropBarTest, AStandardPatternGivesTheTatamiItsRates)
{
    // Two patterns: three values, and twenty (more than the record holds).
    auto addPattern = [](const wchar_t* pszName, int nValues) {
        CList<double> values;
        for (int i = 0; i < nValues; ++i)
            values.AddTail(10.0 + i + 0.5);
        BYTE* pData = nullptr;
        int nLength = 0;
        DoubleListToBytes(&pData, &nLength, &values);
        // The add call returns 0 here for each of the two patterns.
        EXPECT_EQ(0, AddPatternToLib_Export(L"Standard", pszName, nLength, pData, 0.4));
        delete[] pData;
    };
    addPattern(L"三段", 3);
    addPattern(L"二十段", 20);
    CTessaloomView* pView = NewView();
    const STITCH_TATAMI& tatami = pView->WorkingFill().tatami;
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TATAMI, 0);
    ChangeWorkingRecords(pView, pView->WorkingObjectType(), [](STITCH_FILL& f, STITCH_EFFECT&) { f.tatami.dRandom = 0.3; });
    // Entry 2 of tatami's offset types brings sub-item 3, whose list 3 holds the patterns. The
    // count of 2 holds only if the Standard library has just these two.
    ChooseOnBar(2, 2);
    EXPECT_EQ(3, Bar().SubItem());
    ASSERT_EQ(2, List(3).GetCount());
    for (const wchar_t* pszName : {L"三段", L"二十段"})
    {
        ChooseOnBar(3, List(3).FindStringExact(-1, pszName));
        EXPECT_EQ(CString(pszName), Selected(3));
        CString strCurrent;
        ReadCurNameFromLib_Export(strCurrent);
        EXPECT_EQ(CString(pszName), strCurrent);
    }
    // Only the first 16 of the twenty values are kept, each divided by 100: 10.5 gives 0.105 and
    // the sixteenth, 25.5, gives 0.255.
    EXPECT_EQ(16, tatami.byPatternCount);
    EXPECT_DOUBLE_EQ(0.105, tatami.dPattern[0]);
    EXPECT_DOUBLE_EQ(0.255, tatami.dPattern[15]);
    EXPECT_EQ(0.3, tatami.dRandom) << "the randomness after the rates stays";
    ChooseOnBar(3, List(3).FindStringExact(-1, L"三段"));
    EXPECT_EQ(3, tatami.byPatternCount);
    // The three-value pattern replaces the twenty: its third value, 12.5, gives 0.125.
    EXPECT_DOUBLE_EQ(0.125, tatami.dPattern[2]);
    SaveScreenshot(Bar().m_hWnd, L"propbar-tatami-standard");
    // The patterns are deleted so that a later run adds them to a library that again holds only
    // these two.
    DelPatternFromLib_Export(L"Standard", L"三段");
    DelPatternFromLib_Export(L"Standard", L"二十段");
}

TEST_F(ViewPropBarTest, AChosenMotifOrTextureBecomesItsLibrarysCurrentItemAndTheWorkingOutline)
{
    // 花瓣 a closed triangle, 叶子 an open line of two points.
    auto item = [](std::vector<su_dPOINT> points, bool bClosed) {
        CLibraryItem library;
        library.groups.push_back({bClosed, std::move(points)});
        return library.Encode();
    };
    const std::vector<BYTE> petal = item({{0, 0, 0}, {40, 0, 0}, {20, 30, 0}}, true);
    const std::vector<BYTE> leaf = item({{0, 0, 0}, {50, 10, 0}}, false);
    CreateVMotifLib_Export(L"Vector");
    CreateTextureLib_Export(L"Texture");
    for (const auto& [pszName, bytes] : {std::make_pair(L"花瓣", petal), std::make_pair(L"叶子", leaf)})
    {
        // Deleted before being added, so a rerun does not find the motif already present.
        DelVMotifFromLib_Export(L"Vector", pszName);
        std::vector<BYTE> copy = bytes;
        AddVMotifToLib_Export(L"Vector", pszName, static_cast<long>(copy.size()), copy.data());
        // The store cannot delete textures: names of their own, which a later run finds as this one left them.
        AddTextureToLib_Export(L"Texture", CString(pszName) + L"纹", static_cast<long>(copy.size()), copy.data());
    }
    CTessaloomView* pView = NewView();
    CString strCurrent;
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_MOTIF, 0);
    // The motif stitch type shows item 6, whose list 1 names the vector motifs.
    ASSERT_EQ(6, Bar().Item());
    ChooseOnBar(1, List(1).FindStringExact(-1, L"叶子"));
    ReadCurVMNameFromLib_Export(strCurrent);
    EXPECT_EQ(CString(L"叶子"), strCurrent);
    EXPECT_EQ(CString(L"叶子"), Selected(1));
    // The open line's two points become the working motif outline, and its last point has x 50.
    ASSERT_EQ(2, pView->WorkingFill().motif.lstPoint.GetCount());
    EXPECT_DOUBLE_EQ(50, pView->WorkingFill().motif.lstPoint.GetTail().x);
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TEXTURE, 0);
    // Texture shows item 7, with its names in list 2. The triangle's three points become the
    // texture outline, with its apex at y 30.
    ASSERT_EQ(7, Bar().Item());
    ChooseOnBar(2, List(2).FindStringExact(-1, L"花瓣纹"));
    ReadCurTexNameFromLib_Export(strCurrent);
    EXPECT_EQ(CString(L"花瓣纹"), strCurrent);
    ASSERT_EQ(3, pView->WorkingFill().texture.lstPoint.GetCount());
    EXPECT_DOUBLE_EQ(30, pView->WorkingFill().texture.lstPoint.GetTail().y);
    // Shown again, the bar selects the current items.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_MOTIF, 0);
    EXPECT_EQ(CString(L"叶子"), Selected(1));
    for (const wchar_t* pszName : {L"花瓣", L"叶子"})
        DelVMotifFromLib_Export(L"Vector", pszName);
}

TEST_F(ViewPropBarTest, OnACompoundFillTheSplitLineBringsTheAngleField)
{
    CTessaloomView* pView = NewView();
    DrawCompoundFill(pView, CPoint(250, 200), CSize(300, 220));
    ASSERT_EQ(ObjectKind::TYPE_FILL, pView->WorkingObjectType());
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TATAMI, 0);
    // A compound fill keeps page 8 when the offset type changes; only the item and sub-item move.
    EXPECT_EQ(8, Bar().Page());
    ChooseOnBar(2, 1);
    EXPECT_EQ(8, Bar().Page());
    EXPECT_EQ(3, Bar().Item());
    EXPECT_EQ(2, Bar().SubItem());
    // The choice is stored in the selected object itself, object 0, not only in the working
    // record.
    EXPECT_EQ(1, Object(pView, 0).fill.tatami.byOffsetType);
    SaveScreenshot(Bar().m_hWnd, L"propbar-compound-fill");
}

TEST_F(ViewPropBarTest, TowelFieldsShowAndApplyOnARegionWithOrWithoutAHole)
{
    const std::vector<CPoint> OUTER = {{200, 150}, {520, 150}, {520, 420}, {200, 420}};
    const std::vector<CPoint> INNER = {{300, 230}, {420, 230}, {420, 340}, {300, 340}};
    // The ring tool: the outer outline, Enter, the inner one, Enter.
    auto drawRing = [&](CTessaloomView* pView) {
        pView->SendMessage(WM_COMMAND, ID_TOOL_RING, 0);
        for (const std::vector<CPoint>* pOutline : {&OUTER, &INNER})
        {
            for (const CPoint& point : *pOutline)
                Click(pView, point);
            Key(pView, VK_RETURN);
            Pump();
        }
        EndTool(pView);
    };
    const struct
    {
        const wchar_t* pszName;
        int nKind;
        std::function<void(CTessaloomView*)> draw;
    } shapes[] = {
        {L"region", ObjectKind::TYPE_FILL, [&](CTessaloomView* pView) { DrawRegion(pView, {OUTER}); }},
        {L"ring", ObjectKind::TYPE_FILL_INNER, drawRing},
    };
    const struct
    {
        int nEdit;
        const wchar_t* pszShown;  // the defaults
        const wchar_t* pszTyped;
        // Lets one loop read spacing, length and run length from an object's towel record.
        double STITCH_TOWEL::*pMember;
        double dStored;
    } fields[] = {{0, L"0.40", L"1.5", &STITCH_TOWEL::dSpacing, 1.5},
                  {1, L"3.60", L"5", &STITCH_TOWEL::dLength, 5.0},
                  {2, L"0.40", L"2", &STITCH_TOWEL::dRunLength, 2.0}};
    // Each shape gets a new view, so object 0 is always the shape just drawn.
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(testing::Message() << CStringA(shape.pszName).GetString());
        CTessaloomView* pView = NewView();
        MYCDC& dc = Context(pView);
        shape.draw(pView);
        ASSERT_TRUE(HasSelection(pView));
        ASSERT_EQ(shape.nKind, pView->WorkingObjectType());
        LeftClickButton(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_TOWEL);
        ASSERT_EQ(STITCH_FILL::CODE_TOWEL, Object(pView, 0).fill.byStitchType);
        EXPECT_EQ(CString(L"毛巾绣"), Selected(0));
        EXPECT_EQ(11, Bar().Item()) << "the towel's fields";
        for (const auto& field : fields)
        {
            ASSERT_TRUE(Edit(field.nEdit).IsWindowVisible()) << field.nEdit;
            // The defaults are shown with two decimals, such as 0.40 and 3.60.
            EXPECT_EQ(CString(field.pszShown), TextOf(Edit(field.nEdit))) << field.nEdit;
        }
        for (const auto& field : fields)
        {
            const int nBefore = dc.nStitchCount;
            TypeAndLeave(pView, field.nEdit, field.pszTyped);
            EXPECT_EQ(field.dStored, Object(pView, 0).fill.towel.*field.pMember) << field.nEdit;
            // A changed stitch count after each commit shows that the selection was stitched again
            // with the new value.
            EXPECT_NE(nBefore, dc.nStitchCount) << field.nEdit << ": sewn again";
        }
        SaveScreenshot(m_pFrame->m_hWnd, (std::wstring(L"propbar-towel-") + shape.pszName).c_str());
    }
}

TEST_F(ViewPropBarTest, DefaultsReachTheNextObjectAndATypedValueItsOwnObject)
{
    CTessaloomView* pView = NewView();
    // Nothing selected: the satin spacing typed goes to the next satin column.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_SATIN, 0);
    // With nothing selected, the value goes to the defaults, and both satin columns drawn
    // afterwards take 0.6.
    TypeAndLeave(pView, 0, L"0.6");
    DrawSatinRails(pView, CPoint(150, 120), 240, 40);
    ASSERT_TRUE(HasSelection(pView));
    EXPECT_EQ(0.6, Object(pView, 0).fill.satin.dSpacing);
    DrawSatinRails(pView, CPoint(150, 320), 240, 40);
    EXPECT_EQ(0.6, Object(pView, 1).fill.satin.dSpacing);
    // The second column is selected: a value typed there and left by clicking the first goes to the second.
    CEdit& edit = Edit(0);
    edit.SetFocus();
    edit.SetSel(0, -1);
    edit.SendMessage(WM_CLEAR);
    // The text is typed but the field is not left, so the commit waits for the focus change that
    // the click below causes.
    for (const wchar_t* p = L"1.2"; *p != L'\0'; ++p)
        edit.SendMessage(WM_CHAR, *p, 1);
    EndTool(pView);
    Click(pView, CPoint(150, 120));
    // The commit goes to the column that was selected while typing, the second, before the click
    // selects the first, which keeps 0.6.
    EXPECT_EQ(1.2, Object(pView, 1).fill.satin.dSpacing);
    EXPECT_EQ(0.6, Object(pView, 0).fill.satin.dSpacing);
}

TEST_F(ViewPropBarTest, RoadASatinColumnsSpacingTypedOnTheBarSurvivesASave)
{
    CTessaloomView* pView = NewView();
    MYCDC& dc = Context(pView);
    DrawSatinRails(pView, CPoint(200, 150), 360, 50);
    ASSERT_TRUE(HasSelection(pView));
    EXPECT_EQ(CString(L"平包针"), Selected(0));
    EXPECT_EQ(CString(L"0.40"), TextOf(Edit(0)));
    SaveScreenshot(m_pFrame->m_hWnd, L"propbar-road-satin");
    const int nBefore = dc.nStitchCount;
    // 0.8 and Enter: the frame's message loop gives the focus back to the design, which commits.
    CEdit& edit = Edit(0);
    edit.SetFocus();
    edit.SetSel(0, -1);
    edit.SendMessage(WM_CLEAR);
    for (const wchar_t* p = L"0.8"; *p != L'\0'; ++p)
        edit.SendMessage(WM_CHAR, *p, 1);
    // Enter is sent through the application's PreTranslateMessage. A TRUE result means the frame
    // handled it by moving the focus to the view, and that move commits the field.
    MSG msg = {edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
    EXPECT_TRUE(AfxGetApp()->PreTranslateMessage(&msg));
    Pump();
    EXPECT_EQ(pView, CWnd::GetFocus());
    EXPECT_EQ(0.8, Object(pView, 0).fill.satin.dSpacing);
    // Doubling the spacing from 0.4 to 0.8 lowers the stitch count, but it stays above a third of
    // the count before.
    EXPECT_LT(dc.nStitchCount, nBefore);
    EXPECT_GT(dc.nStitchCount, nBefore / 3);
    CString strShown;
    // The object sheet's satin page shows the committed spacing with two decimals, and the sheet
    // is then cancelled so nothing else changes.
    ASSERT_TRUE(RunObjectSheet(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        strShown = TextOf(sheet.m_pageFillStitch.m_pageSatin.m_fields.Edit(IDC_SATIN_SPACING));
        Click(::GetDlgItem(sheet.m_hWnd, IDCANCEL));
    }));
    EXPECT_EQ(CString(L"0.80"), strShown);

    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"bar.tsf").GetString();
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    // A click between the rails, in the middle of the column as the opened design shows it, selects the column,
    // which shows its spacing.
    const CDesignObject& column = Object(pReopened, 0);
    const MYCDC& reopened = Context(pReopened);
    // The midpoint between the first point of one rail and the last point of the other falls
    // inside the column. It is turned into a client point as (design − origin) × zoom: origin (0,
    // 0) and zoom 2 take (100, 50) to (200, 100).
    const double x = (column.contours[0].front().x + column.contours[1].back().x) / 2;
    const double y = (column.contours[0].front().y + column.contours[1].back().y) / 2;
    Click(pReopened, CPoint(static_cast<int>(std::lround((x - reopened.ptOrigin.x) * reopened.dZoom)),
                            static_cast<int>(std::lround((y - reopened.ptOrigin.y) * reopened.dZoom))));
    ASSERT_TRUE(HasSelection(pReopened));
    EXPECT_EQ(CString(L"0.80"), TextOf(Edit(0)));
}

TEST_F(ViewPropBarTest, TheStatusPanesFollowEveryChangeOfTheSelectionsRecords)
{
    CTessaloomView* pView = NewView();
    DrawSatinRails(pView, CPoint(200, 150), 360, 50);
    ASSERT_TRUE(HasSelection(pView));
    // The values pane shows the type's name, its spacing, then "S=" and a second value, which
    // satin leaves at 0.0.
    EXPECT_EQ(CString(L"平包针:0.4 S= 0.0"), Pane(ID_INDICATOR_VALUES));
    const CString strKind = Pane(ID_INDICATOR_PROMPT);
    EXPECT_EQ(CString(L"双边"), strKind);

    // 针迹间距 typed on the bar.
    TypeAndLeave(pView, 0, L"0.8");
    ASSERT_EQ(0.8, Object(pView, 0).fill.satin.dSpacing);
    EXPECT_EQ(CString(L"平包针:0.8 S= 0.0"), Pane(ID_INDICATOR_VALUES));

    // Converted into a fill and back with 撤消.
    pView->SendMessage(WM_COMMAND, ID_CONVERT_FIRST + 11, 0);
    Pump();
    ASSERT_NE(strKind, Pane(ID_INDICATOR_PROMPT)) << "the converted kind";
    m_pFrame->SendMessage(WM_COMMAND, ID_UNDO);
    Pump();
    EXPECT_EQ(strKind, Pane(ID_INDICATOR_PROMPT));
    EXPECT_EQ(CString(L"平包针:0.8 S= 0.0"), Pane(ID_INDICATOR_VALUES));
}

TEST_F(ViewPropBarTest, TheValuesPaneShowsTheChosenStitchTypesOwnRecord)
{
    // Every sub-record distinct, so that a value read from another type's record shows in the pane.
    const auto distinct = [](STITCH_FILL& f, STITCH_EFFECT&) {
        f.satin.dSpacing = 0.5;
        f.tatami.dSpacing = 0.3;
        f.tatami.dLength = 4.1;
        f.eChar.dSpacing = 1.1;
        f.grid.dSpacing = 1.2;
        f.grid.dLength = 2.2;
        f.motif.dWidth = 6.3;
        f.motif.dHeight = 7.3;
        f.motif.dRowSpacing = 8.3;
        f.motif.dColSpacing = 9.3;
        f.texture.dStitchSpacing = 1.4;
        f.texture.dStitchLength = 2.4;
        f.texture.dMinStep = 0.9;
        f.line.dSpacing = 1.5;
        f.line.dEdgeLength = 2.5;
        f.contour.dSpacing = 1.6;
        f.contour.dLength = 2.6;
        f.towel.dSpacing = 0.8;
        f.towel.dLength = 2.7;
        f.towel.dRunLength = 3.7;
    };
    struct Case
    {
        UINT nButton;
        const wchar_t* pszShown;
    };
    const struct
    {
        const wchar_t* pszObject;
        std::function<void(CTessaloomView*)> draw;
        std::vector<Case> cases;
    } objects[] = {
        {L"region",
         [&](CTessaloomView* pView) { DrawCompoundFill(pView, CPoint(250, 200), CSize(300, 220)); },
         {{ID_STITCHTYPE_SATIN, L"平包针:0.5 S= 0.0"},
          {ID_STITCHTYPE_TATAMI, L"榻榻米:0.3 S= 4.1"},
          {ID_STITCHTYPE_E, L"E字针:1.1 S= 0.0"},
          {ID_STITCHTYPE_GRID, L"格子针:1.2 S= 2.2"},
          {ID_STITCHTYPE_MOTIF, L"主题针:6.3 S= 0.0"},
          {ID_STITCHTYPE_TEXTURE, L"纹理针:1.4 S= 2.4"},
          {ID_STITCHTYPE_TOWEL, L"毛巾绣:0.8 S= 2.7"}}},
        {L"column",
         [&](CTessaloomView* pView) { DrawSatinRails(pView, CPoint(200, 500), 360, 50); },
         {{ID_STITCHTYPE_STRAIGHT, L"直线针:1.5 S= 2.5"}, {ID_STITCHTYPE_OUTLINE, L"周线针:1.6 S= 2.6"}}},
    };
    // Both objects are drawn in one view. The column goes lower, at y 500, and after it is drawn
    // it is the selection whose records are changed.
    CTessaloomView* pView = NewView();
    for (const auto& object : objects)
    {
        object.draw(pView);
        ASSERT_TRUE(HasSelection(pView)) << CStringA(object.pszObject).GetString();
        ChangeWorkingRecords(pView, pView->WorkingObjectType(), distinct);
        for (const Case& c : object.cases)
        {
            SCOPED_TRACE(testing::Message() << CStringA(object.pszObject).GetString() << " " << c.nButton);
            LeftClickButton(IDR_BAR_STITCHTYPE, c.nButton);
            EXPECT_EQ(std::wstring(c.pszShown), Pane(ID_INDICATOR_VALUES).GetString());
            if (c.nButton == ID_STITCHTYPE_TOWEL)
                SaveScreenshot(m_pFrame->GetStatusBar().m_hWnd, L"status-towel-values");
        }
    }
}

TEST_F(ViewPropBarTest, WithoutADesignTheFieldsTakeNoInput)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    // The bar makes a field when a page first places it: tatami's first offset type places three edits.
    pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TATAMI, 0);
    Pump();
    auto fields = [this] {
        std::vector<CWnd*> shown;
        for (int i = 0; i < 3; ++i)
            shown.push_back(&Edit(i));
        shown.push_back(&List(0));
        return shown;
    };
    // UpdateBars runs the bars' update handlers, which set whether each field is enabled.
    UpdateBars();
    for (CWnd* pField : fields())
        EXPECT_TRUE(pField->IsWindowEnabled()) << "field " << pField->GetDlgCtrlID() << " on a design";

    pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_EQ(m_pFrame->MDIGetActive(), nullptr);
    UpdateBars();
    for (CWnd* pField : fields())
        EXPECT_FALSE(pField->IsWindowEnabled()) << "field " << pField->GetDlgCtrlID() << " with no design";
    SaveScreenshot(Bar().m_hWnd, L"PropBarWithoutDesign");
    const std::wstring strBefore = TextOf(Edit(0)).GetString();
    Edit(0).SetFocus();
    // A key pressed while the disabled field should have focus leaves its text unchanged.
    PressKey('7');
    EXPECT_EQ(strBefore, TextOf(Edit(0)).GetString()) << "a typed key reaches no field";
    EXPECT_FALSE(Bar().GetDlgItem(IDC_PROPBAR_STARTCODE)->IsWindowEnabled());

    // A new design enables the same fields again, so disabling depends only on whether a design is
    // open.
    NewView();
    UpdateBars();
    for (CWnd* pField : fields())
        EXPECT_TRUE(pField->IsWindowEnabled()) << "field " << pField->GetDlgCtrlID() << " on a new design";
}
