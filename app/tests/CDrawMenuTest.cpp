/*
 * Tests an owner-drawn menu class by filling a popup with thirteen empty envelope items,
 * converting them, and reading each item's MENUITEMINFO back to check the record stored in its
 * item data. Measuring and drawing are driven by hand-built MEASUREITEMSTRUCT and DRAWITEMSTRUCT
 * values whose itemData is that same record, so conversion must run before either. The last test
 * tracks the menu for real from the main frame fixture and reads screen pixels while the menu is
 * open.
 */
#include "CDrawMenu.h"
#include "MainFrameFixture.h"
#include "resource.h"

namespace
{
const UINT kFirstEnvelope = ID_ENVELOPE_FIRST;
// Thirteen consecutive command IDs from ID_ENVELOPE_FIRST; DrawEnvelope turns an ID back into a
// position by subtracting the first, so the items must be appended in this order with nothing
// before them.
const UINT kEnvelopeCount = 13;

void FillEnvelopeMenu(CDrawMenu& menu)
{
    ASSERT_TRUE(menu.CreatePopupMenu());
    for (UINT i = 0; i < kEnvelopeCount; ++i)
        menu.AppendMenu(MF_STRING, kFirstEnvelope + i, L"");
    // The menu passes itself in; after this call the tests expect every item to carry
    // MFT_OWNERDRAW and a tagMENUITEM pointer as its item data.
    menu.MakeOwnerDraw(&menu);
}

MENUITEMINFOW ItemInfo(CMenu& menu, UINT nPos)
{
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    // Only type, data and ID are fetched, since item text is checked through the stored record;
    // the TRUE below makes nPos a position, not a command ID.
    info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
    menu.GetMenuItemInfo(nPos, &info, TRUE);
    return info;
}

class DrawMenuTest : public MainFrameFixture
{
protected:
    void DrawEnvelope(CDrawMenu& menu, CDC& dc, UINT nID, BOOL bSelected)
    {
        // IDs and positions differ by a fixed offset: for nID = kFirstEnvelope + 2, nPos is 2.
        UINT nPos = nID - kFirstEnvelope;
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_MENU;
        dis.itemID = nID;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = bSelected ? ODS_SELECTED : 0;
        dis.hwndItem = reinterpret_cast<HWND>(menu.m_hMenu);
        dis.hDC = dc.m_hDC;
        // 60 by 19 matches the CPictureDC the selected-item test draws into, and 19 is the height
        // MeasureItem reports for a text item.
        dis.rcItem = {0, 0, 60, 19};
        // DrawItem gets the record pointer read back from the item itself, as it would get it from
        // Windows.
        dis.itemData = ItemInfo(menu, nPos).dwItemData;
        menu.DrawItem(&dis);
    }
};
}  // namespace

TEST_F(DrawMenuTest, ConvertsEveryItemOnceAndOnlyOnce)
{
    CDrawMenu menu;
    FillEnvelopeMenu(menu);
    ASSERT_TRUE(menu.IsConverted());
    ASSERT_EQ((INT_PTR)kEnvelopeCount, menu.GetRecordCount());
    // The record pointers are kept so the second conversion can be shown to leave each item's data
    // as it was.
    std::vector<ULONG_PTR> data;
    for (UINT i = 0; i < kEnvelopeCount; ++i)
    {
        MENUITEMINFOW info = ItemInfo(menu, i);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
        EXPECT_EQ(kFirstEnvelope + i, info.wID);
        const tagMENUITEM* pItem = reinterpret_cast<const tagMENUITEM*>(info.dwItemData);
        ASSERT_NE(nullptr, pItem);
        EXPECT_EQ(kFirstEnvelope + i, pItem->nID);
        EXPECT_EQ(-1, pItem->nPicture);
        EXPECT_EQ(-1, pItem->nVerticalOffset);
        data.push_back(info.dwItemData);
    }
    // Converting again must neither add records, so the count stays 13, nor replace any item's
    // data.
    menu.MakeOwnerDraw(&menu);
    EXPECT_EQ((INT_PTR)kEnvelopeCount, menu.GetRecordCount());
    for (UINT i = 0; i < kEnvelopeCount; ++i)
        EXPECT_EQ(data[i], ItemInfo(menu, i).dwItemData);
}

