// The pages of 系统选项 (colours kept in step, recommended values, radios, resolution bounds, the shortcut list and its
// keys), the grid settings dialog in every unit, and the pages of 花样设计属性 (texts, thickness, statistics, logo).
#include "Basora.h"
#include "CGridSettingDlg.h"
#include "COptionSheet.h"
#include "CPrintSheet.h"
#include "CRecordingApp.h"
#include "Libora.h"
#include "Localisation.h"
#include "MainFrameFixture.h"
#include "OptionsIds.h"
#include "ModalPageFixture.h"
#include "TestSupport.h"
#include "UnitScale.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// These are the factors g_dUnitScale takes to turn millimetres into the display unit: 10 mm shows
// as 1.00 cm and as 0.39 inch, since 10 / 25.4 is about 0.394.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;

// Keeps only the luminance part of GetHSL's result, which is the value the sync cases compare.
BYTE Luminance(COLORREF cr)
{
    BYTE byHue = 0, bySaturation = 0, byLuminance = 0;
    GetHSL(cr, byHue, bySaturation, byLuminance);
    return byLuminance;
}

// Because the channels are equal, each case varies only the brightness of the picked colour.
COLORREF Grey(int n)
{
    return RGB(n, n, n);
}

CString TextOf(HWND hWnd)
{
    // Reads at most 255 characters into a zeroed buffer, so a failed read gives an empty string
    // and a longer text is cut short.
    wchar_t szText[256] = {};
    ::GetWindowTextW(hWnd, szText, 256);
    return szText;
}

CString TextOf(CWnd& wnd)
{
    return TextOf(wnd.m_hWnd);
}

// The bytes of a 24-bit bitmap file in one colour and white.
std::vector<BYTE> BitmapFile(int nWidth, int nHeight, COLORREF cr)
{
    // Rounds each row up to a multiple of four bytes, as bitmap rows need: a width of 5 gives 15
    // bytes, padded to 16, while 64 gives 192, already aligned.
    const int nStride = (nWidth * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = nWidth;
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = nStride * nHeight;
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, because a 24-bit bitmap has no palette.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::vector<BYTE> pixels(info.biSizeImage);
    for (int y = 0; y < nHeight; ++y)
    {
        for (int x = 0; x < nWidth; ++x)
        {
            // A diagonal band, so the picture has a shape.
            const COLORREF crPixel = (x + y) % 16 < 8 ? cr : RGB(255, 255, 255);
            BYTE* p = &pixels[y * nStride + x * 3];
            // Each pixel is stored blue, green, red, the byte order the file format uses.
            p[0] = GetBValue(crPixel);
            p[1] = GetGValue(crPixel);
            p[2] = GetRValue(crPixel);
        }
    }
    // Any row padding stays zero, because the pixel vector starts zero-filled.
    std::vector<BYTE> bytes(file.bfSize);
    std::memcpy(bytes.data(), &file, sizeof(file));
    std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
    std::copy(pixels.begin(), pixels.end(), bytes.begin() + file.bfOffBits);
    return bytes;
}

class OptionPagesTest : public ModalPageFixture<MainFrameFixture>
{
protected:
    // Answers the colour dialog with a colour (or Cancel without one) and presses pick button nColour.
    void Pick(COptionSysDlg& page, int nColour, const COLORREF* pColour)
    {
        // Answers only common dialogs. Setting rgbResult before IDOK is what makes the page read
        // the given colour, and a null colour becomes a Cancel. The lambda captures pColour by
        // reference, so m_answer is cleared once the press returns.
        m_hook.m_answer = [&](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
            if (info.nKind != afxModalCommonDialog)
                return FALSE;
            if (pColour != nullptr)
                static_cast<CColorDialog*>(info.pObject)->m_cc.rgbResult = *pColour;
            nResult = pColour != nullptr ? IDOK : IDCANCEL;
            return TRUE;
        };
        // The pick buttons are numbered in the colours' order, so nColour is added straight to the
        // first ID.
        PressButton(page.GetDlgItem(IDC_OPTSYS_PICK_FIRST + nColour)->m_hWnd);
        m_hook.m_answer = nullptr;
    }

    static void Ok(CPropertySheet& sheet) { PressButton(SheetButton(sheet, IDOK)); }
    static void Cancel(CPropertySheet& sheet) { PressButton(SheetButton(sheet, IDCANCEL)); }

    // Runs a modal dialog and hands drive the open dialog.
    INT_PTR RunDialog(CDialog& dialog, const std::function<void()>& drive)
    {
        // Ignores idle calls from other modal loops. It brings this dialog to the front and pumps
        // pending messages so the dialog is drawn before drive acts on it. DoModal returns only
        // when drive has closed the dialog.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog || info.hWnd != dialog.m_hWnd)
                return;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive();
        };
        const INT_PTR nResult = dialog.DoModal();
        // Clearing the hook matters because it captures dialog and drive by reference, and both go
        // out of scope after this call.
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    // The list's row of a command; -1 when not listed.
    static int RowOf(CAcceleratorDlg& page, const CString& strCommand)
    {
        // Compares the command column exactly and returns the first row that matches.
        for (int nRow = 0; nRow < page.m_list.GetItemCount(); ++nRow)
            if (page.m_list.GetItemText(nRow, CAcceleratorDlg::COL_COMMAND) == strCommand)
                return nRow;
        return -1;
    }
    static int RowOfCommand(CAcceleratorDlg& page, UINT nID)
    {
        for (int nRow = 0; nRow < page.m_list.GetItemCount(); ++nRow)
        {
            // The index column holds the row's position in m_pTable as decimal text. List rows and
            // table entries differ because the list shows only editable commands; ID_FILE_SAVE,
            // for example, is not listed.
            const int nEntry = _wtoi(page.m_list.GetItemText(nRow, CAcceleratorDlg::COL_INDEX));
            if (page.m_pTable[nEntry].cmd == nID)
                return nRow;
        }
        return -1;
    }
    static void ClickRow(CAcceleratorDlg& page, int nRow)
    {
        // The selection is set directly, and Pump lets the page handle the item-change
        // notification that follows, as a click would.
        ListView_SetItemState(page.m_list.m_hWnd, nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Pump();
    }
    static void TypeKey(CAcceleratorDlg& page, const wchar_t* pszText)
    {
        // SetWindowText sends no CBN_EDITCHANGE, so the notification that typing would raise is
        // sent by hand.
        page.m_comboKey.SetWindowText(pszText);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCEL_KEY, CBN_EDITCHANGE),
                         reinterpret_cast<LPARAM>(page.m_comboKey.m_hWnd));
    }
    static void ChooseEntry(CComboBox& list, int nEntry)
    {
        // SetCurSel does not notify the parent, so CBN_SELCHANGE is sent explicitly.
        list.SetCurSel(nEntry);
        list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                                      reinterpret_cast<LPARAM>(list.m_hWnd));
    }
};
}  // namespace

