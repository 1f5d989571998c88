// The machine sheet's pages run modally under Wine on a design context of the test's own, written back as the view
// writes them after OK: sizes scaling the forms, forms chosen from the library, colours, the trim count, the
// display unit, pages never shown, and bad input refused with the class library's messages.
#include "CLibraryItem.h"
#include "CFormChooser.h"
#include "CMachineSheet.h"
#include "FormLibraries.h"
#include "CRecordingApp.h"
#include "GeometryHelpers.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "ModalPageFixture.h"
#include "SequinsIds.h"
#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// A square outline of the width (logical units) from (x, y), as the libraries keep forms.
CLibraryItem Square(double x, double y, double dWidth)
{
    // One closed group holding the four corners in order from (x, y).
    CLibraryItem item;
    CLibraryItem::Group group;
    group.bClosed = true;
    const double corners[4][2] = {{x, y}, {x + dWidth, y}, {x + dWidth, y + dWidth}, {x, y + dWidth}};
    for (const auto& corner : corners)
    {
        su_dPOINT point;
        point.x = corner[0];
        point.y = corner[1];
        group.points.push_back(point);
    }
    item.groups.push_back(group);
    return item;
}

// Runs the machine sheet on the test's own MYCDC with the libraries in a scratch folder. Every
// case resets the context first, so no case sees another case's writes.
class MachinePagesTest : public ModalPageFixture<>
{
protected:
    void SetUp() override
    {
        ModalPageFixture<>::SetUp();
        LiboraTest_SetProgramFolder(m_store.Path());
        // Reset after the folder is set, so every test starts from the same devices.
        ResetContext();
    }
    // Sequin devices of 3 mm squares at (100, 100), stones of 2 mm, no trim count.
    void ResetContext()
    {
        // At SetDevice's 10 logical units per millimetre, the 30-unit squares are 3 mm and the
        // 20-unit squares are 2 mm.
        for (int i = 0; i < MYCDC::SEQUIN_DEVICES; ++i)
            SetDevice(m_context.SequinDevices[i], L"round", 30.0, RGB(200, 0, 0));
        for (int i = 0; i < MYCDC::RHINESTONE_DEVICES; ++i)
            SetDevice(m_context.RhinestoneDevices[i], L"stone", 20.0, RGB(0, 0, 200));
        m_context.nStopRun = 0;
    }
    void TearDown() override
    {
        LiboraTest_SetProgramFolder(nullptr);
        ModalPageFixture<>::TearDown();
    }

    static void SetDevice(DEVICE_DRAW& device, const wchar_t* pszName, double dWidth, COLORREF crColor)
    {
        device.strName = pszName;
        // The fixture's scale: 30 units gives 3.0 mm and 25.4 units gives 2.54 mm.
        device.dSize = dWidth / 10.0;
        device.crColor = crColor;
        // Emptied first, so the device holds only the new square.
        device.lstPoint.RemoveAll();
        device.lstGroup.RemoveAll();
        Square(100.0, 100.0, dWidth).ToLists(device.lstPoint, device.lstGroup);
        // The square's single group becomes the reference group, the kind the pages keep on the
        // last group.
        device.lstGroup.GetTail().byKind = GROUP_INDEX::KIND_REFERENCE;
    }
    static void AddForm(const wchar_t* pszLib, const wchar_t* pszName, double dWidth)
    {
        // The form sits at the origin, so a form taken from the library shows where its low corner
        // lands (0 rather than 100).
        std::vector<BYTE> bytes = Square(0.0, 0.0, dWidth).Encode();
        CreateSFormLib_Export(pszLib);
        ASSERT_EQ(0, AddSFormToLib_Export(pszLib, pszName, long(bytes.size()), bytes.data()));
    }

