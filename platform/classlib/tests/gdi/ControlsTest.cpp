// The control wrappers on real controls, children of a window of the layer.
#include "AwayFromPointer.h"
#include "ClassLib.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// Drives the control wrapper classes against real Windows controls, each created as a child of a
// visible parent window that SetUp builds fresh for every test and TearDown destroys. Each test
// creates one kind of control with an id from this enumeration, which counts up by one from 100.
// It calls the wrapper's methods and checks the results the control itself gives back: item lists,
// prefix and exact searches, selections, images, ranges and buddies. The parent routes NM_CLICK
// from the list view with kListCtrlId to OnListClick, so the click test reads the clicked row back
// from m_nClickedRow.
enum {
    kListId = 100,
    kComboId,
    kOwnerComboId,
    kComboExId,
    kListCtrlId,
    kEditId,
    kButtonId,
    kStaticId,
    kSliderId,
    kSpinId
};

// The parent: records the row of NM_CLICK from the list view.
class CParentWnd : public CWnd
{
public:
    // Starts at -2 rather than -1, because NMITEMACTIVATE reports -1 for a click on no item; the
    // test can then tell "no notification arrived" from "clicked empty space".
    int m_nClickedRow = -2;

protected:
    // The cast holds because a list view's NM_CLICK carries an NMITEMACTIVATE; iItem is the row
    // under the click.
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_nClickedRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Only NM_CLICK from the control with kListCtrlId is handled, so notifications from the other
// controls reach no handler here.
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
ON_NOTIFY(NM_CLICK, kListCtrlId, &CParentWnd::OnListClick)
END_MESSAGE_MAP()

// An owner-drawn combo box recording what reaches its virtual members.
class CRecordingCombo : public CComboBox
{
public:
    // Counts each measure request and gives every item the same 18-pixel height, as
    // CBS_OWNERDRAWFIXED uses one height for all items.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
    {
        ++m_nMeasured;
        lpMIS->itemHeight = 18;
    }
    // itemID is -1 when the control draws with no item to show, such as an empty selection; those
    // calls are skipped so m_drawnData only holds the data of real items.
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        if (lpDIS->itemID != static_cast<UINT>(-1))
            m_drawnData.push_back(lpDIS->itemData);
    }
    int m_nMeasured = 0;
    std::vector<ULONG_PTR> m_drawnData;
};

class ControlsTest : public ::testing::Test
{
protected:
    // ASSERT in SetUp stops the test before its body when the parent cannot be created, so no
    // control is created without a parent.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("控件"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      AwayFromPointer(600, 400), nullptr, 0));
    }
    // Destroying the parent also destroys every child control that is still alive.
    void TearDown() override { m_parent.DestroyWindow(); }

    // Rows sit 30 pixels apart and are 25 high, for example Place(2) gives (10, 70, 290, 95).
    CRect Place(int row) const { return CRect(10, 10 + row * 30, 290, 10 + row * 30 + 25); }

    CParentWnd m_parent;
};
} // namespace

TEST_F(ControlsTest, ListBoxKeepsItsItemsTextsAndData)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | LBS_NOTIFY, CRect(10, 10, 200, 200),
                            &m_parent, kListId));
    // Without LBS_SORT, AddString appends, and InsertString at 0 shifts the others, giving the
    // order 填充, 平针, 缎纹; the checks on items 1 and 2 follow from that order.
    EXPECT_EQ(0, list.AddString(_T("平针")));
    EXPECT_EQ(1, list.AddString(_T("缎纹")));
    EXPECT_EQ(0, list.InsertString(0, _T("填充")));
    EXPECT_EQ(3, list.GetCount());
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(CString(_T("平针")), text);
    EXPECT_EQ(2, list.GetTextLen(2));
    // text still holds 平针 here, so an empty result shows the call cleared it.
    list.GetText(7, text);
    EXPECT_TRUE(text.IsEmpty()) << "an index out of range gives an empty text";

    // FindString matches a prefix, so 缎 finds 缎纹 at index 2, while FindStringExact needs the whole
    // text and fails.
    EXPECT_EQ(2, list.FindString(-1, _T("缎")));
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, _T("缎")));
    EXPECT_EQ(1, list.FindStringExact(-1, _T("平针")));
    list.SetItemData(2, 0xABCD);
    EXPECT_EQ(0xABCDu, list.GetItemData(2));

    EXPECT_EQ(0, list.GetSelCount());
    // Index -1 selects every item; this works only because LBS_EXTENDEDSEL makes the list
    // multi-select.
    list.SetSel(-1, TRUE);
    EXPECT_EQ(3, list.GetSelCount());
    list.SetSel(1, FALSE);
    EXPECT_EQ(0, list.GetSel(1));
    EXPECT_GT(list.GetSel(2), 0);
    // DeleteString returns the number of items left, 3 - 1 = 2.
    EXPECT_EQ(2, list.DeleteString(0));
    list.ResetContent();
    EXPECT_EQ(0, list.GetCount());
}

