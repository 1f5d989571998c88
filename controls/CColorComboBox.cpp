/*
 * Builds an owner-drawn list of the design's distinct thread colours and turns a choice in it into
 * a selection of objects. CollectColors walks every object record reached through the context from
 * SetDrawContext and keeps each colour once in m_listColors, caching the count; GetColorAt and
 * DrawItem read entries by position against that count. OnCbnSelchange, reflected from the combo's
 * own selection change, rewrites each record's selection flag and then has the engine refresh its
 * selection data and bounding rectangle.
 */
#include "CColorComboBox.h"

#include "Figora.h"
#include "ObjectInfoRecords.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CColorComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CColorComboBox, CComboBox)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CColorComboBox::OnCbnSelchange)
END_MESSAGE_MAP()

namespace
{
const int SWATCH_INSET = 2;
const int CONTRAST_STEP = 127;
const int MIDDLE = 128;
}  // namespace

// The list allocates its nodes in blocks of ten.
CColorComboBox::CColorComboBox() : m_listColors(10)
{
}

CColorComboBox::~CColorComboBox()
{
    m_listColors.RemoveAll();
}

bool CColorComboBox::ContainsColor(COLORREF crColor) const
{
    for (POSITION pos = m_listColors.GetHeadPosition(); pos != nullptr;)
        if (m_listColors.GetNext(pos).crColor == crColor)
            return true;
    return false;
}

int CColorComboBox::CollectColors()
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pMyCDC);
    if (records.empty())
        return -1;
    // Cleared only once records exist, so an empty design returns -1 and keeps the previous list
    // and count.
    m_listColors.RemoveAll();
    for (const OBJ_INFO* pRecord : records)
        for (POSITION pos = pRecord->lstColor.GetHeadPosition(); pos != nullptr;)
        {
            // part is a copy, so the raised index changes only the stored entry, never the
            // record's own list.
            OBJ_COLOR part = pRecord->lstColor.GetNext(pos);
            // A linear scan: a colour met again, in the same or a later record, keeps the entry
            // and index of its first appearance.
            if (ContainsColor(part.crColor))
                continue;
            part.nColorIndex += 1;
            m_listColors.AddTail(part);
        }
    // This cached count, not the combo's entry count, bounds GetColorAt and DrawItem.
    m_nColorCount = static_cast<int>(m_listColors.GetCount());
    return m_nColorCount;
}

void CColorComboBox::GetColorAt(int nIndex, COLORREF& crColor) const
{
    if (nIndex < 0 || nIndex >= m_nColorCount)
        return;
    POSITION pos = m_listColors.FindIndex(nIndex);
    if (pos != nullptr)
        crColor = m_listColors.GetAt(pos).crColor;
}

COLORREF CColorComboBox::ContrastColor(COLORREF crColor)
{
    const int r = GetRValue(crColor), g = GetGValue(crColor), b = GetBValue(crColor);
    // Example: RGB(200,30,30) averages 86, counts as dark and becomes (255,157,157);
    // RGB(128,128,128) averages 128, is light and becomes (1,1,1).
    const bool bDark = (r + g + b) / 3 < MIDDLE;
    const auto shift = [bDark](int nChannel) {
        return bDark ? std::min(nChannel + CONTRAST_STEP, 255) : std::max(nChannel - CONTRAST_STEP, 0);
    };
    return RGB(shift(r), shift(g), shift(b));
}

void CColorComboBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    // The cast to int turns the itemID of -1 that Windows sends for an empty list into a negative
    // index.
    if (pItem == nullptr || static_cast<int>(pItem->itemID) < 0 || static_cast<int>(pItem->itemID) >= m_nColorCount)
        return;
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    COLORREF crColor = 0;
    GetColorAt(static_cast<int>(pItem->itemID), crColor);
    CRect rect(pItem->rcItem);
    rect.DeflateRect(SWATCH_INSET, SWATCH_INSET);
    CBrush brush(crColor);
    pDC->FillRect(&rect, &brush);
    CString strText;
    // The label is the position plus one, padded to two places: entry 0 shows "C 1", entry 11
    // shows "C12".
    strText.Format(L"C%2d", static_cast<int>(pItem->itemID) + 1);
    const COLORREF crOldText = pDC->SetTextColor(ContrastColor(crColor));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, &rect, DT_CENTER);
    // Text colour and mode are restored so the DC goes back to the combo as it came.
    pDC->SetTextColor(crOldText);
    pDC->SetBkMode(nOldMode);
    if ((pItem->itemState & ODS_SELECTED) != 0)
        pDC->DrawFocusRect(&rect);
    // The frame is drawn last, so the black outline sits over the swatch and any focus rectangle.
    CBrush black(RGB(0, 0, 0));
    pDC->FrameRect(&rect, &black);
}

void CColorComboBox::NotifySelection()
{
    InfoVECTORObjSelected_Draw(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CColorComboBox::OnCbnSelchange()
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pMyCDC);
    if (records.empty())
        return;
    CancelOtherObjSelected_Draw(m_pMyCDC);
    const int nEntry = GetCurSel();
    if (nEntry < 0)
        return;
    COLORREF crChosen = 0;
    GetColorAt(nEntry, crChosen);
    for (OBJ_INFO* pRecord : records)
    {
        // An object sewn in several colours is selected when any of them is the chosen one.
        if (pRecord->lstColor.IsEmpty())
            continue;
        // Recomputed from 0 for each record, so a new choice replaces the previous selection
        // rather than adding to it.
        BYTE bySelected = 0;
        for (POSITION pos = pRecord->lstColor.GetHeadPosition(); pos != nullptr;)
            bySelected = pRecord->lstColor.GetNext(pos).crColor == crChosen ? 1 : bySelected;
        pRecord->bySelected = bySelected;
    }
    // The engine is told only after every flag is set.
    NotifySelection();
}

void CColorComboBox::ClearSelection()
{
    // With no records the loop does nothing and only the engine's selection is cancelled.
    for (OBJ_INFO* pRecord : ObjectInfoRecords(m_pMyCDC))
        pRecord->bySelected = 0;
    CancelOtherObjSelected_Draw(m_pMyCDC);
}