    // Runs the sheet on nPage; drive works on it and closes it; a form chooser that comes up goes to choose.
    INT_PTR Run(CMachineSheet& sheet, int nPage, const std::function<void()>& drive,
                const std::function<void(CDialog&)>& choose = nullptr)
    {
        // The pages are primed as the view primes them before DoModal: the trim count by value,
        // and the devices through a pointer to the context.
        sheet.m_pageCut.SetTrimJumps(m_context.nStopRun);
        sheet.m_pageSequins.SetDrawContext(&m_context);
        sheet.m_pageRhinestones.SetDrawContext(&m_context);
        // Set before DoModal so the sheet opens on nPage.
        sheet.SetActivePage(nPage);
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            // Idle of the sheet itself brings it to the front and runs drive; any other modal
            // dialog, such as a form chooser, goes to choose when one was given.
            if (info.nKind == afxModalSheet && info.hWnd == sheet.m_hWnd)
            {
                ::SetForegroundWindow(info.hWnd);
                Pump();
                drive();
            }
            else if (info.nKind == afxModalDialog && choose)
            {
                Pump();
                choose(*static_cast<CDialog*>(info.pObject));
            }
        };
        const INT_PTR nResult = sheet.DoModal();
        // Cleared so that a later DoModal never calls this run's lambdas after their captures are
        // gone.
        m_hook.m_onIdle = nullptr;
        return nResult;
    }
    // What the view does after OK.
    void WriteBack(CMachineSheet& sheet)
    {
        // Same order as the view's write-back: the trim count first, then each device page's OK
        // handler writes its devices into the context.
        sheet.m_pageCut.GetTrimJumps(&m_context.nStopRun);
        sheet.m_pageSequins.OnBnClickedOk();
        sheet.m_pageRhinestones.OnBnClickedOk();
    }
    static void Ok(CMachineSheet& sheet) { PressButton(SheetButton(sheet, IDOK)); }
    static void Cancel(CMachineSheet& sheet) { PressButton(SheetButton(sheet, IDCANCEL)); }
    // Two Box overloads: this one returns a page's combo box, and the one below returns a device's
    // bounding rectangle.
    static CComboBox& Box(CWnd& page, int nID) { return *static_cast<CComboBox*>(page.GetDlgItem(nID)); }
    static void TypeSize(CMachineSheet& sheet, int nID, const wchar_t* pszSize)
    {
        CWnd& page = *sheet.GetActivePage();
        // Always works on the active page, so callers switch pages first.
        TypeAndLeave(sheet, *page.GetDlgItem(nID), pszSize);
    }
    static std::wstring Text(CWnd& page, int nID) { return TextOf(*page.GetDlgItem(nID)).GetString(); }
    static su_dRECT Box(const DEVICE_DRAW& device)
    {
        su_dRECT box;
        // The bounding box over all groups of the device's outline.
        GetGroupListBoundRect(&device.lstPoint, &device.lstGroup, &box);
        return box;
    }
    std::vector<std::wstring> Messages()
    {
        // Copies the messages the recording app has collected, then empties them, so each check
        // sees only what came since the last call.
        std::vector<std::wstring> result(TestApp().m_messages.begin(), TestApp().m_messages.end());
        TestApp().m_messages.clear();
        return result;
    }

    CScratchFolder m_store;
    MYCDC m_context;
};

TEST_F(MachinePagesTest, PagesTitlesAndFirstLook)
{
    CMachineSheet sheet(L"机器属性", nullptr, 0);
    // Set before Run, which hands it to the trim page; the field then shows 3.
    m_context.nStopRun = 3;
    Run(sheet, 0, [&] {
        EXPECT_EQ((std::vector<std::wstring>{L"剪线", L"亮片装置", L"镶钻装置"}), SheetTabTitles(sheet));
        EXPECT_EQ(L"3", Text(sheet.m_pageCut, IDC_CUT_JUMPS));
        SaveScreenshot(sheet.m_hWnd, L"machine-cut");
        sheet.SetActivePage(1);
        Pump();
        // The type box lists one entry per device.
        EXPECT_EQ((std::vector<std::wstring>{L"亮片A", L"亮片B", L"亮片C", L"亮片D"}),
                  Entries(Box(sheet.m_pageSequins, IDC_SEQUIN_SET_TYPE)));
        EXPECT_EQ(L"round", Text(sheet.m_pageSequins, IDC_SEQUIN_SET_NAME));
        // 3.0 mm at unit scale 1 shows as 3.00.
        EXPECT_EQ(L"3.00", Text(sheet.m_pageSequins, IDC_SEQUIN_SET_SIZE));
        SaveScreenshot(sheet.m_hWnd, L"machine-sequins");
        sheet.SetActivePage(2);
        Pump();
        EXPECT_EQ((std::vector<std::wstring>{L"镶钻A", L"镶钻B"}),
                  Entries(Box(sheet.m_pageRhinestones, IDC_RHINESTONE_SET_TYPE)));
        EXPECT_EQ(L"2.00", Text(sheet.m_pageRhinestones, IDC_RHINESTONE_SET_SIZE));
        SaveScreenshot(sheet.m_hWnd, L"machine-rhinestones");
        Cancel(sheet);
    });
}

