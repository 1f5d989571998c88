// The stitch-type commands: the buttons of 针法 (and Shift+I, Shift+M, Shift+E) set the stitch type of the
// selection, or of the defaults for new objects, and show the property-bar page of that type; the selection's own
// stitch type is shown the same way whenever the selection changes, without writing anything.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "ObjectKind.h"
#include "resource.h"

#include <initializer_list>

namespace
{
using Code = STITCH_FILL;
using Kind = ObjectKind;
const int TATAMI_OFFSET_TYPES = 3;
const int OTHER_MODE = 9;  // the property bar's page for objects without stitch-type fields

// Columns of the page table: run, manual, satin, tatami, E-stitch, grid, motif, texture, line, contour, towel.
enum Column { C_RUN, C_MANUAL, C_SATIN, C_TATAMI, C_ECHAR, C_GRID, C_MOTIF, C_TEXTURE, C_LINE, C_CONTOUR, C_TOWEL,
              COLUMNS, NO_COLUMN = -1 };

int ColumnOf(int nCode)
{
    switch (nCode)
    {
    case Code::CODE_RUN: return C_RUN;
    case Code::CODE_MANUAL: return C_MANUAL;
    case Code::CODE_SATIN: return C_SATIN;
    case Code::CODE_TATAMI: return C_TATAMI;
    case Code::CODE_ECHAR: return C_ECHAR;
    case Code::CODE_GRID: return C_GRID;
    case Code::CODE_MOTIF: return C_MOTIF;
    case Code::CODE_TEXTURE: return C_TEXTURE;
    case Code::CODE_LINE: return C_LINE;
    case Code::CODE_CONTOUR: return C_CONTOUR;
    case Code::CODE_TOWEL: return C_TOWEL;
    default: return NO_COLUMN;
    }
}

// A page (mode, sub-mode) of the property bar; the tatami sub-modes add the tatami offset type.
struct Page
{
    int nMode;
    int nSubMode;
};
const Page X = {OTHER_MODE, 0};

struct PageRow
{
    std::initializer_list<int> kinds;
    Page pages[COLUMNS];
};
const PageRow PAGE_ROWS[] = {
    {{Kind::TYPE_NONE}, {{0, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 5}, {0, 9}, {0, 7}, {0, 8}, {0, 10}, {0, 6}, {0, 11}}},
    {{Kind::TYPE_MANUAL}, {X, {1, 0}, X, X, X, X, X, X, X, X, X}},
    {{Kind::TYPE_RUN_LINE}, {{2, 0}, X, X, X, X, X, {2, 1}, X, X, X, X}},
    {{Kind::TYPE_CENTRE_SATIN, Kind::TYPE_SATIN_RAILS, Kind::TYPE_SATIN_ALTERNATE},
     {X, X, {3, 0}, {3, 2}, {3, 5}, X, X, {3, 7}, {3, 8}, {3, 6}, X}},
    {{Kind::TYPE_FILL, Kind::TYPE_FILL_INNER}, {X, X, {4, 0}, {4, 1}, {4, 4}, {4, 7}, {4, 6}, {4, 5}, X, X, {4, 8}}},
    {{Kind::TYPE_BRANCH}, {{5, 0}, X, X, X, X, X, X, X, X, X, X}},
    {{Kind::TYPE_OTHER_TEXT, Kind::TYPE_TEXT}, {{8, 0}, X, {8, 1}, {8, 2}, {8, 5}, X, X, {8, 6}, {8, 7}, X, X}},
    {{Kind::TYPE_APPLIQUE}, {X, X, {6, 0}, X, {6, 1}, X, X, X, X, X, X}},
};

Page PageOf(int nKind, int nColumn)
{
    for (const PageRow& row : PAGE_ROWS)
        for (int nRowKind : row.kinds)
            if (nRowKind == nKind)
                return row.pages[nColumn];
    return X;
}
}  // namespace

void CTessaloomView::SendStitchTypePage(int nCode)
{
    const int nColumn = ColumnOf(nCode);
    if (nColumn == NO_COLUMN)
    {
        SendPropBarPage(OTHER_MODE, 0);
        return;
    }
    Page page = PageOf(m_nObjType, nColumn);
    if (nColumn == C_TATAMI && page.nMode != OTHER_MODE)
    {
        // The page variant follows the tatami offset type; an unknown one has no page to show.
        const int nOffsetType = m_StitchFill.tatami.byOffsetType;
        if (nOffsetType >= TATAMI_OFFSET_TYPES)
            return;
        page.nSubMode += nOffsetType;
    }
    SendPropBarPage(page.nMode, page.nSubMode);
}

void CTessaloomView::ChooseStitchType(int nCode)
{
    if (m_pMyCDC == nullptr)
        return;
    SendStitchTypePage(nCode);
    const bool bManualAsRun = nCode == Code::CODE_MANUAL && m_nObjType == Kind::TYPE_NONE;
    const BYTE byCode = static_cast<BYTE>(bManualAsRun ? Code::CODE_RUN : nCode);
    {
        CEngineCall call(this, m_pMyCDC);
        m_StitchFill.byStitchType = byCode;
        if (m_bObjSelected)
        {
            SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
            Invalidate_Draw(m_pMyCDC);
        }
        else if (STITCH_FILL* pDefault = m_pMyCDC->pDefStitchFill)
        {
            pDefault->byStitchType = byCode;
            if (byCode == Code::CODE_MOTIF)
                COPY_STITCH_PARA(m_StitchFill.motif, pDefault->motif);
        }
    }
    RefreshPropertyBar();
    UpdateToolChecks();
}

void CTessaloomView::OnStitchSatin() { ChooseStitchType(Code::CODE_SATIN); }
void CTessaloomView::OnStitchTatami() { ChooseStitchType(Code::CODE_TATAMI); }
void CTessaloomView::OnStitchE() { ChooseStitchType(Code::CODE_ECHAR); }
void CTessaloomView::OnStitchContour() { ChooseStitchType(Code::CODE_CONTOUR); }
void CTessaloomView::OnStitchGrid() { ChooseStitchType(Code::CODE_GRID); }
void CTessaloomView::OnStitchMotif() { ChooseStitchType(Code::CODE_MOTIF); }
void CTessaloomView::OnStitchTexture() { ChooseStitchType(Code::CODE_TEXTURE); }
void CTessaloomView::OnStitchLine() { ChooseStitchType(Code::CODE_LINE); }
void CTessaloomView::OnStitchTowel() { ChooseStitchType(Code::CODE_TOWEL); }
void CTessaloomView::OnStitchRun() { ChooseStitchType(Code::CODE_RUN); }
void CTessaloomView::OnStitchManual() { ChooseStitchType(Code::CODE_MANUAL); }

// A selection change shows the selection's stitch type (or the defaults'): checks, enables and the bar's page;
// it writes neither the selection nor the defaults. Manual stitches without an object type read as a run.
void CTessaloomView::SyncStitchTypeCommand()
{
    const int nCode = m_StitchFill.byStitchType;
    SendStitchTypePage(nCode);
    if (nCode == Code::CODE_MANUAL && m_nObjType == Kind::TYPE_NONE)
        m_StitchFill.byStitchType = Code::CODE_RUN;
    RefreshPropertyBar();
    UpdateToolChecks();
}
