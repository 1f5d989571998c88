// The property bar in a frame under Wine and Xvfb: its pages and the fields of every stitch item, read back from the
// bar's child windows; the library lists; the bar font; the placement of the fields and their hiding in a narrow
// frame.
#include "CTopToolbar.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "PropBarIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// MFC needs one application object; this one exists only so the frame and the bar can be created
// in the tests.
class CTopToolbarTestApp : public CWinApp
{
public:
    CTopToolbarTestApp() : CWinApp(L"TopToolbarTest") {}
};
CTopToolbarTestApp g_app;

// What Fields() reads off the bar: the texts of the visible labels and the ids of the visible
// controls, each sorted by left edge.
struct Shown
{
    std::vector<std::wstring> labels;  // in the order they stand, left to right
    std::vector<UINT> controls;        // the control beside each label
};

class TopToolbarTest : public ::testing::Test
{
protected:
    // Each suite gets a fresh scratch folder as the program folder. Only the "Vector" motif
    // library is made, with two four-byte motifs whose names the motif item's list must show; the
    // other libraries stay absent, so their lists come out empty.
    static void SetUpTestSuite()
    {
        // A store of its own: one motif library with two motifs, the other libraries never made.
        s_pStore = new CScratchFolder(L"SorvaneTopToolbarStore");
        LiboraTest_SetProgramFolder(s_pStore->Path());
        CreateVMotifLib_Export(L"Vector");
        BYTE data[4] = {1, 2, 3, 4};
        AddVMotifToLib_Export(L"Vector", L"花瓣", 4, data);
        AddVMotifToLib_Export(L"Vector", L"叶子", 4, data);
    }
    // Removes the scratch store after the last test of the suite.
    static void TearDownTestSuite()
    {
        delete s_pStore;
        s_pStore = nullptr;
    }

    // Each test gets a new 1280 x 300 frame with the bar docked in it. The closing Resize runs the
    // same layout path as a user resize, so the fields are placed before any test reads them.
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Property bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 300)));
        ASSERT_TRUE(m_bar.CreateBar(m_pFrame));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        Resize(1280);
    }

    // The frame may already be gone, so it is destroyed only while its window still exists.
    void TearDown() override
    {
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    // Keeps the origin and the 300-pixel height and changes only the width. RecalcLayout resizes
    // the docked bar, LayoutControls places the fields in the new width, and Pump runs the queued
    // messages before any rectangle is read.
    void Resize(int nWidth)
    {
        m_pFrame->SetWindowPos(NULL, 0, 0, nWidth, 300, SWP_NOMOVE | SWP_NOZORDER);
        m_pFrame->RecalcLayout();
        m_bar.LayoutControls();
        Pump();
    }

    // Follows the same call order the frame uses: SetPage only stores the page, item and sub-item,
    // and UpdatePage builds the row.
    void Show(int nPage, int nItem, int nSubItem)
    {
        m_bar.SetPage(nPage, nItem, nSubItem);
        m_bar.UpdatePage();
        Pump();
    }

    // Returns the rectangle in bar client coordinates so that it can be compared with the field
    // area and the button. The id must name a control that has already been made.
    CRect RectOf(UINT nID) const
    {
        CRect rect;
        m_bar.GetDlgItem(nID)->GetWindowRect(&rect);
        m_bar.ScreenToClient(&rect);
        return rect;
    }
    // A field is made at its first showing.
    bool IsShown(UINT nID) const
    {
        // A control that has never been made has no window, so it counts as not shown.
        const CWnd* pField = m_bar.GetDlgItem(nID);
        return pField != nullptr && (pField->GetStyle() & WS_VISIBLE) != 0;
    }

    // The visible labels and the visible field controls, in their order along the bar.
    Shown Fields() const
    {
        // Scans every id from the first edit to the last label, which relies on those ids being
        // contiguous. Ids from IDC_PROPBAR_LABEL_FIRST up are labels and are read with their text;
        // the rest are field controls. Sorting the (left, value) pairs puts both in the order they
        // stand along the bar.
        Shown shown;
        std::vector<std::pair<int, std::wstring>> labels;
        std::vector<std::pair<int, UINT>> controls;
        for (UINT nID = IDC_PROPBAR_EDIT_FIRST; nID <= IDC_PROPBAR_LABEL_LAST; ++nID)
        {
            if (!IsShown(nID))
                continue;
            if (nID >= IDC_PROPBAR_LABEL_FIRST)
            {
                CString strText;
                m_bar.GetDlgItem(nID)->GetWindowText(strText);
                labels.push_back({RectOf(nID).left, strText.GetString()});
            }
            else
            {
                controls.push_back({RectOf(nID).left, nID});
            }
        }
        std::sort(labels.begin(), labels.end());
        std::sort(controls.begin(), controls.end());
        for (const auto& label : labels)
            shown.labels.push_back(label.second);
        for (const auto& control : controls)
            shown.controls.push_back(control.second);
        return shown;
    }

    // Reads a drop-down list's entries in list order; a list with no entries gives an empty
    // vector.
    std::vector<std::wstring> Entries(UINT nID) const
    {
        std::vector<std::wstring> entries;
        auto* pList = static_cast<CComboBox*>(m_bar.GetDlgItem(nID));
        for (int i = 0; i < pList->GetCount(); ++i)
        {
            CString strText;
            pList->GetLBText(i, strText);
            entries.push_back(strText.GetString());
        }
        return entries;
    }

    static CScratchFolder* s_pStore;
    CFrameWnd* m_pFrame = nullptr;
    CTopToolbar m_bar;
};
CScratchFolder* TopToolbarTest::s_pStore = nullptr;

