// The stitch-type commands: the buttons of 针法 (and Shift+I, Shift+M, Shift+E) set the stitch type of the
// selection, or of the defaults for new objects, and show the property-bar page of that type; the selection's own
// stitch type is shown the same way whenever the selection changes, without writing anything.
#include "CTessaloomView.h"

#include "AppMessages.h"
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
const Page X = {PROPBAR_OUTLINES, 0};

// Per object kind the bar's mode and each stitch type's sub-mode in it; NONE: the mode lists no such type.
const int NONE = -1;
struct PageRow
{
    std::initializer_list<int> kinds;
    int nMode;
    int subModes[COLUMNS];
};
const PageRow PAGE_ROWS[] = {
    {{Kind::TYPE_NONE}, PROPBAR_DEFAULTS, {0, 0, 1, 2, 5, 9, 7, 8, 10, 6, 11}},
    {{Kind::TYPE_MANUAL}, PROPBAR_MANUAL, {NONE, 0, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {{Kind::TYPE_RUN_LINE}, PROPBAR_RUN_LINE, {0, NONE, NONE, NONE, NONE, NONE, 1, NONE, NONE, NONE, NONE}},
    {{Kind::TYPE_CENTRE_SATIN, Kind::TYPE_SATIN_RAILS, Kind::TYPE_SATIN_ALTERNATE},
     PROPBAR_COLUMN,
     {NONE, NONE, 0, 2, 5, NONE, NONE, 7, 8, 6, NONE}},
    {{Kind::TYPE_FILL, Kind::TYPE_FILL_INNER}, PROPBAR_FILL, {NONE, NONE, 0, 1, 4, 7, 6, 5, NONE, NONE, 8}},
    {{Kind::TYPE_BRANCH}, PROPBAR_BRANCH, {0, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {{Kind::TYPE_OTHER_TEXT, Kind::TYPE_TEXT}, PROPBAR_TEXT, {0, NONE, 1, 2, 5, NONE, NONE, 6, 7, NONE, NONE}},
    {{Kind::TYPE_APPLIQUE}, PROPBAR_APPLIQUE, {NONE, NONE, 0, NONE, 1, NONE, NONE, NONE, NONE, NONE, NONE}},
};

Page PageOf(int nKind, int nColumn)
{
    for (const PageRow& row : PAGE_ROWS)
        for (int nRowKind : row.kinds)
            if (nRowKind == nKind)
                return row.subModes[nColumn] != NONE ? Page{row.nMode, row.subModes[nColumn]} : X;
    return X;
}
}  // namespace

void CTessaloomView::SendStitchTypePage(int nCode)
{
    const int nColumn = ColumnOf(nCode);
    if (nColumn == NO_COLUMN)
    {
        SendPropBarPage(X.nMode, X.nSubMode);
        return;
    }
    Page page = PageOf(m_nObjType, nColumn);
    if (nColumn == C_TATAMI && page.nMode != X.nMode)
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