TEST_F(DrawMenuTest, ItemsMeasureNineteenAndSeparatorsTen)
{
    CDrawMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_TOOL_MEASURE, L"测量");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kFirstEnvelope, L"");
    menu.MakeOwnerDraw(&menu);
    const tagMENUITEM* pText = reinterpret_cast<const tagMENUITEM*>(ItemInfo(menu, 0).dwItemData);
    EXPECT_EQ(CString(L"测量"), pText->strText);

    UINT heights[3], widths[3];
    for (UINT i = 0; i < 3; ++i)
    {
        MEASUREITEMSTRUCT mis{};
        mis.CtlType = ODT_MENU;
        mis.itemID = menu.GetMenuItemID((int)i);
        // 77 is a sentinel: a separator must leave it untouched while text items overwrite it.
        mis.itemWidth = 77;
        mis.itemData = ItemInfo(menu, i).dwItemData;
        menu.MeasureItem(&mis);
        heights[i] = mis.itemHeight;
        widths[i] = mis.itemWidth;
    }
    EXPECT_EQ(19u, heights[0]);
    EXPECT_EQ(10u, heights[1]);
    EXPECT_EQ(19u, heights[2]);
    EXPECT_GT(widths[0], 30u);   // text extent + 10 + picture 16 + 4
    EXPECT_EQ(77u, widths[1]);   // a separator keeps its width
    EXPECT_EQ(30u, widths[2]);   // no text: 10 + 16 + 4
}

TEST_F(DrawMenuTest, SelectedEnvelopeItemDrawsItsPictureOnTheHighlight)
{
    CDrawMenu menu;
    FillEnvelopeMenu(menu);
    const UINT nID = kFirstEnvelope + 2;
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_ENVELOPE_FIRST + 2));
    // The expected image is the envelope bitmap copied into a 28 by 14 surface, so it can be
    // compared pixel by pixel with the drawn item.
    CPictureDC expected(28, 14);
    CDC source;
    source.CreateCompatibleDC(NULL);
    CBitmap* pOld = source.SelectObject(&picture);
    expected.BitBlt(0, 0, 28, 14, &source, 0, 0, SRCCOPY);
    source.SelectObject(pOld);

    // Each pass draws into a fresh surface: selected must give the highlight colour, unselected
    // the menu colour, and the picture must match in both.
    for (BOOL bSelected : {TRUE, FALSE})
    {
        CPictureDC dc(60, 19);
        // The prefill means a checked pixel only passes if DrawItem painted over it.
        dc.FillSolidRect(0, 0, 60, 19, RGB(1, 2, 3));
        DrawEnvelope(menu, dc, nID, bSelected);
        COLORREF crBack = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU);
        // These points lie outside the picture, which spans x 4 to 31 and y 2 to 15, so they must
        // show the background chosen by the selection state.
        for (CPoint pt : {CPoint(1, 1), CPoint(3, 10), CPoint(40, 10), CPoint(10, 17)})
            EXPECT_EQ(crBack, dc.GetPixel(pt)) << pt.x << "," << pt.y;
        int nDifferent = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 28; ++x)
                nDifferent += dc.GetPixel(4 + x, 2 + y) != expected.GetPixel(x, y);
        EXPECT_EQ(0, nDifferent) << "picture at left + 4, top + 2";
    }
}

TEST_F(DrawMenuTest, TrackedEnvelopeMenuIsDrawnByTheMenuObject)
{
    Start();
    CDrawMenu menu;
    FillEnvelopeMenu(menu);
    MenuVisit visit;
    visit.nSelect = 2;
    COLORREF crSelected = 0, crUnselected = 0;
    visit.onShown = [&](HWND hMenuWnd) {
        ::RedrawWindow(hMenuWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        SaveScreenshot(hMenuWnd, L"envelope-menu");
        HDC hScreen = ::GetDC(NULL);
        // Pixels one in from each item's top-left corner, read from the screen after a forced
        // redraw, show what the menu object painted.
        crSelected = ::GetPixel(hScreen, visit.rects[2].left + 1, visit.rects[2].top + 1);
        crUnselected = ::GetPixel(hScreen, visit.rects[0].left + 1, visit.rects[0].top + 1);
        ::ReleaseDC(NULL, hScreen);
    };
    CMenuDismisser menus(visit);
    // TPM_RETURNCMD returns the chosen command instead of sending it to the frame; the call stays
    // in the menu loop until the menu closes.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, 200, 200, m_pMain);

    ASSERT_TRUE(visit.bSeen);
    ASSERT_EQ(kEnvelopeCount, visit.rects.size());
    // Every tracked item must be 19 pixels high, the height MeasureItem gives a text item.
    for (const CRect& rect : visit.rects)
        EXPECT_EQ(19, rect.Height());
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), crSelected);
    EXPECT_EQ(::GetSysColor(COLOR_MENU), crUnselected);
}
