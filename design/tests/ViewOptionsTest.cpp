// The option commands from the view: 视图 > 选项 applies what changed (unit, colours with their pens, resolution) and
// stores it, the shortcut page's keys reach the menus and the keyboard and come back after a restart, the grid
// spacing from the grid button's right click drives the grid, and 花样设计属性 keeps the work sheet's texts.
#include "AppMessages.h"
#include "Basora.h"
#include "CRecordingApp.h"
#include "CChildFrame.h"
#include "CGridSettingDlg.h"
#include "COptionSheet.h"
#include "CPrintSheet.h"
#include "Figora.h"
#include "Libora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "OptionsIds.h"
#include "UnitScale.h"
#include "ViewIds.h"
#include "ViewFixture.h"
#include "resource.h"

#include <functional>

namespace
{
// Each test starts and ends with these three store files deleted from ProgramFolder()\Store, so
// options, print settings and shortcuts saved by one test never reach the next; a file that is
// already missing is simply not deleted.
const wchar_t* const kStoreFiles[] = {L"System.opt", L"Print.opt", L"Accelerators.opt"};

class ViewOptionsTest : public ViewFixture
{
protected:
    // The store is cleared before the base set-up runs, so the new frame and its designs can only
    // find defaults; the modal hook then stays installed for the whole test.
    void SetUp() override
    {
        ClearStore();
        ViewFixture::SetUp();
        AfxSetModalHook(&m_hook);
        TestApp().m_messages.clear();
    }
    // The hook is removed before its timeout flag is checked, and g_dUnitScale is put back to 1.0,
    // the millimetre scale, because the unit tests leave it at 0.1 or 1/25.4.
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a window was left open";
        ViewFixture::TearDown();
        ClearStore();
        g_dUnitScale = 1.0;
    }
    static void ClearStore()
    {
        for (const wchar_t* pszFile : kStoreFiles)
            ::DeleteFileW((ProgramFolder() + L"\\Store\\" + pszFile).c_str());
    }

    // Runs a command and hands drive the sheet of class T once it is open; false when none came up.
    template <class T>
    bool RunSheetOf(const std::function<void()>& command, const std::function<void(T&)>& drive)
    {
        // The idle callback fires for every modal window, but only a sheet whose object is a T is
        // driven and counted; command() returns only after that modal loop ends, so bShown is
        // final by the time it is read.
        bool bShown = false;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalSheet || info.pObject == nullptr || !info.pObject->IsKindOf(RUNTIME_CLASS(T)))
                return;
            bShown = true;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive(*static_cast<T*>(info.pObject));
        };
        command();
        Pump();
        // Cleared because the callback holds references to bShown and drive, which go out of scope
        // when this method returns.
        m_hook.m_onIdle = nullptr;
        return bShown;
    }
    bool RunOptions(CTessaloomView* pView, const std::function<void(COptionSheet&)>& drive)
    {
        return RunSheetOf<COptionSheet>([pView] { pView->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS, 0); }, drive);
    }
    void AnswerColour(COLORREF cr)
    {
        m_crAnswer = cr;
        // Common dialogs are answered without being shown: the colour is written into the dialog's
        // result and IDOK is returned. Any other kind gets FALSE and runs normally; the colour
        // lives in m_crAnswer because the lambda captures only this.
        m_hook.m_answer = [this](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
            if (info.nKind != afxModalCommonDialog)
                return FALSE;
            static_cast<CColorDialog*>(info.pObject)->m_cc.rgbResult = m_crAnswer;
            nResult = IDOK;
            return TRUE;
        };
    }
    static COLORREF PenColour(CGdiObject* pObject)
    {
        LOGPEN pen = {};
        LOGBRUSH brush = {};
        // Some of the context's entries are brushes rather than pens, so the handle's type chooses
        // which structure is read; any handle that is not a brush is read as a pen.
        if (::GetObjectType(pObject->GetSafeHandle()) == OBJ_BRUSH)
        {
            ::GetObjectW(pObject->GetSafeHandle(), sizeof(brush), &brush);
            return brush.lbColor;
        }
        ::GetObjectW(pObject->GetSafeHandle(), sizeof(pen), &pen);
        return pen.lopnColor;
    }
    // The unit the design window's rulers count in.
    static int RulerUnit(CTessaloomView* pView)
    {
        // The reference dynamic_cast throws std::bad_cast if the view's frame is not a
        // CChildFrame.
        return dynamic_cast<CChildFrame&>(*pView->GetParentFrame()).GetVerticalRuler().Unit();
    }
    static void Ok(CPropertySheet& sheet) { PressButton(SheetButton(sheet, IDOK)); }
    static void Cancel(CPropertySheet& sheet) { PressButton(SheetButton(sheet, IDCANCEL)); }
    // A key through the frame's table in force, as its message loop translates it.
    void TranslateKey(UINT nKey)
    {
        // The message holds the key as wParam and a repeat count of 1 in lParam; a false result
        // from TranslateAcceleratorW means the key is not in the frame's current table.
        MSG msg = {m_pFrame->m_hWnd, WM_KEYDOWN, nKey, 1, 0, {0, 0}};
        ASSERT_TRUE(::TranslateAcceleratorW(m_pFrame->m_hWnd, m_pFrame->m_hAccelTable, &msg));
        Pump();
    }

    CScriptHook m_hook;
    COLORREF m_crAnswer = 0;
};
}  // namespace

