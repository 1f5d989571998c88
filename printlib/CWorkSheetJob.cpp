/*
 * Runs one work-sheet print, with all its state held in Print_Para. LoadTemplate appends the
 * template objects. FillKeys writes the job's figures into objects chosen by kind and key, and it
 * also takes the cell size from the object of kind 5. BuildColorTable then copies each prototype
 * once per colour block, using that cell size and the per-block lists filled by CWorkSheetStats.
 * The first blocks go into the first-page list, and the rest go into one list per column key.
 * PrintPage draws page 1 from the template and the first-page cells, and later pages from slices
 * of the column lists. EndPrinting frees everything.
 */
#include "CWorkSheetJob.h"
#include "CTemplateFile.h"
#include "CToolLine.h"
#include "CToolRect.h"
#include "CToolText.h"
#include "CWorkSheetStats.h"
#include <algorithm>

namespace
{
const wchar_t kMissingTemplate[] = L"找不到配置文件!";
const wchar_t kDamagedTemplate[] = L"配置文件已损坏，无法打印：\n%s";
const wchar_t kLabelKey[] = L"颜色";
// Object kinds as the template stores them. Kind 3 objects are prototypes: they are never drawn
// themselves, only copied.
const int kKindFirstPage = 1;
const int kKindDesign = 2;
const int kKindPrototype = 3;
const int kKindEveryPage = 4;
const int kKindCellSize = 5;

CString Format(LPCWSTR pszFormat, int nValue)
{
    CString text;
    text.Format(pszFormat, nValue);
    return text;
}

CString Format(LPCWSTR pszFormat, double dValue)
{
    CString text;
    text.Format(pszFormat, dValue);
    return text;
}

// FindIndex gives null for an index outside the list, so a missing block entry comes back as null
// and not as a fault.
template <class TYPE>
const TYPE* EntryAt(const CList<TYPE>& list, int nIndex)
{
    POSITION pos = list.FindIndex(nIndex);
    return pos != nullptr ? &list.GetAt(pos) : nullptr;
}

// Only text and rectangle cells can be copied. BuildColorTable passes nothing else.
CToolObject* CopyCell(const CToolObject* pPrototype)
{
    if (const auto* pText = dynamic_cast<const CToolText*>(pPrototype))
        return new CToolText(*pText);
    if (const auto* pRect = dynamic_cast<const CToolRect*>(pPrototype))
        return new CToolRect(*pRect);
    return nullptr;
}

// These column keys take rectangle prototypes; every other column key takes text prototypes.
bool WantsRectangle(const CString& strKey)
{
    return strKey == L"SINGLE1" || strKey == L"FILL";
}
}  // namespace

// The first page holds 8 blocks and each later page holds 28, rounded up. For example, 8 blocks
// give 1 page, 9 give 1+(1+27)/28=2, 36 give 2, and 37 give 1+(29+27)/28=3.
int CWorkSheetJob::PageCount(int nBlocks)
{
    if (nBlocks <= FIRST_PAGE_BLOCKS)
        return 1;
    return 1 + (nBlocks - FIRST_PAGE_BLOCKS + PAGE_BLOCKS - 1) / PAGE_BLOCKS;
}

// The larger device side is divided by 1000. For example, a 4960 by 7016 device gives 7.016.
float CWorkSheetJob::ScaleFor(int nDeviceWidth, int nDeviceHeight)
{
    return static_cast<float>(std::max(nDeviceWidth, nDeviceHeight)) / 1000.0f;
}

CWorkSheetJob::DATE_PARTS CWorkSheetJob::Today()
{
    const CTime now = CTime::GetCurrentTime();
    return DATE_PARTS{now.GetYear(), now.GetMonth(), now.GetDay()};
}

// An empty path loads nothing and still lets the job go on. The path is lower-cased in place, so
// para keeps the lower-case form.
bool CWorkSheetJob::LoadTemplate(Print_Para& para)
{
    if (para.m_strTemplatePath.IsEmpty())
        return true;
    para.m_strTemplatePath.MakeLower();
    switch (CTemplateFile::Load(para.m_strTemplatePath, para.m_listTemplate))
    {
    case CTemplateFile::MISSING:
        AfxMessageBox(kMissingTemplate, MB_OK);
        return true;
    case CTemplateFile::DAMAGED:
    {
        CString strMessage;
        strMessage.Format(kDamagedTemplate, static_cast<LPCWSTR>(para.m_strTemplatePath));
        AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
        return false;
    }
    default:
        return true;
    }
}