TEST_F(ControlsTest, ComboBoxSearchesWrapFromTheItemAfterTheStart)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 200, 200), &m_parent, kComboId));
    for (LPCTSTR item : {_T("ab"), _T("abc"), _T("b")})
        combo.AddString(item);
    struct Case
    {
        int nStartAfter;
        LPCTSTR lpszPrefix;
        int nExpected;
    } cases[] = {{-1, _T("ab"), 0}, {0, _T("ab"), 1}, {1, _T("ab"), 0}, {0, _T("b"), 2}, {-1, _T("x"), CB_ERR}};
    for (const Case& c : cases)
        EXPECT_EQ(c.nExpected, combo.FindString(c.nStartAfter, c.lpszPrefix))
            << c.nStartAfter << " " << c.lpszPrefix;
    EXPECT_EQ(1, combo.FindStringExact(-1, _T("ABC"))) << "exact search ignores case";

    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(CString(_T("abc")), text);
    EXPECT_EQ(3, combo.GetLBTextLen(1));
    combo.GetLBText(5, text);
    EXPECT_TRUE(text.IsEmpty());
    // SelectString returns the index it selected and makes it the current selection.
    EXPECT_EQ(2, combo.SelectString(-1, _T("b")));
    EXPECT_EQ(2, combo.GetCurSel());
    // CBS_DROPDOWN gives the combo an edit part, so the window text can differ from every item in
    // the list.
    combo.SetWindowText(_T("自定义"));
    combo.GetWindowText(text);
    EXPECT_EQ(CString(_T("自定义")), text) << "the edit part's text";
    combo.SetItemData(0, 7);
    EXPECT_EQ(7u, combo.GetItemData(0));
}

TEST_F(ControlsTest, OwnerDrawnComboBoxMeasuresAndDrawsThroughItsObject)
{
    CRecordingCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 200, 200), &m_parent, kOwnerComboId));
    // WM_MEASUREITEM goes to the parent window, which has no handler for it, so a non-zero count
    // shows the message was passed on to the combo's own object.
    EXPECT_GT(combo.m_nMeasured, 0) << "measured while the control was created";
    // CBS_HASSTRINGS keeps the text in the control, while itemData carries 0xFF. Selecting the
    // item and redrawing makes the closed combo draw it, so its data is the last one recorded.
    int index = combo.AddString(_T("红"));
    combo.SetItemData(index, 0xFF);
    combo.SetCurSel(index);
    combo.RedrawWindow();
    ASSERT_FALSE(combo.m_drawnData.empty());
    EXPECT_EQ(0xFFu, combo.m_drawnData.back());
}

