// The sequin and rhinestone commands from the view with the real store in a program folder of the test's own: new
// forms from the selection, wrap lines, the loaders that give a new design's devices their forms, and the machine
// properties written into the design.
#include "CFigoraEngine.h"
#include "CFormChooser.h"
#include "CMachineSheet.h"
#include "CRecordingApp.h"
#include "CThreadDefine.h"
#include "CViewMapping.h"
#include "EngineMessages.h"
#include "FieldRefusal.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "GeometryHelpers.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "Localisation.h"
#include "MotifsIds.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "ViewStoreFixture.h"
#include "resource.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::wstring>;

class ViewSequinsTest : public ViewStoreFixture
{
protected:
    void Run(UINT nCommand, const std::vector<std::function<void(CWnd&)>>& drivers) { RunWindows(nCommand, drivers); }
    static std::function<void(CWnd&)> Name(const wchar_t* pszName, std::wstring* pCaption = nullptr)
    {
        return [=](CWnd& dialog) {
            if (pCaption != nullptr)
                *pCaption = TextOf(dialog).GetString();
            dialog.GetDlgItem(IDC_NEW_NAME)->SetWindowText(pszName);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
            // A refused name keeps the prompt open, and the user cancels.
            if (dialog.ContinueModal())
                dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        };
    }
    static Strings Forms(const wchar_t* pszLib)
    {
        CStringList names;
        GetSFormEnum_Export(pszLib, names);
        Strings result;
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
            result.push_back(names.GetNext(pos).GetString());
        return result;
    }
    Strings Messages()
    {
        Strings result(TestApp().m_messages.begin(), TestApp().m_messages.end());
        TestApp().m_messages.clear();
        return result;
    }
    // A 90 x 90 pixel fill saved as a form of the library.
    void SaveForm(UINT nCommand, const wchar_t* pszName)
    {
        DrawCompoundFill(m_pView, CPoint(40, 40), CSize(90, 90));
        Run(nCommand, {Name(pszName)});
        EXPECT_EQ(Messages(), Strings{L"添加文件成功"});
    }
    static double Width(const DEVICE_DRAW& device)
    {
        su_dRECT box;
        GetGroupListBoundRect(&device.lstPoint, &device.lstGroup, &box);
        return box.ptHigh.x - box.ptLow.x;
    }
};
}  // namespace