TEST_F(OptionPagesTest, SyncGivesTheOtherColoursTheLuminancesOfThePickedBand)
{
    // The picked luminance falls into bands with edges at 20/21, 120/121 and 220/221. For example,
    // a background of 20 gives an outline of 240 and a selected outline of 120, while 21 gives 240
    // and 0.
    struct Case
    {
        int nPicked;
        int nLuminance;
        int nFromA;     // the colour that takes luminance A
        int nA;
        int nFromB;
        int nB;
    } cases[] = {
        {COptionSysDlg::BACKGROUND, 20, COptionSysDlg::OUTLINE, 240, COptionSysDlg::SEL_OUTLINE, 120},
        {COptionSysDlg::BACKGROUND, 21, COptionSysDlg::OUTLINE, 240, COptionSysDlg::SEL_OUTLINE, 0},
        {COptionSysDlg::BACKGROUND, 120, COptionSysDlg::OUTLINE, 240, COptionSysDlg::SEL_OUTLINE, 0},
        {COptionSysDlg::BACKGROUND, 121, COptionSysDlg::OUTLINE, 0, COptionSysDlg::SEL_OUTLINE, 240},
        {COptionSysDlg::BACKGROUND, 220, COptionSysDlg::OUTLINE, 0, COptionSysDlg::SEL_OUTLINE, 240},
        {COptionSysDlg::BACKGROUND, 221, COptionSysDlg::OUTLINE, 0, COptionSysDlg::SEL_OUTLINE, 120},
        {COptionSysDlg::OUTLINE, 200, COptionSysDlg::BACKGROUND, 240, COptionSysDlg::SEL_OUTLINE, 0},
        {COptionSysDlg::SEL_OUTLINE, 10, COptionSysDlg::BACKGROUND, 120, COptionSysDlg::OUTLINE, 240},
        {COptionSysDlg::CONTROL, 100, COptionSysDlg::BACKGROUND, 0, COptionSysDlg::SEL_OUTLINE, 240},
        {COptionSysDlg::SEL_CONTROL, 230, COptionSysDlg::BACKGROUND, 120, COptionSysDlg::OUTLINE, 0},
    };
    for (const Case& c : cases)
    {
        // Each slot starts with a distinct value, so a colour that sync failed to move would not
        // match the expected one.
        COLORREF colours[COptionSysDlg::COLOURS] = {1, 2, 3, 4, 5};
        COptionSysDlg::PickColour(colours, c.nPicked, Grey(c.nLuminance), true);
        EXPECT_EQ(Grey(c.nLuminance), colours[c.nPicked]) << c.nPicked << "/" << c.nLuminance;
        EXPECT_EQ(c.nA, Luminance(colours[c.nFromA])) << c.nPicked << "/" << c.nLuminance;
        EXPECT_EQ(c.nB, Luminance(colours[c.nFromB])) << c.nPicked << "/" << c.nLuminance;
        // With sync on, control copies the outline colour and selected control copies the selected
        // outline colour, so the two pairs match in every case.
        EXPECT_EQ(colours[COptionSysDlg::OUTLINE], colours[COptionSysDlg::CONTROL]) << c.nPicked;
        EXPECT_EQ(colours[COptionSysDlg::SEL_OUTLINE], colours[COptionSysDlg::SEL_CONTROL]) << c.nPicked;
    }
    // The hue and saturation of the picked colour go along.
    COLORREF colours[COptionSysDlg::COLOURS] = {};
    COptionSysDlg::PickColour(colours, COptionSysDlg::BACKGROUND, RGB(0, 0, 200), true);
    // A blue pick must leave the outline's blue above its red, which shows that the hue is carried
    // along, not just the brightness.
    EXPECT_GT(GetBValue(colours[COptionSysDlg::OUTLINE]), GetRValue(colours[COptionSysDlg::OUTLINE]));
}