TEST_F(ControlsTest, ComboBoxExHoldsItemsWithImages)
{
    CComboBoxEx combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &m_parent, kComboExId));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 2, 1));
    // SetImageList returns the list that was set before, none for a new control.
    EXPECT_EQ(nullptr, combo.SetImageList(&images));
    EXPECT_EQ(&images, combo.GetImageList());

    LPCTSTR texts[] = {_T("线A"), _T("线B"), _T("线C")};
    for (int i = 0; i < 3; ++i) {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = const_cast<LPTSTR>(texts[i]);
        // Images alternate 0, 1, 0, so item 2 reads back image 0 below.
        item.iImage = item.iSelectedImage = i % 2;
        EXPECT_EQ(i, combo.InsertItem(&item));
    }
    EXPECT_EQ(3, combo.GetCount());
    EXPECT_EQ(1, combo.FindStringExact(-1, _T("线B")));

    TCHAR buffer[16] = {};
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE;
    item.iItem = 2;
    item.pszText = buffer;
    // cchTextMax matches the 16 TCHARs of buffer, so the control cannot write past it.
    item.cchTextMax = 16;
    ASSERT_TRUE(combo.GetItem(&item));
    EXPECT_STREQ(_T("线C"), buffer);
    EXPECT_EQ(0, item.iImage);

    combo.SetCurSel(2);
    EXPECT_EQ(2, combo.GetCurSel());
    // DeleteItem returns the number of items left.
    EXPECT_EQ(2, combo.DeleteItem(0));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
    // Setting nullptr hands back the list, so the control no longer points at images, which is
    // destroyed before combo at the end of the scope.
    EXPECT_EQ(&images, combo.SetImageList(nullptr));
}

TEST_F(ControlsTest, ListCtrlReportsRowsTextsAndTheClickedRow)
{
    CListCtrl list;
    // LVS_SHAREIMAGELISTS keeps the control from destroying its image lists, so images stays owned
    // by the local CImageList.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHAREIMAGELISTS, CRect(0, 0, 400, 300),
                            &m_parent, kListCtrlId));
    // SetExtendedStyle returns the previous extended style, which is 0 for a new control.
    EXPECT_EQ(0u, list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), list.GetExtendedStyle());
    EXPECT_EQ(0, list.InsertColumn(0, _T("序号"), LVCFMT_LEFT, 80));
    EXPECT_EQ(1, list.InsertColumn(1, _T("名称"), LVCFMT_CENTER, 200, 1));

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 1));
    list.SetImageList(&images, LVSIL_SMALL);
    EXPECT_EQ(&images, list.GetImageList(LVSIL_SMALL));

    for (int row = 0; row < 3; ++row) {
        CString number;
        number.Format(_T("%d"), row + 1);
        EXPECT_EQ(row, list.InsertItem(row, number, 0));
        EXPECT_TRUE(list.SetItemText(row, 1, _T("亮片")));
    }
    EXPECT_EQ(3, list.GetItemCount());
    EXPECT_EQ(CString(_T("2")), list.GetItemText(1, 0));
    // 700 characters force GetItemText to retry with a larger buffer.
    CString longText(_T('针'), 700);
    list.SetItem(2, 1, LVIF_TEXT, longText, 0, 0, 0, 0);
    EXPECT_EQ(longText, list.GetItemText(2, 1)) << "texts longer than the first buffer";
    // Row 9 does not exist, so the text comes back empty.
    EXPECT_TRUE(list.GetItemText(9, 0).IsEmpty());

    CRect rowRect;
    ASSERT_TRUE(list.GetItemRect(1, &rowRect, LVIR_BOUNDS));
    EXPECT_GT(rowRect.Height(), 0);
    // The point is 20 pixels into row 1 at its vertical centre, in the list's client coordinates.
    LPARAM point = MAKELPARAM(rowRect.left + 20, rowRect.CenterPoint().y);
    // The button-up is queued before the button-down is sent, because the control handles the send
    // at once and checks for a drag by reading the queue; finding the release there makes the
    // press a click.
    list.PostMessage(WM_LBUTTONUP, 0, point); // waiting in the queue for the control's drag check
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    MSG msg;
    // Dispatches whatever is still queued, so every pending message is handled before the row is
    // checked.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    EXPECT_EQ(1, m_parent.m_nClickedRow);

    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ControlsTest, EditSelectsReplacesAndLimits)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Place(0), &m_parent, kEditId));
    edit.SetWindowText(_T("绣花机"));
    // Selects the second character; GetSel packs the start in the low word and the end in the high
    // word.
    edit.SetSel(1, 2);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(1, start);
    EXPECT_EQ(2, end);
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(1, 2)), edit.GetSel());
    // Replaces 花 with 花花, giving 绣花花机.
    edit.ReplaceSel(_T("花花"));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(_T("绣花花机")), text);

    edit.SetWindowText(_T(""));
    // The limit of 3 cuts the five characters ReplaceSel inserts down to the first three.
    edit.LimitText(3);
    edit.ReplaceSel(_T("12345"));
    edit.GetWindowText(text);
    EXPECT_EQ(CString(_T("123")), text);
    // This overload takes the packed form, so MAKELONG(0, 1) selects from 0 up to 1.
    edit.SetSel(MAKELONG(0, 1));
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(1, end);
}