TEST_F(ViewSequinsTest, NewFormsFromTheSelection)
{
    DrawCompoundFill(m_pView, CPoint(40, 40), CSize(90, 90));
    std::wstring strCaption;
    Run(ID_SEQUIN_SHAPE_NEW, {Name(L"round", &strCaption)});
    EXPECT_EQ(strCaption, L"新建亮片");
    EXPECT_EQ(Messages(), Strings{L"添加文件成功"});
    Run(ID_RHINESTONE_SHAPE_NEW, {Name(L"stone", &strCaption)});
    EXPECT_EQ(strCaption, L"新建镶钻");
    EXPECT_EQ(Messages(), Strings{L"添加文件成功"});
    EXPECT_EQ(Forms(L"SequinForm"), (Strings{L"圆形", L"round"})) << "after the new installation's round form";
    EXPECT_EQ(Forms(L"Rhinestone"), (Strings{L"圆形", L"stone"}));

    // The same name again, or none: the prompt refuses it and stays open; Cancel then ends the command silently.
    Run(ID_SEQUIN_SHAPE_NEW, {Name(L"round")});
    EXPECT_EQ(Messages(), Strings{L"名称：已有这个名称，请换一个名称。"});
    Run(ID_SEQUIN_SHAPE_NEW, {Name(L"")});
    EXPECT_EQ(Messages(), Strings{L"名称：请输入一个名称，最多 255 个字符。"});
    Run(ID_RHINESTONE_SHAPE_NEW, {[](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_TRUE(Messages().empty());
    // Nothing selected: the engine gives no form.
    SelectNone();
    Run(ID_RHINESTONE_SHAPE_NEW, {Name(L"none")});
    EXPECT_EQ(Messages(), Strings{L"得到形状数据失败"});
    EXPECT_EQ(Forms(L"Rhinestone"), (Strings{L"圆形", L"stone"}));
}

// A library the store cannot create is told, not skipped in silence (a store no design window has seeded yet).
TEST_F(ViewSequinsTest, ALibraryThatCannotBeCreatedIsTold)
{
    DrawCompoundFill(m_pView, CPoint(40, 40), CSize(90, 90));
    CScratchFolder store;
    LiboraTest_SetProgramFolder(store.Path());
    LiboraTest_InjectFault(LIBORA_TEST_FAIL_WRITE);
    Run(ID_SEQUIN_SHAPE_NEW, {Name(L"round")});
    LiboraTest_InjectFault(LIBORA_TEST_NO_FAULT);
    EXPECT_EQ(Messages(), Strings{L"添加文件失败\n库文件无法写入：它所在的文件夹可能是只读的，或者磁盘已满。"});
    EXPECT_EQ(TestApp().m_nLastType & MB_TYPEMASK, UINT(MB_OK)) << "one button";
    EXPECT_TRUE(Forms(L"SequinForm").empty());
}

TEST_F(ViewSequinsTest, NewWrapLinesAreStoredUnderTheirNames)
{
    std::wstring strCaption;
    Run(ID_SEQUIN_THREAD_NEW, {[&](CWnd& dialog) {
            strCaption = TextOf(dialog).GetString();
            auto notify = [&](int nID, int nCode) {
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
            };
            dialog.SetDlgItemText(IDC_THREAD_DEFINE_COUNT, L"3");
            notify(IDC_THREAD_DEFINE_COUNT, EN_KILLFOCUS);
            for (const wchar_t* pszName : {L"three", L"tri"})
            {
                dialog.SetDlgItemText(IDC_THREAD_DEFINE_NAME, pszName);
                notify(IDC_THREAD_DEFINE_NAME, CBN_EDITCHANGE);
                notify(IDC_THREAD_DEFINE_SAVE, BN_CLICKED);
            }
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        }});
    EXPECT_EQ(strCaption, L"自定义包线");
    CStringList names;
    EXPECT_EQ(2, GetSqThreadEnum_Export(L"SequinThread", names));
    SEQUIN_LINE line;
    line.strName = L"tri";
    ASSERT_EQ(0, ReadSqThread_Export(L"SequinThread", line));
    EXPECT_EQ(3, line.lstAngle.GetCount());
    EXPECT_TRUE(Messages().empty());
}

// A new view's loaders: device i takes form i, the last form once they run out (a library without forms first gets
// the round form); the colour is light grey, the size the form's width in millimetres, the last group the
// reference. A fresh design is not marked modified.
TEST_F(ViewSequinsTest, LoadersGiveANewDesignsDevicesTheLibrarysForms)
{
    struct Case
    {
        const char* name;
        Strings sequins;
        Strings stones;
        Strings expectedSequins;
        Strings expectedStones;
    };
    const Case cases[] = {
        {"a new installation", {}, {}, {L"圆形", L"圆形", L"圆形", L"圆形"}, {L"圆形", L"圆形"}},
        {"one form each", {L"a"}, {L"s"}, {L"a", L"a", L"a", L"a"}, {L"s", L"s"}},
        {"two forms each", {L"a", L"b"}, {L"s", L"t"}, {L"a", L"b", L"b", L"b"}, {L"s", L"t"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScratchFolder store;
        LiboraTest_SetProgramFolder(store.Path());
        for (const std::wstring& name : c.sequins)
            SaveForm(ID_SEQUIN_SHAPE_NEW, name.c_str());
        for (const std::wstring& name : c.stones)
            SaveForm(ID_RHINESTONE_SHAPE_NEW, name.c_str());
        CTessaloomView* pView = NewView();
        ASSERT_NE(pView, nullptr);
        MYCDC& dc = Context(pView);
        for (int i = 0; i < MYCDC::SEQUIN_DEVICES; ++i)
            EXPECT_EQ(c.expectedSequins[i], std::wstring(dc.SequinDevices[i].strName)) << i;
        for (int i = 0; i < MYCDC::RHINESTONE_DEVICES; ++i)
            EXPECT_EQ(c.expectedStones[i], std::wstring(dc.RhinestoneDevices[i].strName)) << i;
        const SEQUIN_DRAW& a = dc.SequinDevices[0];
        EXPECT_EQ(RGB(0xDC, 0xDC, 0xDC), a.crColor);
        EXPECT_NEAR(a.dSize, LogicValueToUser(Width(a)), 1e-9);
        EXPECT_GT(a.dSize, 1.0);
        EXPECT_EQ(GROUP_INDEX::KIND_REFERENCE, a.lstGroup.GetTail().byKind);
        if (!c.sequins.empty())
        {
            EXPECT_EQ(GROUP_INDEX::KIND_PLAIN, a.lstGroup.GetHead().byKind) << "only the last group";
        }
        EXPECT_FALSE(GetObjModifiedFlag(&dc)) << "a fresh design is not modified";
        // No wrap line in the library: the engine still gets one, (1, 1, {0.0}).
        const SEQUIN_LINE& line = CFigoraEngine::Of(&dc)->currentWrapLine;
        EXPECT_EQ(1, line.nNumber);
        EXPECT_EQ(1, line.byType);
        EXPECT_EQ(1, line.lstAngle.GetCount());
        pView->GetDocument()->OnCloseDocument();
        Pump();
    }
}

// A new installation: each form library holds the round form, the devices take it (3 mm sequins, 2 mm stones), and
// a run line given sequins by the effect button shows its drops as light-grey rings over the line, which stays
// visible within them.
TEST_F(ViewSequinsTest, ASequinOnANewInstallationIsARingThatLeavesTheStitchesVisible)
{
    EXPECT_EQ(Forms(L"SequinForm"), Strings{L"圆形"});
    EXPECT_EQ(Forms(L"Rhinestone"), Strings{L"圆形"});
    MYCDC& dc = Context(m_pView);
    for (const SEQUIN_DRAW& device : dc.SequinDevices)
        EXPECT_NEAR(3.0, device.dSize, 1e-9);
    for (const RHINESTONE_DRAW& device : dc.RhinestoneDevices)
        EXPECT_NEAR(2.0, device.dSize, 1e-9);

    DrawRunLine(m_pView, CPoint(60, 200));
    SelectNone();
    m_pView->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_FIT, 0);
    Pump();
    // The column up from the line's start, and the line on its right, as the line shows without sequins.
    const POINT start = CViewMapping(dc).ToClient(dc.pStitchList->GetHead().x, dc.pStitchList->GetHead().y);
    const int nRadius = static_cast<int>(dc.dZoom * UserValueToLogic(1.5));
    ASSERT_GT(nRadius, 20) << "the line fills the view";
    auto Column = [&] {
        std::vector<COLORREF> column;
        for (int dy = 1; dy <= nRadius + 5; ++dy)
            column.push_back(PixelAt(m_pView, CPoint(start.x, start.y - dy)));
        return column;
    };
    const std::vector<COLORREF> plain = Column();
    const COLORREF crLine = PixelAt(m_pView, CPoint(start.x + nRadius / 2, start.y));

    m_pView->SendMessage(WM_COMMAND, ID_SELECT_ALL, 0);
    Pump();
    m_pFrame->SendMessage(WM_COMMAND, ID_EFFECT_SEQUIN, 0);
    Pump();
    ASSERT_EQ(1, CFigoraEngine::Of(&dc)->Objects().back()->effect.sequin.bOn);
    SelectNone();
    ASSERT_EQ(start.x, CViewMapping(dc).ToClient(dc.pStitchList->GetHead().x, dc.pStitchList->GetHead().y).x);
    const std::vector<COLORREF> dropped = Column();
    const auto band = std::find(dropped.begin(), dropped.end(), dc.SequinDevices[0].crColor);
    ASSERT_NE(band, dropped.end()) << "a ring in the device colour";
    const int nInside = static_cast<int>(band - dropped.begin());
    EXPECT_GE(nInside, nRadius - nRadius / 4 - 2) << "a band an eighth of the drop's width wide, at its rim";
    // Beyond the marks on the drop's stitch (its function code), what lies under the ring shows within it.
    const int MARKS = 4;
    EXPECT_TRUE(std::equal(dropped.begin() + MARKS, band, plain.begin() + MARKS)) << "within the ring";
    EXPECT_EQ(crLine, PixelAt(m_pView, CPoint(start.x + nRadius / 2, start.y))) << "and the line through it";
    SaveScreenshot(m_pFrame->m_hWnd, L"SequinRingsOnANewInstallation");
}

// The library's first wrap line reaches the engine; an opened design keeps the devices saved with it.
TEST_F(ViewSequinsTest, LoadersTakeTheFirstWrapLineAndKeepAnOpenedDesignsDevices)
{
    SaveForm(ID_SEQUIN_SHAPE_NEW, L"round");
    SEQUIN_LINE saved;
    saved.strName = L"cross";
    saved.byType = 2;
    saved.lstAngle.AddTail(45.0);
    saved.lstAngle.AddTail(135.0);
    ASSERT_EQ(0, AddSqThread_Export(L"SequinThread", saved));
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    const SEQUIN_LINE& line = CFigoraEngine::Of(&Context(pView))->currentWrapLine;
    EXPECT_EQ(CString(L"cross"), line.strName);
    EXPECT_EQ(2, line.lstAngle.GetCount());

    MYCDC& dc = Context(pView);
    dc.SequinDevices[1].strName = L"mine";
    dc.SequinDevices[1].crColor = RGB(1, 2, 3);
    DrawRunLine(pView, CPoint(60, 200));
    const std::wstring strPath = std::wstring(m_store.Path()) + L"\\devices.tsf";
    ASSERT_TRUE(pView->GetDocument()->OnSaveDocument(strPath.c_str()));
    SaveForm(ID_SEQUIN_SHAPE_NEW, L"other");  // the library changes meanwhile
    CTessaloomView* pOpened = OpenView(strPath);
    ASSERT_NE(pOpened, nullptr);
    ASSERT_NE(pOpened, pView);
    MYCDC& opened = Context(pOpened);
    EXPECT_EQ(CString(L"圆形"), opened.SequinDevices[0].strName);
    EXPECT_EQ(CString(L"mine"), opened.SequinDevices[1].strName);
    EXPECT_EQ(RGB(1, 2, 3), opened.SequinDevices[1].crColor);
    EXPECT_FALSE(GetObjModifiedFlag(&opened));
}

// 机器属性 from the menu: OK at once changes and repaints nothing; a resized device is written, taken into use
// (the design is modified) and repainted; a trim count is kept and reaches the machine file.
TEST_F(ViewSequinsTest, MachinePropertiesTable)
{
    SaveForm(ID_SEQUIN_SHAPE_NEW, L"round");
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
    MYCDC& dc = Context(m_pView);
    const double dWas = dc.SequinDevices[0].dSize;
    const double dWidthWas = Width(dc.SequinDevices[0]);
    struct Case
    {
        const char* name;
        std::function<void(CMachineSheet&)> drive;
        bool bModified;
        bool bRepainted;
        double dSizeA;
        int nStopRun;
    };
    auto ok = [](CMachineSheet& sheet) { PressButton(SheetButton(sheet, IDOK)); };
    const Case cases[] = {
        {"OK at once", ok, false, false, dWas, 0},
        {"Cancel after a size", [&](CMachineSheet& sheet) {
             sheet.SetActivePage(1);
             Pump();
             TypeAndLeave(sheet, *sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_SIZE), L"4.5");
             PressButton(SheetButton(sheet, IDCANCEL));
         }, false, false, dWas, 0},
        {"device A 4.5", [&](CMachineSheet& sheet) {
             sheet.SetActivePage(1);
             Pump();
             TypeAndLeave(sheet, *sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_SIZE), L"4.5");
             ok(sheet);
         }, true, true, 4.5, 0},
        {"trim count 5", [&](CMachineSheet& sheet) {
             TypeAndLeave(sheet, *sheet.m_pageCut.GetDlgItem(IDC_CUT_JUMPS), L"5");
             ok(sheet);
         }, true, false, 4.5, 5},
        {"trim count 99999 typed: refused twice, the field keeps it; 8 then taken", [&](CMachineSheet& sheet) {
             CGeneralEdit& field = static_cast<CGeneralEdit&>(*sheet.m_pageCut.GetDlgItem(IDC_CUT_JUMPS));
             ExpectTypedValueRefusedTwice(sheet, field, L"99999",
                                          L"把\"剪线\"格式化为跳针：机器文件里一次剪线写成的跳针数有上限，0 为默认值。"
                                          L"\n请输入一个介于 0 和 8 之间的数字。");
             SaveScreenshot(sheet.m_hWnd, L"machine_cut_refused");
             EXPECT_EQ(5, dc.nStopRun) << "nothing stored";
             ClickAndRetype(field, L"8");
             ClickWithPointer(SheetButton(sheet, IDOK));
         }, true, false, 4.5, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetObjModifiedFlag(&dc, 0);
        m_pView->UpdateWindow();
        std::wstring strCaption;
        Run(ID_STITCH_MACHINE_PROPERTIES, {[&](CWnd& wnd) {
                strCaption = TextOf(wnd).GetString();
                c.drive(static_cast<CMachineSheet&>(wnd));
            }});
        EXPECT_EQ(strCaption, L"机器属性");
        EXPECT_EQ(c.bModified, GetObjModifiedFlag(&dc));
        EXPECT_EQ(c.bRepainted, ::GetUpdateRect(m_pView->m_hWnd, nullptr, FALSE) != FALSE);
        EXPECT_NEAR(c.dSizeA, dc.SequinDevices[0].dSize, 1e-9);
        EXPECT_NEAR(dWidthWas * c.dSizeA / dWas, Width(dc.SequinDevices[0]), 1e-6);
        EXPECT_EQ(c.nStopRun, dc.nStopRun);
        Pump();
    }

    // Two run lines, the first ending in a trim: the DST file holds eight zero-length jumps for it.
    DrawRunLine(m_pView, CPoint(60, 200));
    SetFunctionCode_Draw(&dc, FunctionCode::TRIM, 0, false);
    DrawRunLine(m_pView, CPoint(60, 300));
    const std::wstring strPath = std::wstring(m_store.Path()) + L"\\trims.dst";
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strPath.c_str()));
    std::ifstream file(strPath.c_str(), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 512u);
    std::vector<int> runs;
    int nRun = 0;
    for (size_t i = 512; i + 3 <= bytes.size(); i += 3)
    {
        const bool bZeroJump = bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 0x83;
        if (bZeroJump)
            ++nRun;
        if (!bZeroJump && nRun > 0)
        {
            runs.push_back(nRun);
            nRun = 0;
        }
    }
    EXPECT_EQ(runs, std::vector<int>{8});
}

// A language file that translates the library names changes none of the libraries addressed: forms are saved,
// listed, deleted from the chooser and loaded under the program's own names.
TEST_F(ViewSequinsTest, TranslatedLibraryNamesAddressTheSameLibraries)
{
    CScratchFolder language;
    const std::wstring strText = L"\xFEFF[String]\r\n6141=Pailletten\r\n6142=Faden\r\n6147=Strass\r\n";
    const BYTE* pBytes = reinterpret_cast<const BYTE*>(strText.c_str());
    language.Write(L"other.lng", std::vector<BYTE>(pBytes, pBytes + strText.size() * sizeof(wchar_t)));
    wcscpy(g_szLanguageFile, language.PathOf(L"other.lng").GetString());
    SaveForm(ID_SEQUIN_SHAPE_NEW, L"round");
    SaveForm(ID_SEQUIN_SHAPE_NEW, L"star");
    SaveForm(ID_RHINESTONE_SHAPE_NEW, L"stone");
    size_t nShown = 0;
    Run(ID_STITCH_MACHINE_PROPERTIES,
        {[&](CWnd& wnd) {
             CMachineSheet& sheet = static_cast<CMachineSheet&>(wnd);
             sheet.SetActivePage(1);
             Pump();
             PressButton(sheet.m_pageSequins.GetDlgItem(IDC_SEQUIN_SET_CHOOSE_FORM)->m_hWnd);
             PressButton(SheetButton(sheet, IDCANCEL));
         },
         [&](CWnd& wnd) {
             CFormChooser& chooser = static_cast<CFormChooser&>(wnd);
             nShown = size_t(chooser.GetGrid().GetItemCount());
             const CPoint centre = chooser.GetGrid().GetSlotRect(2).CenterPoint();
             chooser.GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
             chooser.GetGrid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
             chooser.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SEQUIN_CHOOSE_DELETE, BN_CLICKED),
                                 LPARAM(::GetDlgItem(chooser.m_hWnd, IDC_SEQUIN_CHOOSE_DELETE)));
             chooser.SendMessage(WM_COMMAND, IDCANCEL, 0);
         }});
    CTessaloomView* pView = NewView();
    g_szLanguageFile[0] = 0;
    EXPECT_EQ(3u, nShown) << "the new installation's round form first";
    EXPECT_EQ(Forms(L"SequinForm"), (Strings{L"圆形", L"round"}));
    EXPECT_EQ(Forms(L"Rhinestone"), (Strings{L"圆形", L"stone"}));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(CString(L"round"), Context(pView).SequinDevices[3].strName);
    EXPECT_EQ(CString(L"stone"), Context(pView).RhinestoneDevices[1].strName);
}