TEST_F(OptionPagesTest, SystemPagePicksColoursKeepsUnknownValuesAndStoresTheControlColoursTwice)
{
    OPTIONSYS_DATA loaded;
    // Unit 3 and point shape 2 match none of the radios, so none is checked, and GetOptionData
    // must still return these values.
    loaded.nUnit = 3;
    loaded.nPointShape = 2;
    loaded.crSixth = RGB(1, 2, 3);
    loaded.crSeventh = RGB(4, 5, 6);
    loaded.dResolution = 96.0;
    COptionSheet sheet(L"", nullptr, 0);
    COptionSysDlg& page = sheet.m_pageSystem;
    page.SetOptionData(loaded);
    const COLORREF crOutline = Grey(200);
    const COLORREF crControl = RGB(200, 0, 0);
    const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
        for (UINT nID : {IDC_OPTSYS_SQUARE, IDC_OPTSYS_CROSS, IDC_OPTSYS_MILLIMETRE, IDC_OPTSYS_CENTIMETRE,
                         IDC_OPTSYS_INCH})
            EXPECT_EQ(BST_UNCHECKED, page.IsDlgButtonChecked(nID)) << nID;
        // A resolution of 96.0 shows without a decimal part.
        EXPECT_EQ(CString(L"96"), TextOf(page.m_fields.Edit(IDC_OPTSYS_RESOLUTION)));
        EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_SYNC));
        // A cancelled colour dialog changes nothing; a pick with sync moves the others.
        Pick(page, COptionSysDlg::OUTLINE, nullptr);
        EXPECT_EQ(loaded.crOutline, page.m_crColours[COptionSysDlg::OUTLINE]);
        Pick(page, COptionSysDlg::OUTLINE, &crOutline);
        // Picking an outline of luminance 200 moves the background to 240 and the selected outline
        // to 0.
        EXPECT_EQ(240, Luminance(page.m_crColours[COptionSysDlg::BACKGROUND]));
        EXPECT_EQ(0, Luminance(page.m_crColours[COptionSysDlg::SEL_OUTLINE]));
        // The swatches show the colours.
        CRect rect;
        // The swatch's screen rectangle is mapped into the page's client coordinates so its centre
        // pixel can be read through the page's DC.
        page.m_swatches[COptionSysDlg::BACKGROUND].GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        CClientDC dc(&page);
        EXPECT_EQ(page.m_crColours[COptionSysDlg::BACKGROUND], dc.GetPixel(rect.CenterPoint()));
        SaveScreenshot(sheet.m_hWnd, L"options-system");
        // Sync off (the box as it stands): one colour only.
        page.CheckDlgButton(IDC_OPTSYS_SYNC, BST_UNCHECKED);
        const COLORREF crBefore = page.m_crColours[COptionSysDlg::OUTLINE];
        Pick(page, COptionSysDlg::CONTROL, &crControl);
        EXPECT_EQ(crControl, page.m_crColours[COptionSysDlg::CONTROL]);
        EXPECT_EQ(crBefore, page.m_crColours[COptionSysDlg::OUTLINE]);
        Ok(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    // stored starts as a copy of loaded, so any value the page keeps reads back unchanged; crSixth
    // and crSeventh, though, must take the control colours.
    OPTIONSYS_DATA stored = loaded;
    page.GetOptionData(stored);
    EXPECT_EQ(3, stored.nUnit);
    EXPECT_EQ(2, stored.nPointShape);
    EXPECT_EQ(crControl, stored.crControl);
    // The control colours are stored twice: crSixth repeats crControl and crSeventh repeats
    // crSelControl.
    EXPECT_EQ(stored.crControl, stored.crSixth);
    EXPECT_EQ(stored.crSelControl, stored.crSeventh);
    EXPECT_EQ(96.0, stored.dResolution);
    EXPECT_EQ(0, page.m_fields.State(IDC_OPTSYS_SYNC));
}