// The test's own control ids, matched to the bar's slot order: the three edits the items place,
// then the stitch-type list (TYPES, the first list) and lists 1-3.
const UINT EDIT_1 = IDC_PROPBAR_EDIT_FIRST;
const UINT EDIT_2 = IDC_PROPBAR_EDIT_FIRST + 1;
const UINT EDIT_3 = IDC_PROPBAR_EDIT_FIRST + 2;
const UINT TYPES = IDC_PROPBAR_LIST_FIRST;
const UINT LIST_1 = IDC_PROPBAR_LIST_FIRST + 1;
const UINT LIST_2 = IDC_PROPBAR_LIST_FIRST + 2;
const UINT LIST_3 = IDC_PROPBAR_LIST_FIRST + 3;
}  // namespace

// Each case shows one page, item and sub-item and expects its labels and controls in bar order. On
// page 0, item 10 and item 12 (past the last item) show no fields at all. A few cases also save a
// screenshot.
TEST_F(TopToolbarTest, EveryItemShowsItsFieldsInOrder)
{
    struct Case
    {
        int nPage, nItem, nSubItem;
        std::vector<std::wstring> labels;
        std::vector<UINT> controls;
        const wchar_t* pszPicture;  // nullptr: none
    } cases[] = {
        {0, 1, 0, {L"填针类型:", L"运针步长:", L"弦高要求:", L"重复方式:"}, {TYPES, EDIT_1, LIST_1, LIST_2},
         L"propbar-run"},
        {0, 2, 0, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"自动分割:"}, {TYPES, EDIT_1, LIST_1, LIST_2}, nullptr},
        {0, 3, 1, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"偏移类型:", L"A偏移", L"B偏移"},
         {TYPES, EDIT_1, LIST_1, LIST_2, EDIT_2, EDIT_3}, L"propbar-tatami-offsets"},
        {0, 3, 2, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"偏移类型:", L"偏移角度"},
         {TYPES, EDIT_1, LIST_1, LIST_2, EDIT_2}, L"propbar-tatami-angle"},
        {0, 3, 3, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"偏移类型:", L"标准图案"},
         {TYPES, EDIT_1, LIST_1, LIST_2, LIST_3}, L"propbar-tatami-pattern"},
        {0, 3, 0, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"偏移类型:"}, {TYPES, EDIT_1, LIST_1, LIST_2}, nullptr},
        {0, 4, 0, {L"填针类型:", L"针迹间距:", L"平针数目:"}, {TYPES, EDIT_1, EDIT_2}, nullptr},
        {0, 5, 0, {L"填针类型:", L"针迹间距:", L"针迹长度:", L"弦高要求:", L"尖端类型:"},
         {TYPES, EDIT_1, EDIT_2, LIST_1, LIST_2}, nullptr},
        {0, 6, 4, {L"填针类型:", L"X方向:", L"Y方向:", L"主题图案:"}, {TYPES, EDIT_1, EDIT_2, LIST_1}, nullptr},
        {0, 7, 0, {L"填针类型:", L"针迹间距:", L"针迹长度:", L"排布类型:", L"纹理图案:"},
         {TYPES, EDIT_1, EDIT_2, LIST_1, LIST_2}, nullptr},
        {0, 8, 0, {L"填针类型:", L"落点类型:", L"针迹间距:", L"针迹长度:", L"第二层:"},
         {TYPES, LIST_1, EDIT_1, EDIT_2, LIST_2}, L"propbar-grid"},
        {0, 9, 0, {L"填针类型:", L"针迹间距:", L"针迹长度:"}, {TYPES, EDIT_1, EDIT_2}, nullptr},
        {0, 11, 0, {L"填针类型:", L"针迹间距:", L"长度", L"毛巾绣运针长度:"}, {TYPES, EDIT_1, EDIT_2, EDIT_3}, nullptr},
        {0, 10, 0, {}, {}, nullptr},
        {0, 12, 0, {}, {}, nullptr},
        {3, 2, 0, {L"填针类型:", L"针迹间距:", L"尖端类型:", L"自动分割:"}, {TYPES, EDIT_1, LIST_1, LIST_2},
         L"propbar-page3"},
    };
    for (const Case& c : cases)
    {
        Show(c.nPage, c.nItem, c.nSubItem);
        SCOPED_TRACE(testing::Message() << c.nPage << "/" << c.nItem << "/" << c.nSubItem);
        const Shown shown = Fields();
        EXPECT_EQ(c.labels, shown.labels);
        EXPECT_EQ(c.controls, shown.controls);
        // Page 0 always keeps the start and end buttons, whatever item is shown.
        EXPECT_TRUE(m_bar.m_bShowCodeButtons);
        if (c.pszPicture != nullptr)
            SaveScreenshot(m_bar.m_hWnd, c.pszPicture);
    }
}

