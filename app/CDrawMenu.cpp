/*
 * Turns the items of a pop-up menu into owner-drawn ones. ChangeToOwnerDraw allocates one
 * tagMENUITEM per item and gives its address to the menu as the item data. MeasureItem reads that
 * record back to size the row, and DrawItem paints the envelope picture and the text. The records
 * stay in m_records until the destructor frees them, and then the menu is destroyed.
 */
#include "CDrawMenu.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CDrawMenu, CMenu)

namespace
{
const int kRecordGrowth = 10;
const int kTextMargin = 10;
const int kPictureMargin = 4;
const int kPictureLeft = 4;
const int kPictureTop = 2;
const int kTextLeft = 5;
const int kTextTop = 1;
const int kTextGap = 8;

BOOL IsEnvelope(UINT nID)
{
    return nID >= ID_ENVELOPE_FIRST && nID <= ID_ENVELOPE_LAST;
}
}  // namespace

CDrawMenu::CDrawMenu()
    : m_nSeparatorHeight(SEPARATOR_HEIGHT), m_bConverted(FALSE), m_crMenu(::GetSysColor(COLOR_MENU)),
      m_crHighlight(::GetSysColor(COLOR_HIGHLIGHT)), m_sizePicture(PICTURE_WIDTH, PICTURE_HEIGHT)
{
    m_records.SetSize(0, kRecordGrowth);
}

CDrawMenu::~CDrawMenu()
{
    DeleteRecords();
    DestroyMenu();
}

void CDrawMenu::DeleteRecords()
{
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
        delete static_cast<tagMENUITEM*>(m_records[i]);
    m_records.RemoveAll();
}

void CDrawMenu::MakeOwnerDraw(CMenu* pMenu)
{
    if (m_bConverted)
        return;
    ChangeToOwnerDraw(pMenu, FALSE);
    m_bConverted = TRUE;
}

void CDrawMenu::ChangeToOwnerDraw(CMenu* pMenu, BOOL bTopLevel)
{
    int nOffset = 0;
    // The items are walked from the last one up. ModifyMenu by position keeps the item count, so
    // the positions stay valid. For a top-level menu the offsets add up from the bottom: for the
    // items A, separator, B, the offsets are B 19, separator 29, A 48.
    for (int nPos = (int)pMenu->GetMenuItemCount() - 1; nPos >= 0; --nPos)
    {
        tagMENUITEM* pItem = new tagMENUITEM;
        pItem->nID = pMenu->GetMenuItemID(nPos);
        pItem->nPicture = -1;
        pItem->nVerticalOffset = -1;
        UINT nFlags = MF_BYPOSITION | MF_OWNERDRAW;
        // An ID of 0 marks a separator, which keeps no text.
        if (pItem->nID != 0)
            pMenu->GetMenuString((UINT)nPos, pItem->strText, MF_BYPOSITION);
        else
            nFlags |= MF_SEPARATOR;
        if (bTopLevel)
        {
            nOffset += pItem->nID != 0 ? m_sizePicture.cy + kPictureMargin : m_nSeparatorHeight;
            pItem->nVerticalOffset = nOffset;
        }
        pMenu->ModifyMenu((UINT)nPos, nFlags, pItem->nID, reinterpret_cast<LPCTSTR>(pItem));
        m_records.Add(pItem);
    }
}

void CDrawMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const tagMENUITEM* pItem = reinterpret_cast<const tagMENUITEM*>(lpMeasureItemStruct->itemData);
    if (pItem == NULL)
        return;
    if (pItem->nID == 0)
    {
        lpMeasureItemStruct->itemHeight = (UINT)m_nSeparatorHeight;
        return;
    }
    // Width = 10 + text width + 16 + 4, and height = 15 + 4 = 19. A text 50 pixels wide gives a
    // row 80 pixels wide.
    int cxText = kTextMargin;
    if (!pItem->strText.IsEmpty())
    {
        CWnd* pMainWnd = AfxGetMainWnd();
        HWND hWnd = pMainWnd != NULL ? pMainWnd->GetSafeHwnd() : NULL;
        // The text is measured in the main window's DC. With no main window, GetDC(NULL) gives the
        // screen's DC.
        HDC hDC = ::GetDC(hWnd);
        SIZE size{};
        ::GetTextExtentPoint32W(hDC, pItem->strText, pItem->strText.GetLength(), &size);
        ::ReleaseDC(hWnd, hDC);
        cxText += size.cx;
    }
    lpMeasureItemStruct->itemWidth = (UINT)(cxText + m_sizePicture.cx + kPictureMargin);
    lpMeasureItemStruct->itemHeight = (UINT)(m_sizePicture.cy + kPictureMargin);
}

void CDrawMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    // The DC belongs to the system. It is detached at the end so that the CDC destructor does not
    // delete it.
    dc.Attach(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    UINT nID = lpDrawItemStruct->itemID;
    BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    if (IsEnvelope(nID))
    {
        dc.FillSolidRect(&rect, m_crMenu);
        dc.FillSolidRect(&rect, bSelected ? m_crHighlight : m_crMenu);
    }
    CString strText;
    // The text is read from the menu at draw time, not from the record.
    GetMenuString(nID, strText, MF_BYCOMMAND);
    DrawPicture(&dc, nID, rect.left + kPictureLeft, rect.top + kPictureTop);
    if (!strText.IsEmpty())
    {
        COLORREF crOld = dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        int nOldMode = dc.SetBkMode(TRANSPARENT);
        CRect rectText = rect;
        rectText.OffsetRect(kTextLeft, kTextTop);
        // The text starts 5 + 16 + 8 = 29 pixels right of the row's left edge, clear of the
        // picture, and one pixel down.
        rectText.left += m_sizePicture.cx + kTextGap;
        dc.DrawText(strText, &rectText, DT_SINGLELINE);
        dc.SetBkMode(nOldMode);
        dc.SetTextColor(crOld);
    }
    dc.Detach();
}

void CDrawMenu::DrawPicture(CDC* pDC, UINT nID, int x, int y) const
{
    if (!IsEnvelope(nID))
        return;
    CBitmap bitmap;
    // The picture of the k-th envelope command is the k-th bitmap after IDB_ENVELOPE_FIRST. If
    // that bitmap cannot be loaded, nothing is drawn.
    if (!bitmap.LoadBitmap(IDB_ENVELOPE_FIRST + (nID - ID_ENVELOPE_FIRST)))
        return;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC dcMemory;
    if (!dcMemory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = dcMemory.SelectObject(&bitmap);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &dcMemory, 0, 0, SRCCOPY);
    // The old bitmap is put back before the memory DC is destroyed.
    dcMemory.SelectObject(pOld);
}