TEST_F(ViewOptionsTest, OptionsApplyWhatChangedAndStoreIt)
{
    CTessaloomView* pView = NewView();
    MYCDC& dc = Context(pView);
    const COLORREF crSelControl = RGB(0, 200, 0);
    // Cancel changes nothing and stores nothing.
    ASSERT_TRUE(RunOptions(pView, [&](COptionSheet& sheet) {
        EXPECT_EQ(CString(LoadLanguageStringCopy(IDS_OPTION_SHEET)), [&] {
            CString strTitle;
            sheet.GetWindowText(strTitle);
            return strTitle;
        }());
        PressButton(sheet.m_pageSystem.GetDlgItem(IDC_OPTSYS_CENTIMETRE)->m_hWnd);
        Cancel(sheet);
    }));
    // Ruler unit 0 is millimetres, 1 centimetres and 2 inches, as the unit test below shows.
    EXPECT_EQ(0, RulerUnit(pView));
    // Preset to -1 so that a read which fills nothing still passes the check that centimetres (1)
    // were not stored.
    OPTIONSYS_DATA stored;
    stored.nUnit = -1;
    ReadOptionSystemData_Export(stored);
    EXPECT_NE(1, stored.nUnit);

    // Only the unit: saved, the view in the new unit.
    ASSERT_TRUE(RunOptions(pView, [&](COptionSheet& sheet) {
        PressButton(sheet.m_pageSystem.GetDlgItem(IDC_OPTSYS_CENTIMETRE)->m_hWnd);
        Ok(sheet);
    }));
    EXPECT_EQ(1, RulerUnit(pView));
    EXPECT_DOUBLE_EQ(0.1, g_dUnitScale);
    ASSERT_EQ(0, ReadOptionSystemData_Export(stored));
    EXPECT_EQ(1, stored.nUnit);

    // The selected control point and the background: the context's colours and pens follow, the mixed ones with
    // the new background.
    ASSERT_TRUE(RunOptions(pView, [&](COptionSheet& sheet) {
        COptionSysDlg& page = sheet.m_pageSystem;
        page.CheckDlgButton(IDC_OPTSYS_SYNC, BST_UNCHECKED);
        // Each answer is set just before its button is pressed, so the colour picker opened by
        // that button returns this colour.
        AnswerColour(crSelControl);
        PressButton(page.GetDlgItem(IDC_OPTSYS_PICK_FIRST + COptionSysDlg::SEL_CONTROL)->m_hWnd);
        AnswerColour(RGB(30, 30, 90));
        PressButton(page.GetDlgItem(IDC_OPTSYS_PICK_FIRST + COptionSysDlg::BACKGROUND)->m_hWnd);
        // Cleared so that no later common dialog is answered automatically.
        m_hook.m_answer = nullptr;
        TypeAndLeave(sheet, page.m_fields.Edit(IDC_OPTSYS_RESOLUTION), L"100");
        Ok(sheet);
    }));
    // Index 0 holds the background and index 4 the selected control point, stored as crSeventh;
    // pens 8 and 9 must be redrawn from both colours, and pen 2 from the background and colour 2.
    EXPECT_EQ(RGB(30, 30, 90), dc.crColor[0]);
    EXPECT_EQ(crSelControl, dc.crColor[4]);
    EXPECT_EQ(GetRO2ColorValue(RGB(30, 30, 90), crSelControl), PenColour(dc.pPen[8]));
    EXPECT_EQ(GetRO2ColorValue(RGB(30, 30, 90), crSelControl), PenColour(dc.pPen[9]));
    EXPECT_EQ(GetRO2ColorValue(RGB(30, 30, 90), dc.crColor[2]), PenColour(dc.pPen[2]));
    EXPECT_EQ(100.0, dc.dResolution);
    ASSERT_EQ(0, ReadOptionSystemData_Export(stored));
    EXPECT_EQ(RGB(30, 30, 90), stored.crBackground);
    EXPECT_EQ(crSelControl, stored.crSeventh);
    EXPECT_EQ(100.0, stored.dResolution);
}