// A white swatch on the white page keeps a one-pixel frame round its colour.
TEST_F(OptionPagesTest, EverySwatchHasAFrameRoundItsColour)
{
    OPTIONSYS_DATA loaded;
    loaded.crBackground = loaded.crOutline = loaded.crSelOutline = loaded.crControl = loaded.crSelControl =
        RGB(255, 255, 255);
    COptionSheet sheet(L"", nullptr, 0);
    COptionSysDlg& page = sheet.m_pageSystem;
    page.SetOptionData(loaded);
    const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
        CClientDC dc(&page);
        // COLOR_WINDOWFRAME is the frame colour expected at both corners of each swatch.
        const COLORREF crFrame = ::GetSysColor(COLOR_WINDOWFRAME);
        for (int i = 0; i < COptionSysDlg::COLOURS; ++i)
        {
            SCOPED_TRACE(i);
            CRect rect;
            page.m_swatches[i].GetWindowRect(&rect);
            page.ScreenToClient(&rect);
            EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(rect.CenterPoint()));
            // Because a CRect excludes its right and bottom edges, the last pixel inside is one
            // less on each axis.
            for (const CPoint corner : {rect.TopLeft(), CPoint(rect.right - 1, rect.bottom - 1)})
                EXPECT_EQ(crFrame, dc.GetPixel(corner));
        }
        SaveScreenshot(sheet.m_hWnd, L"options-system-white-swatches");
        Ok(sheet);
    });
    EXPECT_EQ(IDOK, nResult);
}

TEST_F(OptionPagesTest, RecommendedValuesAndRadiosAndResolutionBounds)
{
    OPTIONSYS_DATA loaded;
    loaded.crBackground = RGB(10, 20, 30);
    loaded.nUnit = OPTIONSYS_DATA::UNIT_INCH;
    loaded.nPointShape = 0;
    loaded.bSnapGrid = 1;
    loaded.dResolution = 120.0;
    COptionSheet sheet(L"", nullptr, 0);
    COptionSysDlg& page = sheet.m_pageSystem;
    page.SetOptionData(loaded);
    const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
        EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_INCH));
        EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_CROSS));
        PressButton(page.GetDlgItem(IDC_OPTSYS_CENTIMETRE)->m_hWnd);
        // The unit radios' value is kept under the first radio's ID, which is millimetre; a click
        // on centimetre changes it to UNIT_CENTIMETRE.
        EXPECT_EQ(OPTIONSYS_DATA::UNIT_CENTIMETRE, page.m_fields.State(IDC_OPTSYS_MILLIMETRE));
        // Recommended resets more than colours: the unit returns to millimetre, the point shape to
        // square, snap grid to off and the resolution to 65, overriding the centimetre click made
        // just before.
        PressButton(page.GetDlgItem(IDC_OPTSYS_RECOMMENDED)->m_hWnd);
        EXPECT_EQ(RGB(0xC0, 0xC0, 0xC0), page.m_crColours[COptionSysDlg::BACKGROUND]);
        EXPECT_EQ(RGB(0x0A, 0x0A, 0x0A), page.m_crColours[COptionSysDlg::CONTROL]);
        EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_MILLIMETRE));
        EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_SQUARE));
        EXPECT_EQ(BST_UNCHECKED, page.IsDlgButtonChecked(IDC_OPTSYS_SNAP_GRID));
        CGeneralEdit& resolution = page.m_fields.Edit(IDC_OPTSYS_RESOLUTION);
        EXPECT_EQ(CString(L"65"), TextOf(resolution));
        // 29 and 201 are refused by a click on OK, naming the field, and stay as typed; 200 and 30 pass.
        for (const wchar_t* pszTyped : {L"29", L"201"})
        {
            // The messages are cleared on each round, so each refused OK must produce exactly one
            // message.
            TestApp().m_messages.clear();
            ClickAndRetype(resolution, pszTyped);
            ClickWithPointer(SheetButton(sheet, IDOK));
            EXPECT_TRUE(IsSheetOpen(sheet)) << pszTyped;
            EXPECT_EQ(CString(pszTyped), TextOf(resolution)) << pszTyped;
            EXPECT_EQ(std::vector<std::wstring>{L"分辨率：请输入一个介于 30 和 200 之间的数字。"}, TestApp().m_messages)
                << pszTyped;
            // After a refusal, focus returns to the resolution field.
            EXPECT_EQ(&resolution, CWnd::GetFocus());
        }
        resolution.SetWindowText(L"200");
        // 200 is the upper bound and is accepted; 30, the lower bound, is then accepted by OK
        // itself.
        EXPECT_TRUE(resolution.Confirm());
        ClickAndRetype(resolution, L"30");
        ClickWithPointer(SheetButton(sheet, IDOK));
    });
    ASSERT_EQ(IDOK, nResult);
    OPTIONSYS_DATA stored;
    page.GetOptionData(stored);
    EXPECT_EQ(30.0, stored.dResolution);
    EXPECT_EQ(OPTIONSYS_DATA::UNIT_MILLIMETRE, stored.nUnit);
    // Point shape 1 is the square that the recommended values chose.
    EXPECT_EQ(1, stored.nPointShape);
    EXPECT_EQ(0, stored.bSnapGrid);
}

