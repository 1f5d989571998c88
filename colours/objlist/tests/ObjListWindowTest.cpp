// The colour-object window's buttons and closing, and re-ordering by number through its dialog.
#include "CFigoraEngine.h"
#include "CGeneralEdit.h"
#include "COBJReSortDlg.h"
#include "CRecordingApp.h"
#include "Figora.h"
#include "ObjListFixture.h"
#include "ObjListIds.h"

namespace
{
// The expand button's caption while the blocks are open; the test reads it after reopening them.
// EXPAND below is the caption once every block is collapsed.
const wchar_t COLLAPSE[] = L"\xFE3D";
const wchar_t EXPAND[] = L"\xFE3E";

// Adds two helpers on the fixture's dialog. ClickButton pumps messages after BM_CLICK, so the
// button's handler has run before the test reads captions, line counts or window sizes.
class ObjListWindow : public ObjListFixture
{
public:
    CString ButtonText(int nID)
    {
        CString strText;
        m_dlg.GetDlgItemText(nID, strText);
        return strText;
    }
    void ClickButton(int nID)
    {
        m_dlg.GetDlgItem(nID)->SendMessage(BM_CLICK);
        Pump();
    }
};

// Five objects: red, red, blue, red, green (lines 0-4 with the red block open).
class ObjListResort : public ObjListFixture
{
public:
    // The objects are added before Open so the list is built from all five. Messages are then
    // cleared, so each test starts with none and a refusal shows as a new entry.
    void SetUp() override
    {
        ObjListFixture::SetUp();
        for (int nColour : {RED_INDEX, RED_INDEX, BLUE_INDEX, RED_INDEX, GREEN_INDEX})
            Add(Spec{{nColour}});
        Open();
        TestApp().m_messages.clear();
    }
    // Re-sorts through the dialog with the text typed into the number field and the side; Cancel when OK is
    // refused.
    void Resort(const wchar_t* pszNumber, bool bBefore, const wchar_t* pszScreenshot = nullptr)
    {
        // The idle callback runs inside the dialog's modal loop. It checks the defaults (After
        // checked, number "1"), may take a screenshot, types the number, picks the side and
        // presses OK.
        CScriptHook hook;
        hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COBJReSortDlg)));
            const HWND hDialog = info.hWnd;
            EXPECT_EQ(::IsDlgButtonChecked(hDialog, IDC_RESORT_AFTER), BST_CHECKED);
            wchar_t szNumber[16] = L"";
            ::GetDlgItemTextW(hDialog, IDC_RESORT_NUMBER, szNumber, 16);
            EXPECT_STREQ(szNumber, L"1");
            if (pszScreenshot != nullptr)
                ExpectShownWhole(hDialog, pszScreenshot);
            ::SendMessageW(::GetDlgItem(hDialog, IDC_RESORT_NUMBER), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszNumber));
            ::SendMessageW(::GetDlgItem(hDialog, bBefore ? IDC_RESORT_BEFORE : IDC_RESORT_AFTER), BM_CLICK, 0, 0);
            // The count is taken just before OK, so a refusal message shows as growth. Cancel then
            // ends the modal loop, so the WM_COMMAND below returns instead of leaving the dialog
            // open.
            const size_t nMessages = TestApp().m_messages.size();
            ::SendMessageW(::GetDlgItem(hDialog, IDOK), BM_CLICK, 0, 0);
            if (TestApp().m_messages.size() > nMessages)  // refused: the dialog stays for another number
                ::SendMessageW(::GetDlgItem(hDialog, IDCANCEL), BM_CLICK, 0, 0);
        };
        // The hook is set only around the re-sort command and removed right after it.
        AfxSetModalHook(&hook);
        List().SendMessage(WM_COMMAND, ID_OBJLIST_RESORT, 0);
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(hook.m_bTimedOut);
        // Repaints so the list shows the new order before the next click or check.
        Paint();
    }
};
}  // namespace

// Three red objects, one blue and two green give six lines with all blocks open. Collapsed, they
// give one line per colour: three.
TEST_F(ObjListWindow, ButtonsCollapseNarrowAndLocate)
{
    AddMany(3, RED_INDEX);
    Add(Spec{{BLUE_INDEX}});
    AddMany(2, GREEN_INDEX);
    Open();
    EXPECT_EQ(List().LineCount(), 6);
    ClickButton(IDC_OBJLIST_EXPAND);
    EXPECT_EQ(ButtonText(IDC_OBJLIST_EXPAND), EXPAND);
    EXPECT_TRUE(List().IsAllCollapsed());
    EXPECT_EQ(List().LineCount(), 3);
    ClickButton(IDC_OBJLIST_EXPAND);
    EXPECT_EQ(ButtonText(IDC_OBJLIST_EXPAND), COLLAPSE);
    EXPECT_EQ(List().LineCount(), 6) << "the single blue object stays one line";

    Click(CPoint(150, 300));  // on nothing
    EXPECT_FALSE(m_dlg.GetDlgItem(IDC_OBJLIST_LOCATE)->IsWindowEnabled());
    Click(CellOf(3));  // the blue object
    EXPECT_TRUE(m_dlg.GetDlgItem(IDC_OBJLIST_LOCATE)->IsWindowEnabled());

    // A click on a box opens or closes its block, and the button follows.
    ClickButton(IDC_OBJLIST_EXPAND);
    Paint();
    ASSERT_FALSE(List().Boxes().empty());
    const CPoint box = List().Boxes()[0].rect.CenterPoint();
    // The first box belongs to the red block. Opening it gives 3 red + 1 blue + 1 green = 5 lines,
    // and the caption goes back to COLLAPSE.
    Click(box);
    EXPECT_EQ(List().LineCount(), 5);
    EXPECT_EQ(ButtonText(IDC_OBJLIST_EXPAND), COLLAPSE);

    // The normal position is saved before narrowing, so widening again can be checked to restore
    // exactly the same rectangle.
    WINDOWPLACEMENT before = {};
    before.length = sizeof(before);
    m_dlg.GetWindowPlacement(&before);
    ClickButton(IDC_OBJLIST_NARROW);
    CRect narrow;
    m_dlg.GetWindowRect(&narrow);
    EXPECT_EQ(narrow.Width(), CObjColorDlg::NARROW_WIDTH);
    EXPECT_EQ(ButtonText(IDC_OBJLIST_NARROW), L"<<>>");
    ClickButton(IDC_OBJLIST_NARROW);
    WINDOWPLACEMENT after = {};
    after.length = sizeof(after);
    m_dlg.GetWindowPlacement(&after);
    EXPECT_TRUE(::EqualRect(&before.rcNormalPosition, &after.rcNormalPosition));
    EXPECT_EQ(ButtonText(IDC_OBJLIST_NARROW), L">><<");

    // Closing hides the window and tells the view the user no longer wants it.
    m_dlg.SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_FALSE(m_dlg.IsShown());
    EXPECT_NE(m_dlg.GetSafeHwnd(), nullptr);
    EXPECT_EQ(List().RowCount(), 0) << "a hidden window holds no rows";
}