TEST_F(ViewOptionsTest, DisplayUnitSetsTheScale)
{
    CTessaloomView* pView = NewView();
    // An ASSERT inside this lambda stops only the lambda, not the test.
    const auto chooseUnit = [&](UINT nButton) {
        ASSERT_TRUE(RunOptions(pView, [&](COptionSheet& sheet) {
            PressButton(sheet.m_pageSystem.GetDlgItem(nButton)->m_hWnd);
            Ok(sheet);
        }));
    };
    chooseUnit(IDC_OPTSYS_INCH);
    EXPECT_EQ(2, RulerUnit(pView));
    EXPECT_DOUBLE_EQ(1.0 / 25.4, g_dUnitScale);
    chooseUnit(IDC_OPTSYS_CENTIMETRE);
    EXPECT_EQ(1, RulerUnit(pView));
    EXPECT_DOUBLE_EQ(0.1, g_dUnitScale);

    // A unit this program does not know, stored by another, is the next design's and leaves the scale as it was.
    OPTIONSYS_DATA stored;
    ASSERT_EQ(0, ReadOptionSystemData_Export(stored));
    // A unit this build has no button for is written straight into the store; the next design's
    // rulers take 7, while the scale stays at the 0.1 set by the centimetre choice.
    stored.nUnit = 7;
    WriteOptionSystemData_Export(stored);
    pView = NewView();
    EXPECT_EQ(7, RulerUnit(pView));
    EXPECT_DOUBLE_EQ(0.1, g_dUnitScale);

    chooseUnit(IDC_OPTSYS_MILLIMETRE);
    EXPECT_EQ(0, RulerUnit(pView));
    EXPECT_DOUBLE_EQ(1.0, g_dUnitScale);
}

TEST_F(ViewOptionsTest, AShortcutGivenOnThePageWorksAndComesBackAfterARestart)
{
    CTessaloomView* pView = NewView();
    ASSERT_TRUE(RunOptions(pView, [&](COptionSheet& sheet) {
        // Page 1 is the shortcut page.
        sheet.SetActivePage(1);
        Pump();
        CAcceleratorDlg& page = sheet.m_pageAccelerator;
        int nMeasure = -1;
        // Each row's index column holds a position in m_pTable; the row whose command is
        // ID_TOOL_MEASURE is the one edited, and the last match wins if there are several.
        for (int nRow = 0; nRow < page.m_list.GetItemCount(); ++nRow)
            if (page.m_pTable[_wtoi(page.m_list.GetItemText(nRow, CAcceleratorDlg::COL_INDEX))].cmd == ID_TOOL_MEASURE)
                nMeasure = nRow;
        ASSERT_GE(nMeasure, 0);
        ListView_SetItemState(page.m_list.m_hWnd, nMeasure, LVIS_SELECTED, LVIS_SELECTED);
        // The key is set as text and the edit-change notification is then sent by hand, as typing
        // in the box would produce.
        page.m_comboKey.SetWindowText(L"n");
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCEL_KEY, CBN_EDITCHANGE),
                         reinterpret_cast<LPARAM>(page.m_comboKey.m_hWnd));
        Ok(sheet);
    }));
    // Run 0 checks the frame that made the change and run 1 a new frame after the restart; each
    // run checks the menu label, the toolbar tooltip and the key itself.
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        HMENU hMenu = ::GetMenu(m_pFrame->m_hWnd);
        EXPECT_EQ(CString(L"测量\tN"), CString(GetMenuItemText(hMenu, ID_TOOL_MEASURE))) << nRun;
        NMTTDISPINFOW tip{};
        tip.hdr.idFrom = ID_TOOL_MEASURE;
        tip.hdr.code = TTN_NEEDTEXTW;
        m_pFrame->GetToolBar(IDR_BAR_STANDARD)->SendMessage(WM_NOTIFY, ID_TOOL_MEASURE, reinterpret_cast<LPARAM>(&tip));
        EXPECT_EQ(CString(L"测量两点间的距离和角度 N"), CString(tip.szText)) << nRun;
        TranslateKey('N');
        // An insert type of -4 is what the measuring tool sets.
        EXPECT_EQ(-4, Context(pView).nInsertType) << nRun << ": N starts measuring";
        if (nRun == 0)
        {
            // A restart: a new frame on the built-in table, which takes the stored one with its first design.
            ViewFixture::TearDown();
            ViewFixture::SetUp();
            pView = NewView();
        }
    }
}