TEST_F(OptionPagesTest, ShortcutPageListsTheEditableCommandsAndChangesTheirKeys)
{
    Start();
    OpenDesign(TRUE);
    const CString strStore = m_strStore + L"\\Store\\Accelerators.opt";
    COptionSheet sheet(L"", nullptr, 0);
    CAcceleratorDlg& page = sheet.m_pageAccelerator;
    // OK without a change writes nothing.
    INT_PTR nResult = RunSheet(m_hook, sheet, 1, [&] {
        EXPECT_EQ(45, page.m_list.GetItemCount());
        EXPECT_EQ(-1, RowOfCommand(page, ID_FILE_SAVE));
        // The command's prompt names it.
        EXPECT_EQ(RowOfCommand(page, ID_TOOL_MEASURE), RowOf(page, L"测量两点间的距离和角度"));
        Ok(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    // Saving after an unchanged OK must leave no accelerator file in the store.
    page.SaveAccelerators();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(strStore));

    COptionSheet second(L"", nullptr, 0);
    CAcceleratorDlg& keys = second.m_pageAccelerator;
    nResult = RunSheet(m_hook, second, 1, [&] {
        const int nMeasure = RowOfCommand(keys, ID_TOOL_MEASURE);
        ClickRow(keys, nMeasure);
        // Clicking a row shows the command's prompt text and its current key, M for measuring.
        EXPECT_EQ(CString(L"测量两点间的距离和角度"), TextOf(keys.m_editCommand));
        EXPECT_EQ(CString(L"M"), TextOf(keys.m_comboKey));
        // Typed keys: a letter is upper-cased, a sign brings the key back.
        TypeKey(keys, L"q");
        EXPECT_EQ(CString(L"Q"), TextOf(keys.m_comboKey));
        EXPECT_EQ(CString(L"Q"), keys.m_list.GetItemText(nMeasure, CAcceleratorDlg::COL_KEY));
        // A sign is not taken as a key, so the combo returns to the last accepted key, Q.
        TypeKey(keys, L"%");
        EXPECT_EQ(CString(L"Q"), TextOf(keys.m_comboKey));
        // The list row follows the combo choice at once, before OK.
        ChooseEntry(keys.m_comboModifier, 7);
        EXPECT_EQ(CString(L"Ctrl+Shift+Alt"), keys.m_list.GetItemText(nMeasure, CAcceleratorDlg::COL_MODIFIER));
        ChooseEntry(keys.m_comboKey, 30);
        EXPECT_EQ(CString(L"F1"), keys.m_list.GetItemText(nMeasure, CAcceleratorDlg::COL_KEY));
        // A second row keeps its own modifier when clicked.
        const int nCopy = RowOfCommand(keys, ID_COPY);
        ClickRow(keys, nCopy);
        // Each row restores its own modifier, so the combo does not carry over the measuring row's
        // Ctrl+Shift+Alt.
        EXPECT_EQ(2, keys.m_comboModifier.GetCurSel());
        ClickRow(keys, nMeasure);
        EXPECT_EQ(7, keys.m_comboModifier.GetCurSel());
        // Measuring takes Z, which zooming in has: OK is refused once, naming both, on the later row.
        ChooseEntry(keys.m_comboModifier, 0);
        TypeKey(keys, L"z");
        const int nZoomIn = RowOfCommand(keys, ID_VIEW_ZOOM_IN);
        SaveScreenshot(second.m_hWnd, L"options-shortcuts");
        // Switching to page 0 before OK shows that a refusal brings back page 1 and selects the
        // later of the two clashing rows.
        second.SetActivePage(0);
        Pump();
        Ok(second);
        EXPECT_TRUE(IsSheetOpen(second));
        EXPECT_EQ(1, second.GetActiveIndex());
        ASSERT_EQ(1u, TestApp().m_messages.size());
        EXPECT_NE(std::wstring::npos, TestApp().m_messages[0].find(L"测量"));
        EXPECT_EQ(std::max(nMeasure, nZoomIn), keys.m_nCurrentRow);
        // Measuring takes N instead.
        ClickRow(keys, nMeasure);
        TypeKey(keys, L"N");
        Ok(second);
    });
    ASSERT_EQ(IDOK, nResult);
    keys.SaveAccelerators();
    HMENU hMenu = ::GetMenu(m_pMain->m_hWnd);
    // After saving, the menu item shows the new key after a tab.
    EXPECT_EQ(CString(L"测量\tN"), CString(GetMenuItemText(hMenu, ID_TOOL_MEASURE)));
    ACCEL* pTable = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ReadOptionAccelerator_Export(&pTable, nCount));
    bool bFound = false;
    // Scans the table read back from the store for the measuring command with the key N and the
    // modifier flags 3. The test frees the table with delete[].
    for (int i = 0; i < nCount; ++i)
        bFound = bFound || (pTable[i].cmd == ID_TOOL_MEASURE && pTable[i].key == 'N' && pTable[i].fVirt == 3);
    delete[] pTable;
    EXPECT_TRUE(bFound);
}

TEST_F(OptionPagesTest, ShortcutPageListsParkedShortcuts)
{
    Start();
    // Suspended accelerators must still appear on the page: 45 entries, the same count as when
    // they are active.
    m_pMain->SuspendAccelerators(TRUE);
    COptionSheet sheet(L"", nullptr, 0);
    RunSheet(m_hook, sheet, 1, [&] {
        EXPECT_EQ(45, sheet.m_pageAccelerator.m_list.GetItemCount());
        Cancel(sheet);
    });
    // The accelerators are restored so that later tests start with them active.
    m_pMain->SuspendAccelerators(FALSE);
}

TEST_F(OptionPagesTest, GridSpacingInEveryUnit)
{
    struct Case
    {
        double dScale;
        double dGrid;
        const wchar_t* pszShown;
        const wchar_t* pszTyped;  // nullptr: left as shown
        double dStored;
        // Each refusal carries the display unit's minimum: 1 in millimetres and 0.04 in inches. In
        // centimetres, 0.5 cm is 5 mm, which passes.
        const wchar_t* pszSaid = nullptr;       // the refusal of the typed value at OK
        const wchar_t* pszCorrected = nullptr;  // then typed after a click back into the field
    } cases[] = {
        {MILLIMETRE, 10.0, L"10", nullptr, 10.0},
        {CENTIMETRE, 10.0, L"1.00", nullptr, 10.0},
        {INCH, 10.0, L"0.39", nullptr, 10.0},
        {CENTIMETRE, 10.0, L"1.00", L"0.5", 5.0},
        {MILLIMETRE, 10.0, L"10", L"0.5", 1.0, L"x间距：请输入一个不小于 1 的数字。", L"1"},
        {MILLIMETRE, 10.0, L"10", L"5", 5.0},
        {INCH, 10.0, L"0.39", L"0.01", 0.04 * 25.4, L"x间距：请输入一个不小于 0.04 的数字。", L"0.04"},
    };
    for (const Case& c : cases)
    {
        TestApp().m_messages.clear();
        // The scale is set before the dialog is built, so both the shown text and the reading of
        // typed text use it.
        g_dUnitScale = c.dScale;
        OPTIONSYS_DATA options;
        options.dGridX = c.dGrid;
        options.dGridY = 7.0;
        CGridSettingDlg dialog;
        dialog.SetGridSpacing(options);
        const INT_PTR nResult = RunDialog(dialog, [&] {
            CGeneralEdit& x = dialog.m_fields.Edit(IDC_GRID_X);
            EXPECT_EQ(CString(c.pszShown), TextOf(x)) << c.dScale;
            if (c.pszTyped != nullptr)
            {
                // The field gets focus before the text changes, as it would while typing.
                x.SetFocus();
                x.SetWindowText(c.pszTyped);
            }
            if (c.dScale == INCH)
                SaveScreenshot(dialog.m_hWnd, L"grid-settings");
            ClickWithPointer(dialog.GetDlgItem(IDOK)->m_hWnd);
            // Accepted cases end after one OK. A refused one must keep the dialog open, with the
            // typed text and the focus, and is then retyped and confirmed.
            if (c.pszCorrected == nullptr)
                return;
            EXPECT_TRUE(dialog.IsWindowVisible()) << "OK refused";
            EXPECT_EQ(CString(c.pszTyped), TextOf(x));
            EXPECT_EQ(&x, CWnd::GetFocus());
            ClickAndRetype(x, c.pszCorrected);
            ClickWithPointer(dialog.GetDlgItem(IDOK)->m_hWnd);
        });
        ASSERT_EQ(IDOK, nResult) << c.dScale;
        dialog.GetGridSpacing(options);
        // A tolerance is needed because 0.04 * 25.4 mm, the inch minimum in millimetres, is not
        // exact in binary.
        EXPECT_NEAR(c.dStored, options.dGridX, 1e-9) << c.dScale << " " << (c.pszTyped ? "typed" : "shown");
        // The y spacing was never touched, so its 7.0 must come back unchanged.
        EXPECT_EQ(7.0, options.dGridY);
        EXPECT_EQ(c.pszSaid != nullptr ? std::vector<std::wstring>{c.pszSaid} : std::vector<std::wstring>{},
                  TestApp().m_messages);
    }
}

// A thickness no backing has (beyond 10 mm) or no number is refused once with a message naming the field and the
// thicknesses that fit in the display unit; the field keeps what was typed, and Cancel then stores nothing.
TEST_F(OptionPagesTest, DesignerPageShowsTheThicknessInTheUnitAndStoresWhatWasTyped)
{
    const std::wstring beyond = L"辅料厚度：衬布、泡棉等辅料没有这么厚。\n请输入一个介于 0.00 和 ";
    struct Case
    {
        double dScale;
        const wchar_t* pszShown;
        const wchar_t* pszTyped;
        double dStored;
        std::wstring refusal;  // empty: taken
    } cases[] = {
        {MILLIMETRE, L"1.85", nullptr, 1.85, L""},
        {CENTIMETRE, L"0.19", nullptr, 1.85, L""},
        {INCH, L"0.07", nullptr, 1.85, L""},
        {CENTIMETRE, L"0.19", L"0.2", 2.0, L""},
        {MILLIMETRE, L"1.85", L"10", 10.0, L""},
        {MILLIMETRE, L"1.85", L"99999", 1.85, beyond + L"10.00 之间的数字。"},
        {CENTIMETRE, L"0.19", L"1.01", 1.85, beyond + L"1.00 之间的数字。"},
        {INCH, L"0.07", L"0.4", 1.85, beyond + L"0.39 之间的数字。"},
        {MILLIMETRE, L"1.85", L"abc", 1.85, L"辅料厚度：请输入一个数字。"},
    };
    for (const Case& c : cases)
    {
        g_dUnitScale = c.dScale;
        OPTIONPRINT_DATA record;
        record.strDesigner = L"设计人甲";
        record.strMachine = L"机器乙";
        // This logo path names no file, and the page still has to open.
        record.strLogo = L"C:\\no such logo.bmp";
        record.dThickness = 1.85;
        CPrintSheet sheet(L"花样设计属性", nullptr, 0);
        // The record is attached before the sheet runs, because the page reads it when it opens.
        sheet.m_pageDesigner.m_pPrintData = &record;
        const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
            CDesignerDlg& page = sheet.m_pageDesigner;
            EXPECT_EQ(CString(L"设计人甲"), TextOf(page.GetDlgItem(IDC_DESIGNER_FIRST)->m_hWnd));
            EXPECT_EQ(CString(L"机器乙"), TextOf(page.GetDlgItem(IDC_DESIGNER_FIRST + 2)->m_hWnd));
            CWnd& thickness = *page.GetDlgItem(IDC_DESIGNER_LAST);
            EXPECT_EQ(CString(c.pszShown), TextOf(thickness));
            if (c.pszTyped != nullptr)
                TypeAndLeave(sheet, thickness, c.pszTyped);
            // The department is typed into the second text just before OK, so StoreInto must pick
            // it up.
            page.GetDlgItem(IDC_DESIGNER_FIRST + 1)->SetWindowText(L"部门丙");
            // The messages are cleared just before OK, so only OK's refusal is counted.
            TestApp().m_messages.clear();
            Ok(sheet);
            if (c.refusal.empty())
                return;
            EXPECT_TRUE(IsSheetOpen(sheet));
            EXPECT_EQ(std::vector<std::wstring>{c.refusal}, TestApp().m_messages);
            EXPECT_EQ(CString(c.pszTyped), TextOf(thickness)) << "what was typed stays";
            if (c.dScale == INCH)
                SaveScreenshot(sheet.m_hWnd, L"design-info-thickness-refused");
            Cancel(sheet);
        });
        // A refused case ends with Cancel, so there is nothing stored to check.
        if (!c.refusal.empty())
        {
            EXPECT_EQ(IDCANCEL, nResult);
            continue;
        }
        ASSERT_EQ(IDOK, nResult);
        sheet.m_pageDesigner.StoreInto(record);
        EXPECT_NEAR(c.dStored, record.dThickness, 1e-12) << c.dScale;
        EXPECT_EQ(CString(L"部门丙"), record.strDepartment);
        EXPECT_EQ(CString(L"设计人甲"), record.strDesigner);
    }
}