TEST_F(ControlsTest, MultiLineEditWithWantReturnTakesEnter)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(10, 10, 200, 100),
                            &m_parent, kEditId));
    edit.SetWindowText(_T("ab"));
    // Puts the caret between a and b, where ES_WANTRETURN lets Enter insert a line break.
    edit.SetSel(1, 1);
    edit.SendMessage(WM_CHAR, VK_RETURN, 0);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(_T("a\r\nb")), text);
}

TEST_F(ControlsTest, ButtonAndStaticShowImagesAndReturnThePreviousOne)
{
    CButton check;
    ASSERT_TRUE(check.Create(_T("预览"), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, Place(0), &m_parent, kButtonId));
    EXPECT_EQ(BST_UNCHECKED, check.GetCheck());
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, check.GetCheck());
    // GetState reports the check state in its low bits, so BST_CHECKED is set in it.
    EXPECT_NE(0u, check.GetState() & BST_CHECKED);

    CButton picture;
    // The id is kButtonId + 50 so it differs from the check box, which is still alive.
    ASSERT_TRUE(picture.Create(nullptr, WS_CHILD | WS_VISIBLE | BS_BITMAP, Place(1), &m_parent, kButtonId + 50));
    CBitmap first, second;
    ASSERT_TRUE(first.CreateBitmap(8, 8, 1, 32, nullptr));
    ASSERT_TRUE(second.CreateBitmap(8, 8, 1, 32, nullptr));
    EXPECT_EQ(nullptr, picture.SetBitmap(first));
    EXPECT_EQ(static_cast<HBITMAP>(first), picture.SetBitmap(second));
    EXPECT_EQ(static_cast<HBITMAP>(second), picture.GetBitmap());

    CStatic icon;
    ASSERT_TRUE(icon.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, Place(2), &m_parent, kStaticId));
    HICON hIcon = ::LoadIconW(nullptr, IDI_INFORMATION);
    // LoadIcon with a null instance returns a shared system icon, which is never destroyed here.
    EXPECT_EQ(nullptr, icon.SetIcon(hIcon));
    EXPECT_EQ(hIcon, icon.GetIcon());

    CStatic bitmap;
    ASSERT_TRUE(bitmap.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, Place(3), &m_parent, kStaticId + 1));
    EXPECT_EQ(nullptr, bitmap.SetBitmap(first));
    EXPECT_EQ(static_cast<HBITMAP>(first), bitmap.GetBitmap());
    // Both controls let go of the bitmaps, because first and second are destroyed before picture
    // and bitmap leave scope.
    bitmap.SetBitmap(nullptr);
    picture.SetBitmap(nullptr);
}

TEST_F(ControlsTest, SliderKeepsItsPositionInsideTheRange)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, Place(0), &m_parent, kSliderId));
    // The range is 1 to 20; SetPos clamps into it, so 50 becomes 20 and -3 becomes 1.
    slider.SetRange(1, 20, TRUE);
    for (int pos : {5, 20, 1}) {
        slider.SetPos(pos);
        EXPECT_EQ(pos, slider.GetPos());
    }
    slider.SetPos(50);
    EXPECT_EQ(20, slider.GetPos());
    slider.SetPos(-3);
    EXPECT_EQ(1, slider.GetPos());
}