// What reaches the context after OK, case by case; the devices not named stay as they were.
TEST_F(MachinePagesTest, WriteBackTable)
{
    // round matches the devices' 30-unit squares; narrow is 24 units, that is 2.4 mm.
    AddForm(L"SequinForm", L"round", 30.0);
    AddForm(L"SequinForm", L"narrow", 24.0);
    struct Case
    {
        const char* name;
        double dUnitScale;
        std::function<void(MachinePagesTest&, CMachineSheet&)> drive;
        std::function<void(CDialog&)> choose;
        bool bSequinsChanged;
        const wchar_t* pszNameA;  // device A afterwards
        double dSizeA;            // millimetres
        double dWidthA;           // its outline's width, logical units
        double dLowA;             // its outline's low corner, both axes
        double dSizeB;
        int nStopRun;
        bool bCutChanged;
    };
    // Picks slot 1, narrow, in the chooser and confirms.
    auto chooseNarrow = [](CDialog& chooser) {
        CVectorWnd& grid = static_cast<CFormChooser&>(chooser).GetGrid();
        const CPoint centre = grid.GetSlotRect(1).CenterPoint();
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        SaveScreenshot(chooser.m_hWnd, L"machine-sequin-choose");
        chooser.SendMessage(WM_COMMAND, IDOK, 0);
    };
    // Confirms whatever the chooser opened on, without a click.
    auto chooseSame = [](CDialog& chooser) { chooser.SendMessage(WM_COMMAND, IDOK, 0); };
    auto onSequins = [](CMachineSheet& sheet) {
        sheet.SetActivePage(1);
        Pump();
    };
    const Case cases[] = {
        {"OK at once", 1.0, [](MachinePagesTest&, CMachineSheet& s) { Ok(s); }, nullptr, false, L"round", 3.0, 30.0,
         100.0, 3.0, 0, false},
        {"sequin page shown, nothing typed", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             Ok(s);
         },
         nullptr, false, L"round", 3.0, 30.0, 100.0, 3.0, 0, false},
        {"device A 4.5", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             // 4.5 mm over 3 mm scales the 30-unit square by 1.5 to 45 units, about its low corner
             // at 100.
             TypeSize(s, IDC_SEQUIN_SET_SIZE, L"4.5");
             Ok(s);
         },
         nullptr, true, L"round", 4.5, 45.0, 100.0, 3.0, 0, false},
        {"sizes for A and B", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             // A is typed, then B is chosen and typed; both sizes (4 and 5) reach the context, and
             // A's square grows to 40 units.
             TypeSize(s, IDC_SEQUIN_SET_SIZE, L"4");
             Choose(Box(s.m_pageSequins, IDC_SEQUIN_SET_TYPE), 1);
             TypeSize(s, IDC_SEQUIN_SET_SIZE, L"5");
             Ok(s);
         },
         nullptr, true, L"round", 4.0, 40.0, 100.0, 5.0, 0, false},
        {"a 2.4 mm form under 3.00", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             // The chooser opens here and chooseNarrow picks narrow. The field keeps 3.00, so the
             // 24-unit form is scaled to 30 units and keeps its own corner at 0.
             PressButton(s.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
             EXPECT_EQ(L"narrow", Text(s.m_pageSequins, IDC_SEQUIN_SET_NAME));
             EXPECT_EQ(L"3.00", Text(s.m_pageSequins, IDC_SEQUIN_SET_SIZE));
             Ok(s);
         },
         chooseNarrow, true, L"narrow", 3.0, 30.0, 0.0, 3.0, 0, false},
        {"the form it has", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             // Confirming the chooser without a pick leaves round at 3 mm and marks nothing
             // changed.
             PressButton(s.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
             Ok(s);
         },
         chooseSame, false, L"round", 3.0, 30.0, 100.0, 3.0, 0, false},
        {"inches: 0.10 survives", 1.0 / 25.4,
         [&](MachinePagesTest&, CMachineSheet& s) {
             onSequins(s);
             // At scale 1/25.4, A's 3 mm shows 0.12 (0.118 rounded) and B's 2.54 mm shows 0.10. OK
             // without typing keeps A at 3.0 rather than the 3.048 mm that 0.12 would give back,
             // because an unchanged field is not written.
             EXPECT_EQ(L"0.12", Text(s.m_pageSequins, IDC_SEQUIN_SET_SIZE));
             Choose(Box(s.m_pageSequins, IDC_SEQUIN_SET_TYPE), 1);
             EXPECT_EQ(L"0.10", Text(s.m_pageSequins, IDC_SEQUIN_SET_SIZE));
             Ok(s);
         },
         nullptr, false, L"round", 3.0, 30.0, 100.0, 2.54, 0, false},
        {"trim count 5", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             // 5 reaches nStopRun and marks the trim page changed, while the device pages stay
             // unchanged.
             TypeAndLeave(s, *s.m_pageCut.GetDlgItem(IDC_CUT_JUMPS), L"5");
             Ok(s);
         },
         nullptr, false, L"round", 3.0, 30.0, 100.0, 3.0, 5, true},
        {"trim count 8, the most export writes", 1.0,
         [](MachinePagesTest&, CMachineSheet& s) {
             // 8 is accepted; 9 is refused in BadInputTable.
             TypeAndLeave(s, *s.m_pageCut.GetDlgItem(IDC_CUT_JUMPS), L"8");
             Ok(s);
         },
         nullptr, false, L"round", 3.0, 30.0, 100.0, 3.0, 8, true},
        {"Cancel after typing", 1.0,
         [&](MachinePagesTest&, CMachineSheet& s) {
             // Typed on two pages, then Cancel: WriteBack is skipped, and the context keeps 0 and
             // 3 mm.
             TypeAndLeave(s, *s.m_pageCut.GetDlgItem(IDC_CUT_JUMPS), L"5");
             onSequins(s);
             TypeSize(s, IDC_SEQUIN_SET_SIZE, L"4.5");
             Cancel(s);
         },
         nullptr, false, L"round", 3.0, 30.0, 100.0, 3.0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's devices.
        ResetContext();
        // Device B is 25.4 units (2.54 mm) only for the inch case, so that it comes out as exactly
        // 0.10 inches; otherwise it is 30 units.
        SetDevice(m_context.SequinDevices[1], L"round", c.dSizeB == 2.54 ? 25.4 : 30.0, RGB(200, 0, 0));
        // Set only for the run and restored right after it, before the checks and the next case.
        g_dUnitScale = c.dUnitScale;
        CMachineSheet sheet(L"机器属性", nullptr, 0);
        const INT_PTR nResult = Run(sheet, 0, [&] { c.drive(*this, sheet); }, c.choose);
        g_dUnitScale = 1.0;
        if (nResult == IDOK)
            WriteBack(sheet);
        EXPECT_EQ(c.bSequinsChanged, nResult == IDOK && sheet.m_pageSequins.HasChanged());
        // No case touches the rhinestone page.
        EXPECT_FALSE(nResult == IDOK && sheet.m_pageRhinestones.HasChanged());
        EXPECT_EQ(c.bCutChanged, nResult == IDOK && sheet.m_pageCut.HasChanged());
        const DEVICE_DRAW& a = m_context.SequinDevices[0];
        EXPECT_EQ(c.pszNameA, std::wstring(a.strName));
        EXPECT_NEAR(c.dSizeA, a.dSize, 1e-9);
        const su_dRECT box = Box(a);
        EXPECT_NEAR(c.dWidthA, box.ptHigh.x - box.ptLow.x, 1e-9);
        // The low corner stays at 100 when a typed size scales the square, and moves to 0 only
        // with the narrow form.
        EXPECT_NEAR(c.dLowA, box.ptLow.x, 1e-9) << "scaled about the low corner";
        EXPECT_NEAR(c.dLowA, box.ptLow.y, 1e-9);
        // The reference group survives every write as the tail group.
        EXPECT_EQ(GROUP_INDEX::KIND_REFERENCE, a.lstGroup.GetTail().byKind);
        EXPECT_NEAR(c.dSizeB, m_context.SequinDevices[1].dSize, 1e-9);
        EXPECT_EQ(c.nStopRun, m_context.nStopRun);
        // No case gives bad input, so no message is raised.
        EXPECT_TRUE(Messages().empty());
    }
}