// Each page is shown with item 2. The test checks the page's stitch types in list order; a page
// without a type list must show no labels either, and the code buttons must be shown or hidden as
// the page requires.
TEST_F(TopToolbarTest, PagesListTheirStitchTypesAndCodeButtons)
{
    struct Case
    {
        int nPage;
        std::vector<std::wstring> types;  // empty: the list is not shown
        bool bCodeButtons;
    } cases[] = {
        {0, {L"平针", L"平包针", L"榻榻米", L"E字针", L"周线针", L"主题针", L"纹理针", L"格子针", L"直线针", L"毛巾绣"}, true},
        {3, {L"平包针", L"榻榻米", L"E字针", L"纹理针", L"直线针", L"周线针"}, true},
        {7, {L"平针", L"平包针", L"榻榻米", L"E字针", L"纹理针", L"直线针"}, true},
        {8, {L"平包针", L"榻榻米", L"E字针", L"纹理针", L"主题针", L"格子针", L"毛巾绣"}, true},
        {2, {L"平针", L"主题针"}, true},
        {9, {L"平针"}, true},
        {12, {L"平包针", L"E字针"}, true},
        {1, {}, true},
        {10, {}, true},
        {13, {}, false},
    };
    for (const Case& c : cases)
    {
        // Item 2 appears in the type list of both page 3 and page 12, so the same item can be used
        // to test every page.
        Show(c.nPage, 2, 0);
        SCOPED_TRACE(c.nPage);
        EXPECT_EQ(!c.types.empty(), IsShown(TYPES));
        if (!c.types.empty())
            EXPECT_EQ(c.types, Entries(TYPES));
        else
            EXPECT_TRUE(Fields().labels.empty());
        EXPECT_EQ(c.bCodeButtons, IsShown(IDC_PROPBAR_STARTCODE));
        EXPECT_EQ(c.bCodeButtons, IsShown(IDC_PROPBAR_ENDCODE));
        if (c.nPage == 13)
            SaveScreenshot(m_bar.m_hWnd, L"propbar-page13");
    }
    // A page above 13 changes neither the list nor the buttons.
    Show(13, 2, 0);
    // Page 14 comes straight after page 13, so the start button must stay hidden from the page-13
    // row.
    Show(14, 2, 0);
    EXPECT_FALSE(IsShown(IDC_PROPBAR_STARTCODE));
}