TEST_F(OptionPagesTest, StatisticsPageCountsColourChangesAndShowsLengthsInTheUnit)
{
    struct Case
    {
        int nBlocks;
        int nStitches;
        double dWidth;
        double dScale;
        const wchar_t* pszColours;
        const wchar_t* pszChanges;
        const wchar_t* pszWidth;
    } cases[] = {
        {1, 120, 12.5, MILLIMETRE, L"1", L"0", L"12.5"},
        {5, 900, 40.0, CENTIMETRE, L"5", L"4", L"4"},
        {0, 0, 0.0, MILLIMETRE, L"0", L"0", L"0"},
    };
    for (const Case& c : cases)
    {
        g_dUnitScale = c.dScale;
        Print_Para para;
        // An empty design has 0 blocks and must show 0 colour changes; 5 blocks give 4.
        para.m_nColorBlocks = c.nBlocks;
        para.m_nStitches = c.nStitches;
        para.m_dWidth = c.dWidth;
        para.m_dUpThread = 1234.567;
        CPrintSheet sheet(L"花样设计属性", nullptr, 0);
        sheet.m_pageInfo.SetPrintPara(para);
        // Page 1 of the design sheet is the statistics page.
        RunSheet(m_hook, sheet, 1, [&] {
            CPrintInfoDlg& page = sheet.m_pageInfo;
            EXPECT_EQ(CString(c.pszColours), TextOf(page.GetDlgItem(IDC_PRINTINFO_FIRST + 3)->m_hWnd));
            EXPECT_EQ(CString(c.pszChanges), TextOf(page.GetDlgItem(IDC_PRINTINFO_FIRST + 5)->m_hWnd));
            // 40 mm in centimetres is 4.00, which the page shows as "4".
            EXPECT_EQ(CString(c.pszWidth), TextOf(page.GetDlgItem(IDC_PRINTINFO_FIRST + 1)->m_hWnd));
            CString strStitches;
            strStitches.Format(L"%d", c.nStitches);
            EXPECT_EQ(strStitches, TextOf(page.GetDlgItem(IDC_PRINTINFO_FIRST)->m_hWnd));
            if (c.nBlocks == 5)
                SaveScreenshot(sheet.m_hWnd, L"design-info-statistics");
            Cancel(sheet);
        });
    }
}