TEST_F(ViewOptionsTest, GridSpacingFromTheGridButtonDrivesTheGridAndIsStored)
{
    CTessaloomView* pView = NewView();
    bool bShown = false;
    // The grid dialog must open with 10 in both fields. Focus is moved into each field before its
    // text is set, then to OK, so each field loses focus as a user's edit would before the dialog
    // closes.
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        if (info.nKind != afxModalDialog)
            return;
        bShown = true;
        auto* pDialog = static_cast<CGridSettingDlg*>(info.pObject);
        EXPECT_EQ(CString(L"10"), [&] {
            CString strText;
            pDialog->m_fields.Edit(IDC_GRID_X).GetWindowText(strText);
            return strText;
        }());
        for (UINT nID : {IDC_GRID_X, IDC_GRID_Y})
        {
            pDialog->m_fields.Edit(nID).SetFocus();
            pDialog->m_fields.Edit(nID).SetWindowText(L"5");
        }
        pDialog->GetDlgItem(IDOK)->SetFocus();
        Pump();
        PressButton(pDialog->GetDlgItem(IDOK)->m_hWnd);
    };
    // SendMessage returns only once the dialog has closed, so the callback can be cleared right
    // after it.
    pView->SendMessage(WM_GRID_SETTINGS, 0, 0);
    m_hook.m_onIdle = nullptr;
    ASSERT_TRUE(bShown);
    EXPECT_EQ(5.0, Context(pView).dGridX);
    EXPECT_EQ(5.0, Context(pView).dGridY);
    // The new spacing must reach the drawing context, the document's options and the store; the
    // store is what the next design reads.
    EXPECT_EQ(5.0, pView->GetDocument()->m_OptionSys.dGridX);
    OPTIONSYS_DATA stored;
    ASSERT_EQ(0, ReadOptionSystemData_Export(stored));
    EXPECT_EQ(5.0, stored.dGridX);
    // The next design (and the next start) takes the stored spacing.
    CTessaloomView* pNext = NewView();
    EXPECT_EQ(5.0, Context(pNext).dGridX);
    EXPECT_EQ(5.0, Context(pNext).dGridY);
}

TEST_F(ViewOptionsTest, DesignPropertiesKeepTheWorkSheetTexts)
{
    CTessaloomView* pView = NewView();
    // A fresh store gets the defaults (the texts empty); an empty design still opens with zero statistics.
    ASSERT_TRUE(RunSheetOf<CPrintSheet>(
        [pView] { pView->SendMessage(WM_COMMAND, ID_FILE_DESIGN_PROPERTIES, 0); },
        [&](CPrintSheet& sheet) {
            CDesignerDlg& page = sheet.m_pageDesigner;
            CString strText;
            // The first four fields are the work sheet's texts, all empty on a fresh store; field
            // 3 is the company and the last field is the thread allowance, which defaults to 1.85.
            for (int nField = IDC_DESIGNER_FIRST; nField < IDC_DESIGNER_FIRST + 4; ++nField)
            {
                page.GetDlgItemText(nField, strText);
                EXPECT_TRUE(strText.IsEmpty()) << nField;
            }
            page.GetDlgItemText(IDC_DESIGNER_LAST, strText);
            EXPECT_EQ(CString(L"1.85"), strText);
            EXPECT_EQ(0, sheet.m_pageInfo.m_nColors);
            page.SetDlgItemText(IDC_DESIGNER_FIRST + 3, L"某某绣花厂");
            page.SetDlgItemText(IDC_DESIGNER_LAST, L"2.5");
            Ok(sheet);
        }));
    EXPECT_EQ(CString(L"某某绣花厂"), pView->PrintSettings().m_strCompany);
    EXPECT_EQ(2.5, pView->PrintSettings().m_dThreadAllowance);
    // The second run shows what the first stored; a run line gives one colour and no change.
    DrawRunLine(pView, CPoint(100, 100));
    ASSERT_TRUE(RunSheetOf<CPrintSheet>(
        [pView] { pView->SendMessage(WM_COMMAND, ID_FILE_DESIGN_PROPERTIES, 0); },
        [&](CPrintSheet& sheet) {
            CString strText;
            sheet.m_pageDesigner.GetDlgItemText(IDC_DESIGNER_FIRST + 3, strText);
            EXPECT_EQ(CString(L"某某绣花厂"), strText);
            EXPECT_EQ(1, sheet.m_pageInfo.m_nColors);
            EXPECT_EQ(0, sheet.m_pageInfo.m_nColorChanges);
            EXPECT_GT(sheet.m_pageInfo.m_nStitches, 0);
            Cancel(sheet);
        }));
}