// Fixed lists keep their entries in order. The motif list gets its names from the suite's store,
// in the order the motifs were added.
TEST_F(TopToolbarTest, ListsHoldTheirEntriesAndTheLibrariesNames)
{
    Show(0, 3, 0);
    EXPECT_EQ((std::vector<std::wstring>{L"凿口", L"正方", L"尖端"}), Entries(LIST_1));
    EXPECT_EQ((std::vector<std::wstring>{L"参数偏移", L"分割线", L"标准图案"}), Entries(LIST_2));
    Show(0, 8, 0);
    EXPECT_EQ((std::vector<std::wstring>{L"无要求", L"交点", L"中点"}), Entries(LIST_1));
    EXPECT_EQ((std::vector<std::wstring>{L"有", L"无"}), Entries(LIST_2));
    Show(0, 6, 4);
    EXPECT_EQ((std::vector<std::wstring>{L"花瓣", L"叶子"}), Entries(LIST_1));
    // Libraries never made have no names.
    Show(0, 3, 3);
    EXPECT_TRUE(Entries(LIST_3).empty());
    Show(0, 7, 0);
    EXPECT_TRUE(Entries(LIST_2).empty());
}

// Fields are made, in the bar font, when a page first places them; those no item places are never made.
TEST_F(TopToolbarTest, FieldsAreMadeInTheBarFontAtTheirFirstPlacing)
{
    // Before any page is shown, only the row built in SetUp exists, so the second edit has not
    // been made yet.
    EXPECT_EQ(nullptr, m_bar.GetDlgItem(EDIT_2)) << "the run page places no second edit";
    // Tatami sub-items 1 and 3 between them place EDIT_2, EDIT_3 and LIST_3, and the towel item
    // places EDIT_3. After these calls every slot an item can place has been made.
    for (int nSubItem : {1, 3})
        Show(0, 3, nSubItem);
    Show(0, 11, 0);
    // Every control and label made so far must carry the bar font. Ids that were never made are
    // skipped.
    for (UINT nID = IDC_PROPBAR_EDIT_FIRST; nID <= IDC_PROPBAR_LABEL_LAST; ++nID)
    {
        CWnd* pControl = m_bar.GetDlgItem(nID);
        if (pControl == nullptr)
            continue;
        LOGFONTW font = {};
        ASSERT_TRUE(::GetObjectW(reinterpret_cast<HFONT>(pControl->SendMessage(WM_GETFONT)), sizeof(font), &font));
        EXPECT_EQ(-12, font.lfHeight) << nID;
        EXPECT_EQ(400, font.lfWeight) << nID;
        EXPECT_EQ(0x22, font.lfPitchAndFamily) << nID;
        EXPECT_EQ(std::wstring(L"宋体"), font.lfFaceName) << nID;
    }
    for (UINT nID : {EDIT_1, EDIT_2, EDIT_3, TYPES, LIST_1, LIST_2, LIST_3})
        EXPECT_NE(nullptr, m_bar.GetDlgItem(nID)) << nID;
    // The fourth and fifth edits, the list outside the slots and the last two lists are never
    // placed by any item, so they must never exist.
    for (UINT nID : {IDC_PROPBAR_EDIT_FIRST + 3, IDC_PROPBAR_EDIT_LAST, IDC_PROPBAR_LIST_OTHER,
                     IDC_PROPBAR_LIST_FIRST + 4, IDC_PROPBAR_LIST_LAST})
        EXPECT_EQ(nullptr, m_bar.GetDlgItem(nID)) << nID;
    // With no code button used, the start and end values are still equal.
    EXPECT_TRUE(m_bar.IsCodePairEqual());
}