// A Publish after adding moves the design's revision, and the list becomes stale. The next Paint
// rebuilds it and clears the flag.
TEST_F(ObjListWindow, TheListRebuildsWhenTheDesignChangedAndOnlyThen)
{
    AddMany(2, RED_INDEX);
    Open();
    EXPECT_FALSE(List().IsStale());
    Add(Spec{{BLUE_INDEX}});
    Publish();  // the design changed: its revision moves
    EXPECT_TRUE(List().IsStale());
    Paint();
    EXPECT_FALSE(List().IsStale());
    EXPECT_EQ(List().RowCount(), 2);
    Click(CellOf(2));
    EXPECT_FALSE(List().IsStale()) << "a click's own selection needs no rebuild";
}

TEST_F(ObjListResort, ReordersByTheNumbersThePaintShows)
{
    Click(CellOf(3));
    Resort(L"1", true, L"object-list-resort");
    EXPECT_EQ(Order(), (std::vector<int>{3, 0, 1, 2, 4}));
    EXPECT_TRUE(TestApp().m_messages.empty());
    // The selection follows the moved object. Placing it before itself leaves the order as it was.
    Resort(L"1", true);  // object 1 is the selected one now
    EXPECT_EQ(Order(), (std::vector<int>{3, 0, 1, 2, 4}));
    // Order {3, 0, 1, 2, 4}: number 3 is object 1. Taking object 3 out gives {0, 1, 2, 4}, and
    // inserting it after object 1 gives {0, 1, 3, 2, 4}.
    Resort(L"3", false);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 2, 4}));
    // A number naming no object is refused as every field refuses, naming the numbers there are.
    const struct
    {
        const wchar_t* pszNumber;
        const wchar_t* pszRefusal;
    } refused[] = {{L"0", L"对象#：请输入一个介于 1 和 5 之间的数字。"},
                   {L"6", L"对象#：请输入一个介于 1 和 5 之间的数字。"},
                   {L"", L"对象#：请输入一个数字。"},
                   {L"x", L"对象#：请输入一个数字。"}};
    // Each refused entry leaves the order unchanged and adds exactly one message. "0" and "6" fall
    // outside 1 to 5, while "" and "x" are not numbers.
    for (const auto& c : refused)
    {
        SCOPED_TRACE(testing::Message() << "number \"" << CStringA(c.pszNumber).GetString() << "\"");
        TestApp().m_messages.clear();
        Resort(c.pszNumber, true);
        EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 2, 4}));
        EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{c.pszRefusal});
    }
}

TEST_F(ObjListResort, TheNumbersSpinRunsFromOneToTheListedObjects)
{
    // The dialog runs on its own, with no list behind it, so only its fields are checked.
    COBJReSortDlg dlg(nullptr);
    dlg.m_nMaxNumber = 70000;  // beyond 16 bits
    const struct
    {
        const wchar_t* pszBefore;
        UINT nKey;
        const wchar_t* pszAfter;
    } steps[] = {{L"1", VK_DOWN, L"1"},
                 {L"1", VK_UP, L"2"},
                 {L"69999", VK_UP, L"70000"},
                 {L"70000", VK_UP, L"70000"},
                 {L"70000", VK_DOWN, L"69999"}};
    CScriptHook hook;
    // The steps check the spin at both ends. Down at 1 stays at 1, up at 70000 stays at 70000, and
    // 69999 steps up without being cut to 16 bits.
    hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        CGeneralEdit& number = dlg.m_fields.Edit(IDC_RESORT_NUMBER);
        EXPECT_NEAR(number.GetMin(), 1.0, 1e-5);
        EXPECT_NEAR(number.GetMax(), 70000.0, 1e-5);
        for (const auto& step : steps)
        {
            number.SetWindowText(step.pszBefore);
            number.SendMessage(WM_KEYDOWN, step.nKey, 1);  // the arrow keys reach the spin button
            EXPECT_EQ(TextOf(number), CString(step.pszAfter)) << CStringA(step.pszBefore).GetString();
        }
        ::SendMessageW(::GetDlgItem(info.hWnd, IDOK), BM_CLICK, 0, 0);
    };
    AfxSetModalHook(&hook);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    AfxSetModalHook(nullptr);
    // The last step leaves 69999 in the field, and OK writes it back along with the default side.
    EXPECT_EQ(dlg.m_nNumber, 69999);
    EXPECT_EQ(dlg.m_strPosition, CString(COBJReSortDlg::AFTER));
}