// The cell size taken from kind 5 must be set before BuildColorTable, because cell offsets are
// multiples of it. The design picture is built at most once, and only when stitches exist.
void CWorkSheetJob::FillKeys(Print_Para& para, CDC* pRefDC, const DATE_PARTS& today)
{
    for (POSITION pos = para.m_listTemplate.GetHeadPosition(); pos != nullptr;)
    {
        auto* pObject = static_cast<CToolObject*>(para.m_listTemplate.GetNext(pos));
        const CString strKey = pObject->GetKey();
        switch (pObject->GetKind())
        {
        case kKindFirstPage:
            if (!strKey.IsEmpty())
                FillKindOne(para, pObject, strKey, today);
            break;
        case kKindEveryPage:
            if (!strKey.IsEmpty())
                FillKindFour(para, pObject, strKey);
            break;
        case kKindDesign:
            if (strKey == L"SINGLE0")
            {
                if (!para.m_listStitches.IsEmpty() && para.m_pDesignBitmap == nullptr)
                    CWorkSheetStats::BuildDesignPicture(para, pRefDC);
                pObject->SetBitmap(para.m_pDesignBitmap);
                pObject->SetFillStyle(CToolRect::FILL_DESIGN);
            }
            break;
        case kKindCellSize:
        {
            const CRect rect = pObject->GetRect();
            para.m_nCellWidth = rect.Width();
            para.m_nCellHeight = rect.Height();
            break;
        }
        default:
            break;
        }
    }
}

// Unknown keys leave the text as the template had it. HSUM shows one less than the block count.
void CWorkSheetJob::FillKindOne(Print_Para& para, CToolObject* pObject, const CString& strKey,
                                const DATE_PARTS& today)
{
    if (strKey == L"NAME")
        pObject->SetText(para.m_strName);
    else if (strKey == L"RICUN")
        pObject->SetText(L"高" + Format(L"%.2f", para.m_dHeight) + L"mm*宽" + Format(L"%.2f", para.m_dWidth) + L"mm");
    else if (strKey == L"LPSUM")
        pObject->SetText(Format(L"%d", para.m_nSequins));
    else if (strKey == L"DATE")
    {
        CString text;
        text.Format(L"%d-%d-%d", today.nYear, today.nMonth, today.nDay);
        pObject->SetText(text);
    }
    else if (strKey == L"TSUM")
        pObject->SetText(Format(L"%d", para.m_nStitches));
    else if (strKey == L"UPTHREAD")
        pObject->SetText(Format(L"%.2f", para.m_dUpThread));
    else if (strKey == L"DOWNTHREAD")
        pObject->SetText(Format(L"%.2f", para.m_dDownThread));
    else if (strKey == L"STOP_S")
        pObject->SetText(Format(L"%d", para.m_nStops));
    else if (strKey == L"ORG_X")
        pObject->SetText(Format(L"%.2f", para.m_dOrgX));
    else if (strKey == L"ORG_Y")
        pObject->SetText(Format(L"%.2f", para.m_dOrgY));
    else if (strKey == L"END_X")
        pObject->SetText(Format(L"%.2f", para.m_dEndX));
    else if (strKey == L"END_Y")
        pObject->SetText(Format(L"%.2f", para.m_dEndY));
    else if (strKey == L"DESINER")
        pObject->SetText(para.m_strDesigner);
    else if (strKey == L"MACHINE")
        pObject->SetText(para.m_strMachine);
    else if (strKey == L"CSUM")
        pObject->SetText(Format(L"%d", para.m_nCSum));
    else if (strKey == L"HSUM")
        pObject->SetText(Format(L"%d", para.m_nCSum - 1));
}

// ICON switches the cell to drawing the picture file named by para.
void CWorkSheetJob::FillKindFour(Print_Para& para, CToolObject* pObject, const CString& strKey)
{
    if (strKey == L"COMPANY")
        pObject->SetText(para.m_strCompany);
    else if (strKey == L"TEL")
        pObject->SetText(para.m_strTel);
    else if (strKey == L"WEB")
        pObject->SetText(para.m_strWeb);
    else if (strKey == L"ADDRESS")
        pObject->SetText(para.m_strAddress);
    else if (strKey == L"ICON")
    {
        pObject->SetPicturePath(para.m_strIcon);
        pObject->SetFillStyle(CToolRect::FILL_PICTURE_FILE);
    }
}