TEST_F(TopToolbarTest, FieldsStandInARowAndANarrowFrameHidesThemFromTheRight)
{
    // The tatami offsets row has six fields, enough for the narrow frame to cut some of them.
    Show(0, 3, 1);
    // The worked example: each label 8 pixels after the last control and as wide as its text in the bar font plus
    // 7, each control 4 pixels after its label, 60 pixels for an edit and 100 for a list.
    CRect rectArea;
    m_bar.GetDlgItem(IDC_PROPBAR_FIELDS)->GetWindowRect(&rectArea);
    m_bar.ScreenToClient(&rectArea);
    CClientDC dc(&m_bar);
    CFont* pOld = dc.SelectObject(m_bar.GetDlgItem(IDC_PROPBAR_LABEL_FIRST)->GetFont());
    // The layout starts at the field area's left edge. The first label sits at area left + 8, and
    // each later label at the previous control's right + 4 + 8. For example, with the area at 200
    // the first label starts at 208; with a 40-pixel text it ends at 263, an edit then runs from
    // 267 to 327, and the next label starts at 339.
    int x = rectArea.left;
    const UINT controls[] = {TYPES, EDIT_1, LIST_1, LIST_2, EDIT_2, EDIT_3};
    for (int i = 0; i < 6; ++i)
    {
        const UINT nLabel = IDC_PROPBAR_LABEL_FIRST + i;
        CString strLabel;
        m_bar.GetDlgItem(nLabel)->GetWindowText(strLabel);
        const CRect rectLabel = RectOf(nLabel);
        EXPECT_EQ(x + 8, rectLabel.left) << i;
        EXPECT_EQ(x + dc.GetTextExtent(strLabel).cx + 15, rectLabel.right) << i;
        const CRect rectControl = RectOf(controls[i]);
        EXPECT_EQ(rectLabel.right + 4, rectControl.left) << i;
        // Ids from TYPES up are lists, so they must be 100 pixels wide; edits must be 60.
        EXPECT_EQ(controls[i] >= TYPES ? 100 : 60, rectControl.Width()) << i;
        x = rectControl.right + 4;
    }
    dc.SelectObject(pOld);
    // The property-sheet button keeps its place at the right end, the area reaching up to it.
    const CRect rectButton = RectOf(IDC_PROPBAR_PROPERTIES);
    CRect rectClient;
    m_bar.GetClientRect(&rectClient);
    // The button is 10 pixels in from the client's right edge and 4 from its top. The field area
    // must end 4 pixels before the button.
    EXPECT_EQ(rectClient.right - 10, rectButton.right);
    EXPECT_EQ(4, rectButton.top);
    EXPECT_EQ(rectButton.left - 4, rectArea.right);

    // At 640 pixels some fields no longer fit. The ones still shown must be a leading run of the
    // row, from the left, and the last one must end inside the area.
    Resize(640);
    const Shown narrow = Fields();
    ASSERT_LT(narrow.controls.size(), 6u);
    ASSERT_GT(narrow.controls.size(), 0u);
    EXPECT_EQ(std::vector<UINT>(controls, controls + narrow.controls.size()), narrow.controls);
    m_bar.GetDlgItem(IDC_PROPBAR_FIELDS)->GetWindowRect(&rectArea);
    m_bar.ScreenToClient(&rectArea);
    EXPECT_LE(RectOf(narrow.controls.back()).right, rectArea.right);
    SaveScreenshot(m_bar.m_hWnd, L"propbar-narrow");
    // Widening the frame again must bring all six fields back.
    Resize(1280);
    EXPECT_EQ(6u, Fields().controls.size());
}

TEST(TopToolbarWithoutFrame, CreationFailsWithoutParentWindow)
{
    // The parent has no window, so the bar cannot be created: CreateBar returns FALSE and leaves
    // no window handle behind.
    CWnd parent;  // never created
    CTopToolbar bar;
    EXPECT_FALSE(bar.CreateBar(&parent));
    EXPECT_EQ(nullptr, bar.GetSafeHwnd());
}