// A device that shows no size a user may give (a new installation's 0.00) takes the size of the form chosen for it,
// so that OK passes; a size typed before the form is kept.
TEST_F(MachinePagesTest, AFormChosenForADeviceWithoutASizeGivesItTheFormsSize)
{
    AddForm(L"SequinForm", L"narrow", 24.0);
    for (const wchar_t* pszTyped : {L"", L"4.00"})
    {
        SCOPED_TRACE(CStringA(pszTyped).GetString());
        ResetContext();
        DEVICE_DRAW& a = m_context.SequinDevices[0];
        // A device with no name, no outline and size 0, as on a new installation.
        a.strName.Empty();
        a.dSize = 0.0;
        a.lstPoint.RemoveAll();
        a.lstGroup.RemoveAll();
        CMachineSheet sheet(L"机器属性", nullptr, 0);
        const INT_PTR nResult = Run(
            sheet, 1,
            [&] {
                CSequinSetDlg& page = sheet.m_pageSequins;
                EXPECT_EQ(L"0.00", Text(page, IDC_SEQUIN_SET_SIZE));
                if (*pszTyped != L'\0')
                    TypeSize(sheet, IDC_SEQUIN_SET_SIZE, pszTyped);
                PressButton(page.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
                EXPECT_EQ(L"narrow", Text(page, IDC_SEQUIN_SET_NAME));
                // Without a typed size the field takes the form's own: 24 units gives 2.40.
                EXPECT_EQ(*pszTyped != L'\0' ? pszTyped : L"2.40", Text(page, IDC_SEQUIN_SET_SIZE));
                SaveScreenshot(sheet.m_hWnd, L"machine-sequin-new-device");
                Ok(sheet);
            },
            [](CDialog& chooser) {
                // Slot 0 is narrow, the library's only form.
                CVectorWnd& grid = static_cast<CFormChooser&>(chooser).GetGrid();
                const CPoint centre = grid.GetSlotRect(0).CenterPoint();
                grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
                grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
                chooser.SendMessage(WM_COMMAND, IDOK, 0);
            });
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(IDOK, nResult) << "OK passes";
        WriteBack(sheet);
        EXPECT_EQ(L"narrow", std::wstring(a.strName));
        // 2.4 mm comes from the form, or 4.0 mm from the field when a size was typed first.
        EXPECT_NEAR(*pszTyped != L'\0' ? 4.0 : 2.4, a.dSize, 1e-9);
    }
}

// A new installation's round form, 3 mm across, is smaller than its cell: its picture stands in the middle.
TEST_F(MachinePagesTest, TheRoundFormStandsInTheMiddleOfItsCell)
{
    // Puts the round form into the empty sequin library as a new installation does.
    ASSERT_TRUE(AddDefaultForm(FormLibrary::SEQUINS));
    CMachineSheet sheet(L"机器属性", nullptr, 0);
    Run(
        sheet, 1,
        [&] {
            PressButton(sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
            Cancel(sheet);
        },
        [](CDialog& chooser) {
            CVectorWnd& grid = static_cast<CFormChooser&>(chooser).GetGrid();
            CRect slot = grid.GetSlotRect(0);
            slot.DeflateRect(2, 2);  // inside the frame of the chosen cell
            // The bounding box of the black pixels freshly drawn in the slot, in slot coordinates,
            // which is why it is compared with half the slot's size.
            const CRect ring = PixelsBox(FreshPixels(grid.m_hWnd, slot), slot.Width(), RGB(0, 0, 0));
            ASSERT_FALSE(ring.IsRectEmpty());
            // A 3 mm form less than half the cell wide shows it was drawn at its own size rather
            // than stretched to fill the cell.
            EXPECT_LT(ring.Width(), slot.Width() / 2) << "never enlarged";
            EXPECT_NEAR(ring.CenterPoint().x, slot.Width() / 2, 2);
            EXPECT_NEAR(ring.CenterPoint().y, slot.Height() / 2, 2);
            SaveScreenshot(chooser.m_hWnd, L"machine-sequin-choose-round");
            chooser.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
}

// The rhinestone page: form and colour for device B; a chosen form that cannot be read leaves device A alone.
TEST_F(MachinePagesTest, RhinestoneFormAndColour)
{
    AddForm(L"Rhinestone", L"stone", 20.0);
    AddForm(L"Rhinestone", L"big", 50.0);
    // Answers the colour dialog at once with green and IDOK; other modal dialogs still go to Run's
    // hook.
    m_hook.m_answer = [](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
        if (info.nKind != afxModalCommonDialog)
            return FALSE;
        static_cast<CColorDialog*>(info.pObject)->m_cc.rgbResult = RGB(0, 255, 0);
        nResult = IDOK;
        return TRUE;
    };
    CMachineSheet sheet(L"机器属性", nullptr, 0);
    // Counts the choosers so that the second one can behave differently.
    int nChoosers = 0;
    const INT_PTR nResult = Run(
        sheet, 2,
        [&] {
            CRhinestoneSetDlg& page = sheet.m_pageRhinestones;
            // Device B is picked before the colour and form buttons are pressed, so both apply to
            // B.
            Choose(Box(page, IDC_RHINESTONE_SET_TYPE), 1);
            PressButton(page.GetDlgItem(IDC_RHINESTONE_SET_CHOOSE_COLOR)->m_hWnd);
            PressButton(page.GetDlgItem(IDC_RHINESTONE_SET_CHOOSE_FORM)->m_hWnd);
            EXPECT_EQ(L"big", Text(page, IDC_RHINESTONE_SET_NAME));
            SaveScreenshot(sheet.m_hWnd, L"machine-rhinestone-chosen");
            // Back on device A, the second chooser also picks big, but the hook deletes it from
            // the library first, so the page keeps A's stone.
            Choose(Box(page, IDC_RHINESTONE_SET_TYPE), 0);
            PressButton(page.GetDlgItem(IDC_RHINESTONE_SET_CHOOSE_FORM)->m_hWnd);
            EXPECT_EQ(L"stone", Text(page, IDC_RHINESTONE_SET_NAME));
            Ok(sheet);
        },
        [&](CDialog& chooser) {
            CVectorWnd& grid = static_cast<CFormChooser&>(chooser).GetGrid();
            const CPoint centre = grid.GetSlotRect(1).CenterPoint();
            grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
            grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
            // 0 for the first chooser (device B) and 1 for the second (device A).
            if (nChoosers++ == 1)
                DelSFormFromLib_Export(L"Rhinestone", L"big");  // gone before it is read
            chooser.SendMessage(WM_COMMAND, IDOK, 0);
        });
    m_hook.m_answer = nullptr;
    ASSERT_EQ(IDOK, nResult);
    WriteBack(sheet);
    EXPECT_TRUE(sheet.m_pageRhinestones.HasChanged());
    const DEVICE_DRAW& b = m_context.RhinestoneDevices[1];
    EXPECT_EQ(L"big", std::wstring(b.strName));
    EXPECT_EQ(RGB(0, 255, 0), b.crColor);
    // The size field held B's 2.00, so big's 50-unit outline is scaled to 2 mm.
    EXPECT_NEAR(2.0, b.dSize, 1e-9) << "the new form at the size in the field";
    // A's colour and form are untouched by the failed read.
    EXPECT_EQ(RGB(0, 0, 200), m_context.RhinestoneDevices[0].crColor);
    EXPECT_EQ(L"stone", std::wstring(m_context.RhinestoneDevices[0].strName));
}

// Without a design context the device pages stay empty and write nothing; a page written back after its window
// has gone (the view calls it after the sheet closed) is no fault.
TEST_F(MachinePagesTest, PagesWithoutContextAndClosedPages)
{
    // No SetDrawContext call is made, so both device pages run without a context.
    CMachineSheet sheet(L"机器属性", nullptr, 1);
    sheet.SetActivePage(1);
    // Only the sheet's idle is handled; the form and colour buttons are pressed with no context
    // behind them.
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        if (info.nKind != afxModalSheet)
            return;
        Pump();
        EXPECT_TRUE(Entries(Box(sheet.m_pageSequins, IDC_SEQUIN_SET_TYPE)).empty());
        PressButton(sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
        PressButton(sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_COLOR)->m_hWnd);
        Ok(sheet);
    };
    ASSERT_EQ(IDOK, sheet.DoModal());
    m_hook.m_onIdle = nullptr;
    // The sheet's windows are gone after DoModal, yet OnBnClickedOk is called as the view calls
    // it.
    EXPECT_EQ(NULL, sheet.m_pageSequins.GetSafeHwnd());
    sheet.m_pageSequins.OnBnClickedOk();
    sheet.m_pageRhinestones.OnBnClickedOk();
    // With no context there is nothing to write, so neither page reports a change.
    EXPECT_FALSE(sheet.m_pageSequins.HasChanged());
    EXPECT_FALSE(sheet.m_pageRhinestones.HasChanged());
}

// Bad input in the size fields and the trim count: the class library's message, the sheet stays open on the
// field, and after Cancel nothing is written.
TEST_F(MachinePagesTest, BadInputTable)
{
    struct Case
    {
        int nPage;
        int nField;
        const wchar_t* pszText;
        double dUnitScale;
    };
    // Sizes: not a number, empty, zero, negative, the out-of-range 0.4 and 101, a number followed
    // by letters, and 5 inches (127 mm) at scale 1/25.4. Trim counts: empty, past the int range,
    // just over 8, and far over.
    const Case cases[] = {
        {1, IDC_SEQUIN_SET_SIZE, L"abc", 1.0},   {1, IDC_SEQUIN_SET_SIZE, L"", 1.0},
        {1, IDC_SEQUIN_SET_SIZE, L"0", 1.0},     {1, IDC_SEQUIN_SET_SIZE, L"-2", 1.0},
        {1, IDC_SEQUIN_SET_SIZE, L"0.4", 1.0},   {1, IDC_SEQUIN_SET_SIZE, L"101", 1.0},
        {1, IDC_SEQUIN_SET_SIZE, L"4mm", 1.0},   {1, IDC_SEQUIN_SET_SIZE, L"5", 1.0 / 25.4},
        {2, IDC_RHINESTONE_SET_SIZE, L"x", 1.0}, {2, IDC_RHINESTONE_SET_SIZE, L"1e9", 1.0},
        {0, IDC_CUT_JUMPS, L"", 1.0},            {0, IDC_CUT_JUMPS, L"99999999999", 1.0},
        {0, IDC_CUT_JUMPS, L"9", 1.0},           {0, IDC_CUT_JUMPS, L"99999", 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nField << " \"" << CStringA(c.pszText).GetString() << "\"");
        ResetContext();
        g_dUnitScale = c.dUnitScale;
        CMachineSheet sheet(L"机器属性", nullptr, 0);
        const INT_PTR nResult = Run(sheet, c.nPage, [&] {
            CWnd& page = *sheet.GetActivePage();
            TypeAndLeave(sheet, *page.GetDlgItem(c.nField), c.pszText);
            Ok(sheet);
            // A refused OK leaves the sheet open.
            EXPECT_TRUE(IsSheetOpen(sheet)) << "OK refused";
            const std::vector<std::wstring> messages = Messages();
            // Exactly one message per refusal.
            ASSERT_EQ(1u, messages.size());
            // Only non-empty trim text is checked for the field name and the range.
            if (c.nField == IDC_CUT_JUMPS && *c.pszText != L'\0')
            {
                // Named, with the counts export writes; the field keeps what was typed.
                EXPECT_NE(std::wstring::npos, messages[0].find(L"把\"剪线\"格式化为跳针")) << messages[0];
                EXPECT_NE(std::wstring::npos, messages[0].find(L"0 和 8")) << messages[0];
                EXPECT_EQ(c.pszText, Text(sheet.m_pageCut, IDC_CUT_JUMPS));
            }
            if (c.nPage > 0)
            {
                // Another device is not offered while the size does not pass.
                CComboBox& type = Box(page, c.nPage == 1 ? IDC_SEQUIN_SET_TYPE : IDC_RHINESTONE_SET_TYPE);
                // Trying device B while the size is refused leaves device A selected; the message
                // this raises is discarded.
                Choose(type, 1);
                EXPECT_EQ(0, type.GetCurSel());
                Messages();
            }
            // Cancel closes the sheet without a write-back.
            Cancel(sheet);
        });
        g_dUnitScale = 1.0;
        EXPECT_EQ(IDCANCEL, nResult);
        // The context keeps the fixture's values after every case.
        EXPECT_NEAR(3.0, m_context.SequinDevices[0].dSize, 1e-9);
        EXPECT_NEAR(2.0, m_context.RhinestoneDevices[0].dSize, 1e-9);
        EXPECT_EQ(0, m_context.nStopRun);
    }
}
}  // namespace