// A null result means the key is not a colour-table column, and BuildColorTable skips it.
CObList* CWorkSheetJob::ColumnList(Print_Para& para, const CString& strKey)
{
    if (strKey == kLabelKey)
        return &para.m_listColLabel;
    if (strKey == L"CODE")
        return &para.m_listColCode;
    if (strKey == L"INDEX")
        return &para.m_listColIndex;
    if (strKey == L"CSUM")
        return &para.m_listColLength;
    if (strKey == L"CTSUM")
        return &para.m_listColStitches;
    if (strKey == L"SINGLE1")
        return &para.m_listColPicture;
    if (strKey == L"FILL")
        return &para.m_listColFill;
    return nullptr;
}

// Only kind 3 prototypes with a column key are used. A prototype whose type does not match its key
// (a rectangle for a text key, or the reverse) is skipped.
void CWorkSheetJob::BuildColorTable(Print_Para& para)
{
    for (POSITION pos = para.m_listTemplate.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pObject = static_cast<const CToolObject*>(para.m_listTemplate.GetNext(pos));
        const CString strKey = pObject->GetKey();
        if (pObject->GetKind() != kKindPrototype || ColumnList(para, strKey) == nullptr)
            continue;
        const bool bRectangle = dynamic_cast<const CToolRect*>(pObject) != nullptr;
        const bool bText = dynamic_cast<const CToolText*>(pObject) != nullptr;
        if ((WantsRectangle(strKey) && bRectangle) || (!WantsRectangle(strKey) && bText))
            BuildCells(para, pObject, strKey);
    }
}

// A key whose block list is empty builds no cells. The label key has no list of its own, so it
// always builds m_nCSum cells.
void CWorkSheetJob::BuildCells(Print_Para& para, const CToolObject* pPrototype, const CString& strKey)
{
    const bool bSourceEmpty = (strKey == L"CODE" && para.m_listBlockIndexes.IsEmpty()) ||
                              ((strKey == L"INDEX" || strKey == L"FILL") && para.m_listBlockColors.IsEmpty()) ||
                              (strKey == L"CSUM" && para.m_listBlockLengths.IsEmpty()) ||
                              (strKey == L"CTSUM" && para.m_listBlockStitches.IsEmpty()) ||
                              (strKey == L"SINGLE1" && para.m_listBlockBitmaps.IsEmpty());
    if (bSourceEmpty)
        return;
    const CRect prototype = pPrototype->GetRect();
    for (int k = 0; k < para.m_nCSum; ++k)
    {
        // Block k goes to the first page when k<8. Otherwise it goes to a 4 by 7 grid that repeats
        // every 28 blocks and is shifted up by 665. For example, k=5 gives column 1, row 1,
        // unshifted. k=10 gives m=2, column 2, row 0, shifted. k=36 gives m=28, column 0, row 0
        // again, which is the top of the next page.
        const bool bFirstPage = k < FIRST_PAGE_BLOCKS;
        const int m = bFirstPage ? k : k - FIRST_PAGE_BLOCKS;
        const int nColumn = m % COLUMNS;
        const int nRow = bFirstPage ? m / COLUMNS : (m / COLUMNS) % ROWS;
        CRect rect = prototype;
        rect.OffsetRect(nColumn * para.m_nCellWidth,
                        nRow * para.m_nCellHeight - (bFirstPage ? 0 : LATER_PAGE_SHIFT));
        CToolObject* pCell = CopyCell(pPrototype);
        pCell->SetRect(rect);
        // The label key sets nothing here, so its cells keep the prototype's text.
        SetCellContent(para, pCell, strKey, k);
        (bFirstPage ? para.m_listPageCells : *ColumnList(para, strKey)).AddTail(pCell);
    }
}

// Each key reads entry nBlock of its matching block list. A missing entry shows 0, a null bitmap
// or colour 0. INDEX shows the colour index plus one.
void CWorkSheetJob::SetCellContent(Print_Para& para, CToolObject* pCell, const CString& strKey, int nBlock)
{
    if (strKey == L"CODE")
    {
        const int* pIndex = EntryAt(para.m_listBlockIndexes, nBlock);
        pCell->SetText(L"代号:" + Format(L"%d", pIndex != nullptr ? *pIndex : 0));
    }
    else if (strKey == L"INDEX")
    {
        const OBJ_COLOR* pColor = EntryAt(para.m_listBlockColors, nBlock);
        pCell->SetText(L"#:" + Format(L"%d", pColor != nullptr ? pColor->nColorIndex + 1 : 0));
    }
    else if (strKey == L"CSUM")
    {
        const double* pLength = EntryAt(para.m_listBlockLengths, nBlock);
        pCell->SetText(Format(L"%.2f", pLength != nullptr ? *pLength : 0.0) + L"mm");
    }
    else if (strKey == L"CTSUM")
    {
        const int* pCount = EntryAt(para.m_listBlockStitches, nBlock);
        pCell->SetText(Format(L"%d", pCount != nullptr ? *pCount : 0) + L"针迹");
    }
    else if (strKey == L"SINGLE1")
    {
        CBitmap* const* ppBitmap = EntryAt(para.m_listBlockBitmaps, nBlock);
        pCell->SetBitmap(ppBitmap != nullptr ? *ppBitmap : nullptr);
        pCell->SetFillStyle(CToolRect::FILL_BITMAP);
    }
    else if (strKey == L"FILL")
    {
        const OBJ_COLOR* pColor = EntryAt(para.m_listBlockColors, nBlock);
        pCell->SetFillColor(pColor != nullptr ? pColor->crColor : 0);
        pCell->SetFillStyle(CToolRect::FILL_COLOR);
    }
}