TEST_F(OptionPagesTest, LogoIsDrawnAtOnceAndACancelledBrowsePutsThePathBack)
{
    CScratchFolder folder(L"SorvaneLogo");
    // A 64 by 64 picture with red bands, so a sample across its middle must hit red.
    const CString strLogo = folder.Write(L"logo.bmp", BitmapFile(64, 64, RGB(200, 0, 0)));
    OPTIONPRINT_DATA record;
    record.strLogo = strLogo;
    record.dThickness = 1.85;
    CPrintSheet sheet(L"花样设计属性", nullptr, 0);
    sheet.m_pageDesigner.m_pPrintData = &record;
    RunSheet(m_hook, sheet, 0, [&] {
        CDesignerDlg& page = sheet.m_pageDesigner;
        Pump();
        page.UpdateWindow();
        CRect rect;
        page.GetDlgItem(IDC_DESIGNER_LOGO)->GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        std::vector<COLORREF> shown;
        {
            CClientDC dc(&page);
            // The samples start 4 pixels in from each side to stay off the control's edge, and one
            // red sample is enough because the bands alternate with white.
            for (int x = rect.left + 4; x < rect.right - 4; x += 3)
                shown.push_back(dc.GetPixel(x, rect.CenterPoint().y));
        }
        bool bRed = false;
        for (COLORREF cr : shown)
            bRed = bRed || (GetRValue(cr) > 150 && GetGValue(cr) < 80);
        EXPECT_TRUE(bRed) << "the logo is drawn when the page opens";
        ExpectShownWhole(sheet.m_hWnd, L"design-info-customer");
        // Each label keeps a gap before its field, whose text is not run into.
        for (int i = 0; i <= IDC_DESIGNER_LAST - IDC_DESIGNER_FIRST; ++i)
        {
            CRect label, field;
            page.GetDlgItem(IDC_DESIGNER_LABEL_FIRST + i)->GetWindowRect(&label);
            page.GetDlgItem(IDC_DESIGNER_FIRST + i)->GetWindowRect(&field);
            // Each label must end at least 4 pixels before its field begins.
            EXPECT_GE(field.left - label.right, 4) << i;
        }
        // The eighth text is the logo path.
        CWnd& path = *page.GetDlgItem(IDC_DESIGNER_FIRST + 7);
        path.SetWindowText(L"typed.bmp");
        m_hook.m_answer = [](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
            if (info.nKind != afxModalCommonDialog)
                return FALSE;
            nResult = IDCANCEL;
            return TRUE;
        };
        PressButton(page.GetDlgItem(IDC_DESIGNER_BROWSE)->m_hWnd);
        m_hook.m_answer = nullptr;
        // A cancelled browse puts back the record's logo path and drops the typed "typed.bmp".
        EXPECT_EQ(strLogo, TextOf(path));
        Cancel(sheet);
    });
}