TEST_F(ControlsTest, SpinButtonHasItsBuddyRangeAndPosition)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, Place(0), &m_parent, kEditId));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(0, 0, 3, 6), &m_parent,
                            kSpinId));
    // SetBuddy returns the previous buddy, none for a new control.
    EXPECT_EQ(nullptr, spin.SetBuddy(&buddy));
    EXPECT_EQ(&buddy, spin.GetBuddy());

    // SetRange32 allows positions past 16 bits, so 70000 is kept; SetPos returns the old position
    // 0.
    spin.SetRange32(-100000, 100000);
    EXPECT_EQ(0, spin.SetPos(70000));
    EXPECT_EQ(70000, spin.GetPos());
    spin.SetRange(0, 10);
    spin.SetPos(4);
    EXPECT_EQ(4, spin.GetPos());
    // Step 1 from the start, step 10 after one second; a single key press therefore moves by 1,
    // from 4 to 5.
    UDACCEL accel[2] = {{0, 1}, {1, 10}};
    EXPECT_TRUE(spin.SetAccel(2, accel));
    spin.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(5, spin.GetPos()) << "the arrow key steps the position";
}

TEST_F(ControlsTest, ToolTipIsAPopupOfTheToolTipClass)
{
    CToolTipCtrl tip;
    // Created with a parent, the tooltip is an owned popup, not a child window.
    ASSERT_TRUE(tip.Create(&m_parent));
    TCHAR className[64] = {};
    ::GetClassNameW(tip.m_hWnd, className, 64);
    EXPECT_STREQ(TOOLTIPS_CLASSW, className);
    EXPECT_NE(0u, tip.GetStyle() & WS_POPUP);
    EXPECT_EQ(m_parent.m_hWnd, ::GetWindow(tip.m_hWnd, GW_OWNER));
    // SWP_NOSIZE, SWP_NOMOVE and SWP_NOACTIVATE leave only the Z-order to change.
    EXPECT_TRUE(tip.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
}

TEST_F(ControlsTest, ComboBoxExItemsWithoutTextCloseTheirList)
{
    CComboBoxEx combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &m_parent, kComboExId));
    // A picture alone, an empty text, a text that is emptied afterwards.
    COMBOBOXEXITEM items[3] = {};
    // Item 0 has no CBEIF_TEXT at all, item 1 an empty text, and item 2 gets an empty text through
    // SetItem.
    items[0].mask = CBEIF_IMAGE;
    items[1].mask = CBEIF_TEXT | CBEIF_IMAGE;
    items[1].pszText = const_cast<LPTSTR>(_T(""));
    items[2].mask = CBEIF_TEXT;
    items[2].pszText = const_cast<LPTSTR>(_T("线A"));
    for (int i = 0; i < 3; ++i) {
        items[i].iItem = i;
        ASSERT_EQ(i, combo.InsertItem(&items[i]));
    }
    items[2].pszText = const_cast<LPTSTR>(_T(""));
    ASSERT_TRUE(combo.SetItem(&items[2]));
    for (int i = 0; i < 3; ++i) {
        combo.SetCurSel(i);
        combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
        EXPECT_TRUE(combo.SendMessage(CB_GETDROPPEDSTATE));
        combo.SendMessage(CB_SHOWDROPDOWN, FALSE);  // Wine's control read the missing text here
        EXPECT_FALSE(combo.SendMessage(CB_GETDROPPEDSTATE));
        // The buffer starts as "?" so a call that writes nothing fails the check below.
        TCHAR buffer[8] = _T("?");
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT;
        item.iItem = i;
        item.pszText = buffer;
        item.cchTextMax = 8;
        ASSERT_TRUE(combo.GetItem(&item));
        EXPECT_STREQ(_T(""), buffer) << "item " << i;
    }
    // An empty text exactly matches the first of the three empty items, index 0.
    EXPECT_EQ(0, combo.FindStringExact(-1, _T("")));
}
