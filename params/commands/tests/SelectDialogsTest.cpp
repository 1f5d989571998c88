// Selecting by thread colour and by input method: the colour list's entries and pictures, what each choice
// selects in the engine while the dialog is open, and what OK and Cancel leave.
#include "CRunByColorDlg.h"
#include "CSelectByInput.h"
#include "CommandDialogsIds.h"
#include "TestDesign.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Each test gets a fresh design: SetUp starts it, and TearDown stops it, then pumps the messages
// left behind.
class SelectDialogs : public ::testing::Test, public TestDesign
{
public:
    // A failed start ends the test before it adds any objects.
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override
    {
        Stop();
        Pump();
    }

    // Runs the dialog: at first idle the script sees it, the engine's selection as it opened, and ends it.
    void Run(CDialog& dlg, const std::function<void(HWND, const std::vector<bool>&)>& script)
    {
        Publish();
        CScriptHook hook;
        // The script runs inside the modal loop and ends the dialog itself; the hook is removed
        // once DoModal returns.
        hook.m_onIdle = [&](const AFX_MODAL_INFO& info) { script(info.hWnd, Selected()); };
        AfxSetModalHook(&hook);
        dlg.DoModal();
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(hook.m_bTimedOut);
    }
    // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE that a user's choice would bring is
    // sent by hand.
    static void Choose(HWND hDialog, int nList, int nEntry)
    {
        const HWND hList = ::GetDlgItem(hDialog, nList);
        ::SendMessageW(hList, CB_SETCURSEL, nEntry, 0);
        ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(nList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    }
    // BM_CLICK goes to the button itself, which then sends the dialog the same command a mouse
    // click would.
    static void Press(HWND hDialog, int nButton) { ::SendMessageW(::GetDlgItem(hDialog, nButton), BM_CLICK, 0, 0); }
    // Reads each entry's text through CBEM_GETITEMW into a 64-character buffer, so it is meant for
    // a picture list.
    static std::vector<std::wstring> Entries(HWND hList)
    {
        std::vector<std::wstring> out;
        for (int i = 0, n = static_cast<int>(::SendMessageW(hList, CB_GETCOUNT, 0, 0)); i < n; ++i)
        {
            wchar_t szText[64] = L"";
            COMBOBOXEXITEMW item = {};
            item.mask = CBEIF_TEXT;
            item.iItem = i;
            item.pszText = szText;
            item.cchTextMax = 64;
            ::SendMessageW(hList, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            out.push_back(szText);
        }
        return out;
    }
    // The dropped-down list of a combo box (or of the combo box inside a picture list) as a picture.
    static void DroppedScreenshot(HWND hCombo, const wchar_t* pszName)
    {
        // A plain combo box answers CBEM_GETCOMBOCONTROL with zero and is used as it is.
        if (const HWND hInner = reinterpret_cast<HWND>(::SendMessageW(hCombo, CBEM_GETCOMBOCONTROL, 0, 0)))
            hCombo = hInner;
        ::SendMessageW(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
        Pump();
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        ::SendMessageW(hCombo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // Without a list window nothing is saved, but the drop-down is still closed.
        if (info.hwndList != nullptr)
            SaveScreenshot(info.hwndList, pszName);
        ::SendMessageW(hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    }
};

using Sel = std::vector<bool>;

// The texts and text colours an owner-drawn entry paints, recorded into a metafile.
struct Painted
{
    std::wstring text;
    COLORREF crText = 0;
};

// Keeps the text colour set before the first text is drawn, and the text of the last text record;
// returning 1 lets the enumeration go on.
int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    Painted& painted = *reinterpret_cast<Painted*>(lParam);
    if (pRecord->iType == EMR_SETTEXTCOLOR && painted.text.empty())
        painted.crText = reinterpret_cast<const EMRSETTEXTCOLOR*>(pRecord)->crColor;
    if (pRecord->iType == EMR_EXTTEXTOUTW)
    {
        const EMREXTTEXTOUTW& text = *reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        // offString counts from the start of the whole record, not from the emrtext part.
        painted.text.assign(reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) + text.emrtext.offString),
                            text.emrtext.nChars);
    }
    return 1;
}

// Paints entry nEntry into an enhanced metafile through the list's own DrawItem, in a 120 by 18
// rectangle, and reads back what was drawn.
Painted PaintEntry(CColorComboBox& list, int nEntry)
{
    HDC hMeta = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = static_cast<UINT>(nEntry);
    item.hDC = hMeta;
    item.rcItem = RECT{0, 0, 120, 18};
    list.DrawItem(&item);
    HENHMETAFILE hPicture = ::CloseEnhMetaFile(hMeta);
    Painted painted;
    ::EnumEnhMetaFile(nullptr, hPicture, Collect, &painted, nullptr);
    ::DeleteEnhMetaFile(hPicture);
    return painted;
}
}  // namespace

TEST_F(SelectDialogs, TheColourListSelectsEveryObjectOfTheChosenColour)
{
    // Four objects: red, blue, red, and one made of green then red; the list shows three distinct
    // colours in order of first appearance.
    for (int nColour : {RED_INDEX, BLUE_INDEX, RED_INDEX})
        Add(Spec{{nColour}});
    Add(Spec{{GREEN_INDEX, RED_INDEX}});  // green first, red last
    CRunByColorDlg dlg;
    dlg.SetDrawContext(&m_context);
    Run(dlg, [&](HWND hDialog, const Sel& opened) {
        SaveScreenshot(hDialog, L"select-by-colour");
        DroppedScreenshot(::GetDlgItem(hDialog, IDC_SELECT_COLOR_LIST), L"select-by-colour-list");
        EXPECT_EQ(::SendDlgItemMessageW(hDialog, IDC_SELECT_COLOR_LIST, CB_GETCOUNT, 0, 0), 3) << "red, blue, green";
        // Opening selects red, which takes in object 3 through its last part.
        EXPECT_EQ(opened, (Sel{true, false, true, true})) << "the first colour's objects at once";
        Choose(hDialog, IDC_SELECT_COLOR_LIST, 1);
        EXPECT_EQ(Selected(), (Sel{false, true, false, false}));
        Choose(hDialog, IDC_SELECT_COLOR_LIST, 2);
        EXPECT_EQ(Selected(), (Sel{false, false, false, true})) << "green, a part that is not its last";
        Press(hDialog, IDOK);
    });
    // After OK, the colour chosen last, green, stays selected.
    EXPECT_EQ(Selected(), (Sel{false, false, false, true})) << "OK keeps the selection";

    // Object 1 is selected before the second dialog opens, to show that Cancel clears it along
    // with the opening selection.
    SelectRecords({1});
    CRunByColorDlg again;
    again.SetDrawContext(&m_context);
    Run(again, [&](HWND hDialog, const Sel&) { Press(hDialog, IDCANCEL); });
    EXPECT_EQ(Selected(), (Sel{false, false, false, false})) << "Cancel leaves nothing, not even what was before";
}

TEST_F(SelectDialogs, ColourEntriesAreNumberedSwatchesInAContrastingColour)
{
    // One object per colour except RED_AGAIN_INDEX, so the list has COLOURS - 1 entries.
    for (int nColour = 0; nColour < COLOURS; ++nColour)
        if (nColour != RED_AGAIN_INDEX)
            Add(Spec{{nColour}});
    CRunByColorDlg dlg;
    dlg.SetDrawContext(&m_context);
    Run(dlg, [&](HWND hDialog, const Sel&) {
        ASSERT_EQ(::SendDlgItemMessageW(hDialog, IDC_SELECT_COLOR_LIST, CB_GETCOUNT, 0, 0), COLOURS - 1);
        struct Case
        {
            int nEntry;
            const wchar_t* pszText;
            COLORREF crText;
        } cases[] = {
            {0, L"C 1", RGB(255, 147, 147)},   // red, mean 86: 127 lighter
            {5, L"C 6", RGB(254, 254, 254)},   // mean 127: lighter
            {6, L"C 7", RGB(1, 1, 1)},         // mean 128: darker
            {3, L"C 4", RGB(128, 128, 128)},   // white
            {10, L"C11", RGB(127, 127, 127)},  // black
            {9, L"C10", RGB(73, 0, 73)},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "entry " << c.nEntry);
            const Painted painted = PaintEntry(dlg.m_ColorList, c.nEntry);
            EXPECT_EQ(painted.text, c.pszText);
            EXPECT_EQ(painted.crText, c.crText);
        }
        // The last entry index is COLOURS - 2, so index COLOURS lies past the end and nothing is
        // painted.
        EXPECT_TRUE(PaintEntry(dlg.m_ColorList, COLOURS).text.empty()) << "no entry, no picture";
        Press(hDialog, IDOK);
    });
}