// Page 1 draws the objects of kinds 1, 2 and 4 (numbering PAGE first) and then the first-page
// cells.
void CWorkSheetJob::PrintPage(Print_Para& para, CDC* pDC)
{
    const int nPage = para.m_nCurPage;
    if (nPage <= 1)
    {
        for (POSITION pos = para.m_listTemplate.GetHeadPosition(); pos != nullptr;)
        {
            auto* pObject = static_cast<CToolObject*>(para.m_listTemplate.GetNext(pos));
            const int nKind = pObject->GetKind();
            if (nKind == kKindEveryPage && pObject->GetKey() == L"PAGE")
                pObject->SetText(Format(L"%d", nPage));
            if (nKind == kKindFirstPage || nKind == kKindDesign || nKind == kKindEveryPage)
                pObject->Draw(pDC, para.m_fScale);
            // The design cell's fill style is set again after each page-1 draw.
            if (nKind == kKindDesign)
                pObject->SetFillStyle(CToolRect::FILL_DESIGN);
        }
        for (POSITION pos = para.m_listPageCells.GetHeadPosition(); pos != nullptr;)
            static_cast<CToolObject*>(para.m_listPageCells.GetNext(pos))->Draw(pDC, para.m_fScale);
        return;
    }
    // A later page draws 28 entries of each column starting at (page-2)*28. The column lists begin
    // at block 8, so page 2 shows blocks 8 to 35 and page 3 shows blocks 36 to 63, which matches
    // PageCount. The every-page objects are drawn after the columns, so they lie on top.
    CObList* columns[] = {&para.m_listColLabel,    &para.m_listColCode,    &para.m_listColIndex, &para.m_listColLength,
                          &para.m_listColStitches, &para.m_listColPicture, &para.m_listColFill};
    const int nFirst = (nPage - 2) * PAGE_BLOCKS;
    for (CObList* pColumn : columns)
    {
        POSITION pos = pColumn->FindIndex(nFirst);
        for (int i = 0; i < PAGE_BLOCKS && pos != nullptr; ++i)
            static_cast<CToolObject*>(pColumn->GetNext(pos))->Draw(pDC, para.m_fScale);
    }
    for (POSITION pos = para.m_listTemplate.GetHeadPosition(); pos != nullptr;)
    {
        auto* pObject = static_cast<CToolObject*>(para.m_listTemplate.GetNext(pos));
        if (pObject->GetKind() != kKindEveryPage)
            continue;
        if (pObject->GetKey() == L"PAGE")
            pObject->SetText(Format(L"%d", nPage));
        pObject->Draw(pDC, para.m_fScale);
    }
}

// Emptying the list after deleting its objects means a second call finds nothing to delete.
void CWorkSheetJob::DeleteObjects(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        delete list.GetNext(pos);
    list.RemoveAll();
}

// The design bitmap pointer is nulled after the delete, and every list is emptied. A repeated call
// therefore frees nothing twice.
void CWorkSheetJob::EndPrinting(Print_Para& para)
{
    delete para.m_pDesignBitmap;
    para.m_pDesignBitmap = nullptr;
    DeleteObjects(para.m_listTemplate);
    DeleteObjects(para.m_listPageCells);
    CWorkSheetStats::ClearBlocks(para);
    for (CObList* pColumn : {&para.m_listColLabel, &para.m_listColCode, &para.m_listColIndex, &para.m_listColLength,
                             &para.m_listColStitches, &para.m_listColPicture, &para.m_listColFill})
        DeleteObjects(*pColumn);
    para.m_fScale = 1.0f;
}