TEST_F(SelectDialogs, InputMethodsAreListedInTheOrderTheyFirstOccur)
{
    // Five objects of types 8, 15, 12, 8, 12; type 15 has no entry, so only two types are listed
    // and object 1 can never be chosen.
    for (int nType : {8, 15, 12, 8, 12})
        Add(Spec{{RED_INDEX}, nType});
    CSelectByInput dlg;
    dlg.SetDrawContext(&m_context);
    Run(dlg, [&](HWND hDialog, const Sel& opened) {
        SaveScreenshot(hDialog, L"select-by-input");
        DroppedScreenshot(::GetDlgItem(hDialog, IDC_SELECT_INPUT_LIST), L"select-by-input-list");
        EXPECT_EQ(Entries(::GetDlgItem(hDialog, IDC_SELECT_INPUT_LIST)), (std::vector<std::wstring>{L"自动单针", L"中心"}))
            << "type 15 has no entry of its own";
        // Opening selects the first entry's type, which covers objects 0 and 3.
        EXPECT_EQ(opened, (Sel{true, false, false, true, false}));
        Choose(hDialog, IDC_SELECT_INPUT_LIST, 1);
        EXPECT_EQ(Selected(), (Sel{false, false, true, false, true})) << "中心 selects the centre-line objects";
        Press(hDialog, IDOK);
    });
    EXPECT_EQ(Selected(), (Sel{false, false, true, false, true}));
    // The second dialog opens with the first entry chosen again, replacing what OK kept; Cancel
    // then clears every object.
    CSelectByInput again;
    again.SetDrawContext(&m_context);
    Run(again, [&](HWND hDialog, const Sel& opened) {
        EXPECT_EQ(opened, (Sel{true, false, false, true, false}));
        Press(hDialog, IDCANCEL);
    });
    EXPECT_EQ(Selected(), (Sel{false, false, false, false, false}));
}
