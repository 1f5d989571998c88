// The design view's stitch effects: the effect sheet of the working stitch type, the effect buttons, and the
// check and enable states of the stitch-type and effect buttons.
#include "CTessaloomView.h"

#include "CDoShortDlg.h"
#include "CEffectSheet.h"
#include "CEngineCall.h"
#include "EffectsIds.h"
#include "Figora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "ObjectKind.h"
#include "RepeatList.h"
#include "UnitScale.h"
#include "resource.h"

#include <initializer_list>

namespace
{
using Code = STITCH_FILL;
using Kind = ObjectKind;
using View = CTessaloomView;
const int FIRST_EFFECT = View::FIRST_EFFECT;

// The effects as bits, in button order, which is also the order of the effect sheet's pages.
constexpr unsigned EffectBit(int nButton)
{
    // Button indexes start at FIRST_EFFECT, so the first effect is bit 0; for example,
    // FIRST_EFFECT + 3 gives 1u << 3 = 8.
    return 1u << (nButton - FIRST_EFFECT);
}
constexpr unsigned AJ = EffectBit(View::EFFECT_AUTO_JUMP);
constexpr unsigned SH = EffectBit(View::EFFECT_SHORT_STITCH);
constexpr unsigned CP = EffectBit(View::EFFECT_COMPENSATION);
constexpr unsigned UL = EffectBit(View::EFFECT_UNDERLAY);
constexpr unsigned AN = EffectBit(View::EFFECT_SMART_CORNER);
constexpr unsigned SW = EffectBit(View::EFFECT_SAWTOOTH);
constexpr unsigned GR = EffectBit(View::EFFECT_GRADIENT);
constexpr unsigned SP = EffectBit(View::EFFECT_FLEX_SPLIT);
constexpr unsigned SQ = EffectBit(View::EFFECT_SEQUIN);
constexpr unsigned RH = EffectBit(View::EFFECT_RHINESTONE);
// TOOL_BUTTONS is one past the last effect button, so subtracting 1 sets one bit for each effect
// button.
constexpr unsigned ALL_EFFECTS = EffectBit(View::TOOL_BUTTONS) - 1;
// Auto jump travels with the sequin group, so every use of SEQUINS also allows or keeps auto jump.
constexpr unsigned SEQUINS = AJ | SQ | RH;
constexpr unsigned TEXTURE_EFFECTS = AJ | SH | CP | UL | AN | SW | GR | SP;
constexpr unsigned CONTOUR_EFFECTS = AJ | SH | CP | SW;
// The stitch-type buttons as bits.
constexpr unsigned B_SATIN = 1u << View::BUTTON_SATIN;
constexpr unsigned B_TATAMI = 1u << View::BUTTON_TATAMI;
constexpr unsigned B_E = 1u << View::BUTTON_E;
constexpr unsigned B_CONTOUR = 1u << View::BUTTON_CONTOUR;
constexpr unsigned B_GRID = 1u << View::BUTTON_GRID;
constexpr unsigned B_MOTIF = 1u << View::BUTTON_MOTIF;
constexpr unsigned B_TEXTURE = 1u << View::BUTTON_TEXTURE;
constexpr unsigned B_LINE = 1u << View::BUTTON_LINE;
constexpr unsigned B_TOWEL = 1u << View::BUTTON_TOWEL;
// Stitch-type buttons run from 0 to below FIRST_EFFECT, so this masks all of them.
constexpr unsigned ALL_STITCH_TYPES = (1u << FIRST_EFFECT) - 1;

// The object kinds that share rows of the tables below.
const std::initializer_list<int> EDGES = {Kind::TYPE_CENTRE_SATIN, Kind::TYPE_SATIN_RAILS, Kind::TYPE_SATIN_ALTERNATE};
const std::initializer_list<int> RAILS = {Kind::TYPE_SATIN_RAILS, Kind::TYPE_SATIN_ALTERNATE};
const std::initializer_list<int> FILLS = {Kind::TYPE_FILL, Kind::TYPE_FILL_INNER};
const std::initializer_list<int> TEXTS = {Kind::TYPE_OTHER_TEXT, Kind::TYPE_TEXT};
// A new object, which has no kind, shares rows with centre satins.
const std::initializer_list<int> NONE_OR_CENTRE = {Kind::TYPE_NONE, Kind::TYPE_CENTRE_SATIN};

// An empty list holds every value.
bool Holds(std::initializer_list<int> values, int n)
{
    // This is how an empty kinds or codes list in the tables stands for every kind or every code.
    if (values.size() == 0)
        return true;
    for (int value : values)
        if (n == value)
            return true;
    return false;
}

// A reference is returned so callers can both read and set the byte; any index not named falls to
// the rhinestone byte, so only effect indexes belong here.
BYTE& EffectOnByte(STITCH_EFFECT& effect, int nButton)
{
    switch (nButton)
    {
    case View::EFFECT_AUTO_JUMP:
        return effect.autoJump.bOn;
    case View::EFFECT_SHORT_STITCH:
        return effect.shortStitch.bOn;
    case View::EFFECT_COMPENSATION:
        return effect.compensate.bOn;
    case View::EFFECT_UNDERLAY:
        return effect.underlay.bOn;
    case View::EFFECT_SMART_CORNER:
        return effect.corner.bOn;
    case View::EFFECT_SAWTOOTH:
        return effect.sawtooth.bOn;
    case View::EFFECT_GRADIENT:
        return effect.gradient.bOn;
    case View::EFFECT_FLEX_SPLIT:
        return effect.texture.bOn;
    case View::EFFECT_SEQUIN:
        return effect.sequin.bOn;
    default:
        return effect.rhinestone.bOn;
    }
}

// Sequins and rhinestones switched on list the scheme they are sewn with.
void ListSchemesSewn(STITCH_EFFECT& effect, const MYCDC& context)
{
    // Each list is refreshed only for an effect that is on; a switched-off effect keeps its list
    // as it was.
    if (effect.sequin.bOn)
        ListSchemeSewn(effect.sequin.lstScheme, context.pSequinSchemes);
    if (effect.rhinestone.bOn)
        ListSchemeSewn(effect.rhinestone.lstScheme, context.pRhinestoneSchemes);
}

// The stitch-type button a code checks, and the effects whose checks follow the record; false for a code
// without a case.
bool ChecksOfCode(int nCode, int& nButton, unsigned& effects)
{
    // For a run stitch, nButton -1 checks no stitch-type button, and towel follows no effect at
    // all.
    switch (nCode)
    {
    case Code::CODE_RUN:
        nButton = -1, effects = SEQUINS;
        return true;
    case Code::CODE_MANUAL:
    case Code::CODE_SATIN:
        // Manual stitching checks the satin button.
        nButton = View::BUTTON_SATIN, effects = ALL_EFFECTS;
        return true;
    case Code::CODE_TATAMI:
        nButton = View::BUTTON_TATAMI, effects = ALL_EFFECTS;
        return true;
    case Code::CODE_ECHAR:
        nButton = View::BUTTON_E, effects = ALL_EFFECTS;
        return true;
    case Code::CODE_GRID:
        nButton = View::BUTTON_GRID, effects = AJ | CP;
        return true;
    case Code::CODE_MOTIF:
        nButton = View::BUTTON_MOTIF, effects = AJ | CP;
        return true;
    case Code::CODE_TEXTURE:
        nButton = View::BUTTON_TEXTURE, effects = TEXTURE_EFFECTS;
        return true;
    case Code::CODE_LINE:
        nButton = View::BUTTON_LINE, effects = AJ;
        return true;
    case Code::CODE_CONTOUR:
        nButton = View::BUTTON_CONTOUR, effects = CONTOUR_EFFECTS;
        return true;
    case Code::CODE_TOWEL:
        nButton = View::BUTTON_TOWEL, effects = 0;
        return true;
    default:
        return false;
    }
}

// A kind without a case, such as a star, enables no stitch type; a fill, for example, enables
// satin, tatami, E, grid, motif, texture and towel but neither contour nor line.
unsigned StitchTypesEnabled(int nKind)
{
    switch (nKind)
    {
    case Kind::TYPE_NONE:
        return ALL_STITCH_TYPES;
    case Kind::TYPE_RUN_LINE:
        return B_MOTIF;
    case Kind::TYPE_CENTRE_SATIN:
    case Kind::TYPE_SATIN_RAILS:
    case Kind::TYPE_SATIN_ALTERNATE:
        return B_SATIN | B_TATAMI | B_E | B_CONTOUR | B_TEXTURE | B_LINE;
    case Kind::TYPE_FILL:
    case Kind::TYPE_FILL_INNER:
        return B_SATIN | B_TATAMI | B_E | B_GRID | B_MOTIF | B_TEXTURE | B_TOWEL;
    case Kind::TYPE_OTHER_TEXT:
    case Kind::TYPE_TEXT:
        return B_SATIN | B_TATAMI | B_E | B_TEXTURE | B_LINE;
    case Kind::TYPE_APPLIQUE:
        return B_SATIN | B_E;
    default:
        return 0;
    }
}

// The effect buttons an object kind and stitch code enable: the first row that holds both (no codes listed: every
// code); none without a row.
struct EffectRow
{
    std::initializer_list<int> kinds;
    std::initializer_list<int> codes;
    unsigned effects;
};
// Where rows overlap, the first match wins. TYPE_NONE with CODE_SATIN passes the four TYPE_NONE
// rows, whose codes lack satin, and matches the NONE_OR_CENTRE row, enabling every effect; rails
// with tatami get every effect but smart corner.
const EffectRow EFFECT_ROWS[] = {
    {{Kind::TYPE_NONE}, {Code::CODE_RUN, Code::CODE_ECHAR}, SEQUINS},
    {{Kind::TYPE_NONE}, {Code::CODE_MANUAL, Code::CODE_LINE}, AJ},
    {{Kind::TYPE_NONE}, {Code::CODE_GRID, Code::CODE_MOTIF}, AJ | CP},
    {{Kind::TYPE_NONE}, {Code::CODE_CONTOUR}, CONTOUR_EFFECTS},
    {{Kind::TYPE_MANUAL}, {}, SEQUINS},
    {{Kind::TYPE_RUN_LINE}, {Code::CODE_RUN}, SEQUINS},
    {{Kind::TYPE_RUN_LINE}, {Code::CODE_MOTIF}, AJ},
    {NONE_OR_CENTRE, {Code::CODE_SATIN, Code::CODE_TATAMI}, ALL_EFFECTS},
    {NONE_OR_CENTRE, {Code::CODE_TEXTURE}, TEXTURE_EFFECTS},
    {RAILS, {Code::CODE_SATIN, Code::CODE_TATAMI}, ALL_EFFECTS & ~AN},
    {RAILS, {Code::CODE_TEXTURE}, TEXTURE_EFFECTS & ~AN},
    {EDGES, {Code::CODE_ECHAR}, SEQUINS},
    {EDGES, {Code::CODE_LINE}, AJ},
    {EDGES, {Code::CODE_CONTOUR}, CONTOUR_EFFECTS},
    {FILLS, {Code::CODE_SATIN, Code::CODE_TATAMI}, AJ | CP | UL | SW | GR | SQ | RH},
    {FILLS, {Code::CODE_ECHAR}, SEQUINS},
    {FILLS, {Code::CODE_GRID, Code::CODE_MOTIF}, AJ | CP},
    {FILLS, {Code::CODE_TEXTURE}, AJ | CP | UL | SW | GR},
    {{Kind::TYPE_STAR, Kind::TYPE_BRANCH, Kind::TYPE_APPLIQUE}, {}, AJ},
    {TEXTS, {Code::CODE_RUN, Code::CODE_ECHAR}, SEQUINS},
    {TEXTS, {Code::CODE_SATIN}, CONTOUR_EFFECTS | SP | SQ | RH},
    {TEXTS, {Code::CODE_TATAMI, Code::CODE_TEXTURE}, CONTOUR_EFFECTS | SP},
    {TEXTS, {Code::CODE_LINE}, AJ},
};

// A pair with no row enables no effect; for example, TYPE_NONE with CODE_TOWEL matches none.
unsigned EffectsEnabled(int nKind, int nCode)
{
    for (const EffectRow& row : EFFECT_ROWS)
        if (Holds(row.kinds, nKind) && Holds(row.codes, nCode))
            return row.effects;
    return 0;
}

// A page the effect sheet opens on that moves when pages before it leave: the remembered page (as a right click
// on a bar button numbered it) and the tab it becomes.
struct PageMove
{
    // This number counts over the full page order, in which bit i is page i.
    int nFrom;
    // This is the tab the page takes once the removed pages before it are gone.
    int nTo;
};

// Which pages the effect sheet keeps (and loads, and so stores) for a stitch code and object kind, and where the
// remembered page moves: the first row of the code that holds the kind (no kinds listed: every kind). A code
// without a row has no effect page.
struct SheetRow
{
    int nCode;
    std::initializer_list<int> kinds;
    unsigned pages;
    // Only this row's own moves are searched; a remembered page not listed opens at its own
    // number.
    std::initializer_list<PageMove> moves = {};
    // The sequin pages are kept, but only the automatic jump and the never-shown chenille page are loaded.
    bool bChenille = false;
};
// Keeping only auto jump, sequin and rhinestone leaves sequin (page 8) at tab 1 and rhinestone
// (page 9) at tab 2.
const std::initializer_list<PageMove> SEQUIN_TABS = {{8, 1}, {9, 2}};
// The first row of a code that holds the kind wins, so each code's catch-all row without kinds
// comes after its specific rows; CODE_RUN on a fill passes the first row and gets auto jump only.
const SheetRow SHEET_ROWS[] = {
    {Code::CODE_RUN, {Kind::TYPE_NONE, Kind::TYPE_RUN_LINE, Kind::TYPE_OTHER_TEXT, Kind::TYPE_TEXT}, SEQUINS,
     SEQUIN_TABS},
    {Code::CODE_RUN, {}, AJ},
    {Code::CODE_MANUAL, {Kind::TYPE_MANUAL}, SEQUINS, SEQUIN_TABS},
    {Code::CODE_MANUAL, {}, AJ},
    {Code::CODE_SATIN, NONE_OR_CENTRE, ALL_EFFECTS},
    {Code::CODE_SATIN, FILLS, ALL_EFFECTS & ~(AN | SP)},
    {Code::CODE_SATIN, TEXTS, ALL_EFFECTS & ~(UL | AN | GR)},
    {Code::CODE_SATIN, {Kind::TYPE_APPLIQUE}, AJ},
    {Code::CODE_SATIN, {}, ALL_EFFECTS & ~AN},
    {Code::CODE_TATAMI, NONE_OR_CENTRE, ALL_EFFECTS},
    {Code::CODE_TATAMI, RAILS, ALL_EFFECTS & ~AN},
    {Code::CODE_TATAMI, {Kind::TYPE_FILL}, ALL_EFFECTS & ~(AN | SP)},
    {Code::CODE_TATAMI, TEXTS, CONTOUR_EFFECTS | SP},
    {Code::CODE_TATAMI, {}, ALL_EFFECTS & ~(AN | SQ | RH)},
    {Code::CODE_ECHAR, EDGES, SEQUINS, {{7, 1}, {8, 2}}},
    {Code::CODE_ECHAR, FILLS, SEQUINS, {{6, 1}, {7, 2}}},
    {Code::CODE_ECHAR, {Kind::TYPE_APPLIQUE}, AJ},
    {Code::CODE_ECHAR, {}, SEQUINS, SEQUIN_TABS},
    {Code::CODE_RINGER, {}, SEQUINS, {}, true},
    {Code::CODE_GRID, {}, AJ | CP, {{2, 1}}},
    {Code::CODE_SPIRAL, {}, SEQUINS},
    {Code::CODE_SNAKE, {}, SEQUINS},
    {Code::CODE_MOTIF, {Kind::TYPE_RUN_LINE}, AJ},
    {Code::CODE_MOTIF, {}, AJ | CP, {{2, 1}}},
    {Code::CODE_TEXTURE, NONE_OR_CENTRE, ALL_EFFECTS & ~(SQ | RH)},
    {Code::CODE_TEXTURE, FILLS, ALL_EFFECTS & ~(SQ | RH | AN | SP)},
    {Code::CODE_TEXTURE, TEXTS, CONTOUR_EFFECTS | SP},
    {Code::CODE_TEXTURE, {}, ALL_EFFECTS & ~(SQ | RH | AN)},
    {Code::CODE_LINE, {}, AJ},
    {Code::CODE_CONTOUR, {}, CONTOUR_EFFECTS, {{5, 3}}},
};

// The result is null for a code that has no row, such as towel; the sheet then opens nothing and
// its command is disabled.
const SheetRow* SheetRowFor(int nCode, int nKind)
{
    for (const SheetRow& row : SHEET_ROWS)
        if (row.nCode == nCode && Holds(row.kinds, nKind))
            return &row;
    return nullptr;
}

// Each set bit loads one sub-record into its page; a page whose bit is clear gets no SetPara.
void LoadPages(CEffectSheet& sheet, unsigned pages, const STITCH_EFFECT& effect)
{
    if (pages & AJ)
        sheet.m_pageAutoJump.SetPara(effect.autoJump);
    if (pages & SH)
        sheet.m_pageShort.SetPara(effect.shortStitch);
    if (pages & CP)
        sheet.m_pageCompensate.SetPara(effect.compensate);
    if (pages & UL)
        sheet.m_pageUnderlay.SetPara(effect.underlay);
    if (pages & AN)
        sheet.m_pageAngle.SetPara(effect.corner);
    if (pages & SW)
        sheet.m_pageSawtooth.SetPara(effect.sawtooth);
    if (pages & GR)
        sheet.m_pageDegrade.SetPara(effect.gradient);
    if (pages & SP)
        sheet.m_pageTexture.SetPara(effect.texture);
    if (pages & SQ)
        sheet.m_pageSequin.SetPara(effect.sequin);
    if (pages & RH)
        sheet.m_pageRhinestone.SetPara(effect.rhinestone);
}

// These are the same bits as LoadPages, so a page is read back only when it was loaded.
void StorePages(CEffectSheet& sheet, unsigned pages, STITCH_EFFECT& effect)
{
    if (pages & AJ)
        sheet.m_pageAutoJump.GetPara(effect.autoJump);
    if (pages & SH)
        sheet.m_pageShort.GetPara(effect.shortStitch);
    if (pages & CP)
        sheet.m_pageCompensate.GetPara(effect.compensate);
    if (pages & UL)
        sheet.m_pageUnderlay.GetPara(effect.underlay);
    if (pages & AN)
        sheet.m_pageAngle.GetPara(effect.corner);
    if (pages & SW)
        sheet.m_pageSawtooth.GetPara(effect.sawtooth);
    if (pages & GR)
        sheet.m_pageDegrade.GetPara(effect.gradient);
    if (pages & SP)
        sheet.m_pageTexture.GetPara(effect.texture);
    if (pages & SQ)
        sheet.m_pageSequin.GetPara(effect.sequin);
    if (pages & RH)
        sheet.m_pageRhinestone.GetPara(effect.rhinestone);
}
}  // namespace

// Only the pages the view loads are stored after OK: the others' sub-records keep their bytes.
void CTessaloomView::OnStitchEffects()
{
    // The working stitch code and the object kind pick the row.
    const SheetRow* pRow = SheetRowFor(m_StitchFill.byStitchType, m_nObjType);
    if (m_pMyCDC == nullptr || pRow == nullptr)
        return;
    CEffectSheet sheet(LoadLanguageStringCopy(IDS_EFFECT_SHEET), nullptr, 0);
    sheet.m_pageSequin.SetDrawContext(m_pMyCDC);
    sheet.m_pageRhinestone.SetDrawContext(m_pMyCDC);
    sheet.m_pageTexture.SetDrawContext(m_pMyCDC);
    // The pointers follow the order of the effect bits, so pages[i] is the page of bit i.
    CPropertyPage* const pages[] = {&sheet.m_pageAutoJump, &sheet.m_pageShort,    &sheet.m_pageCompensate,
                                    &sheet.m_pageUnderlay, &sheet.m_pageAngle,    &sheet.m_pageSawtooth,
                                    &sheet.m_pageDegrade,  &sheet.m_pageTexture,  &sheet.m_pageSequin,
                                    &sheet.m_pageRhinestone};
    // The rhinestone page leaves with its button.
    const unsigned kept = m_bToolEnable[EFFECT_RHINESTONE] ? pRow->pages : pRow->pages & ~RH;
    // Removal goes from the last page down, and the remaining tabs keep this order; keeping
    // SEQUINS, for example, leaves auto jump, sequin and rhinestone as tabs 0, 1 and 2.
    for (int i = static_cast<int>(sizeof(pages) / sizeof(pages[0])) - 1; i >= 0; --i)
        if (!(kept & (1u << i)))
            sheet.RemovePage(pages[i]);
    // A chenille row keeps the sequin pages but loads and stores only auto jump and chenille, so
    // the sequin and rhinestone records come back untouched.
    const unsigned loaded = pRow->bChenille ? AJ : pRow->pages;
    LoadPages(sheet, loaded, m_StitchEffect);
    if (pRow->bChenille)
        sheet.m_pageTowel.SetPara(m_StitchEffect.chenille);
    // The first matching move rewrites m_nToolParamPage, and the new number stays after the sheet
    // closes.
    for (const PageMove& move : pRow->moves)
        if (m_nToolParamPage == move.nFrom)
        {
            m_nToolParamPage = move.nTo;
            break;
        }
    // A remembered page beyond this sheet's tabs opens the first one.
    sheet.SetActivePage(m_nToolParamPage >= 0 && m_nToolParamPage < sheet.GetPageCount() ? m_nToolParamPage : 0);
    // Cancel leaves every record as it was.
    if (sheet.DoModal() != IDOK)
        return;
    StorePages(sheet, loaded, m_StitchEffect);
    if (pRow->bChenille)
        sheet.m_pageTowel.GetPara(m_StitchEffect.chenille);
    if (m_bEffectsForFillPage)
        return;  // the object sheet that asked applies the records after its own OK
    // The record goes to the selection or to the defaults, and the button checks then follow the
    // new record.
    ApplyStitchEffect();
    UpdateToolChecks();
}

void CTessaloomView::OnUpdateStitchEffects(CCmdUI* pCmdUI)
{
    // The command is enabled exactly when OnStitchEffects would open a sheet.
    pCmdUI->Enable(m_pMyCDC != nullptr && SheetRowFor(m_StitchFill.byStitchType, m_nObjType) != nullptr);
}

void CTessaloomView::ApplyStitchEffect()
{
    // Without a selection or a defaults record, only m_StitchEffect holds the change.
    CEngineCall call(this, m_pMyCDC);
    if (m_bObjSelected)
    {
        SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
        Invalidate_Draw(m_pMyCDC);
    }
    else if (m_pMyCDC->pDefStitchEffect != nullptr)
    {
        // Nothing is drawn again in this case.
        COPY_STITCH_PARA(m_StitchEffect, *m_pMyCDC->pDefStitchEffect);
    }
}

// Each effect command passes its button index, which EffectOnByte also uses to pick the on byte.
void CTessaloomView::OnEffectAutoJump() { ToggleEffect(EFFECT_AUTO_JUMP); }
void CTessaloomView::OnEffectShortStitch() { ToggleEffect(EFFECT_SHORT_STITCH); }
void CTessaloomView::OnEffectCompensation() { ToggleEffect(EFFECT_COMPENSATION); }
void CTessaloomView::OnEffectUnderlay() { ToggleEffect(EFFECT_UNDERLAY); }
void CTessaloomView::OnEffectSmartCorner() { ToggleEffect(EFFECT_SMART_CORNER); }
void CTessaloomView::OnEffectSawtooth() { ToggleEffect(EFFECT_SAWTOOTH); }
void CTessaloomView::OnEffectGradient() { ToggleEffect(EFFECT_GRADIENT); }
void CTessaloomView::OnEffectFlexSplit() { ToggleEffect(EFFECT_FLEX_SPLIT); }
void CTessaloomView::OnEffectSequin() { ToggleEffect(EFFECT_SEQUIN); }
void CTessaloomView::OnEffectRhinestone() { ToggleEffect(EFFECT_RHINESTONE); }

// The button inverts what it shows: the check decides, not the record. Flexible split, sequins and rhinestones
// exclude each other in the working record; the defaults take only the button's own byte.
void CTessaloomView::ToggleEffect(int nIndex)
{
    if (m_pMyCDC == nullptr)
        return;
    // A checked button turns off even when its record byte is already 0.
    const int nWasChecked = m_bToolCheck[nIndex];
    const BYTE bOn = nWasChecked == 0 ? 1 : 0;
    // Only turning an effect on clears the three exclusive bytes; turning one off leaves the other
    // two as they were.
    if (bOn && nIndex >= EFFECT_FLEX_SPLIT)
        for (int i = EFFECT_FLEX_SPLIT; i <= EFFECT_RHINESTONE; ++i)
            EffectOnByte(m_StitchEffect, i) = 0;
    EffectOnByte(m_StitchEffect, nIndex) = bOn;
    // This runs after the byte changes, so an effect just turned on lists its scheme.
    ListSchemesSewn(m_StitchEffect, *m_pMyCDC);
    {
        CEngineCall call(this, m_pMyCDC);
        if (m_bObjSelected)
        {
            SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
            Invalidate_Draw(m_pMyCDC);
        }
        else if (m_pMyCDC->pDefStitchEffect != nullptr)
        {
            EffectOnByte(*m_pMyCDC->pDefStitchEffect, nIndex) = bOn;
            // The defaults' lists follow the defaults' own on bytes, which may differ from the
            // working record's.
            ListSchemesSewn(*m_pMyCDC->pDefStitchEffect, *m_pMyCDC);
        }
    }
    RefreshPropertyBar();
    // The check is set last, from the old check, and turning an exclusive effect on unchecks the
    // other two.
    SetEffectCheck(nIndex, nWasChecked == 0 ? 1 : 0);
}

void CTessaloomView::OnUpdateToolButton(CCmdUI* pCmdUI)
{
    const UINT nID = pCmdUI->m_nID;
    // Effect command ids must lie above the stitch-type ids; for example, ID_EFFECT_AUTO_JUMP + 2
    // maps to FIRST_EFFECT + 2.
    const int nIndex = nID >= ID_EFFECT_AUTO_JUMP ? FIRST_EFFECT + static_cast<int>(nID - ID_EFFECT_AUTO_JUMP)
                                                  : static_cast<int>(nID - ID_STITCHTYPE_SATIN);
    const BOOL bEnabled = m_bToolEnable[nIndex] != 0;
    pCmdUI->Enable(bEnabled);
    // A disabled button never shows checked, whatever m_bToolCheck holds.
    pCmdUI->SetCheck(bEnabled && m_bToolCheck[nIndex] != 0 ? 1 : 0);
}

void CTessaloomView::UpdateToolChecks()
{
    // The order in which the effects' checks are set: of flexible split, sequins and rhinestones the last one
    // on stays checked.
    static const int ORDER[] = {EFFECT_AUTO_JUMP, EFFECT_FLEX_SPLIT,   EFFECT_SHORT_STITCH, EFFECT_COMPENSATION,
                                EFFECT_UNDERLAY,  EFFECT_SMART_CORNER, EFFECT_SAWTOOTH,     EFFECT_GRADIENT,
                                EFFECT_SEQUIN,    EFFECT_RHINESTONE};
    // For a code without a case, only this check changes; otherwise SetStitchTypeCheck clears it
    // again and the loop restores it only when auto jump is in the code's effects.
    m_bToolCheck[EFFECT_AUTO_JUMP] = m_StitchEffect.autoJump.bOn;
    int nStitchButton = -1;
    unsigned effects = 0;
    if (ChecksOfCode(m_StitchFill.byStitchType, nStitchButton, effects))
    {
        // All checks and enables are cleared before the effects are checked again.
        SetStitchTypeCheck(nStitchButton);
        // With sequin and rhinestone both on, rhinestone comes later in ORDER and stays checked.
        for (int nButton : ORDER)
        {
            if (!(effects & EffectBit(nButton)))
                continue;
            const BYTE bOn = EffectOnByte(m_StitchEffect, nButton);
            // Rhinestone counts as on for any non-zero byte, and every other effect only for
            // exactly 1.
            const bool bChecked = nButton == EFFECT_RHINESTONE ? bOn != 0 : bOn == 1;
            SetEffectCheck(nButton, bChecked ? 1 : 0);
        }
    }
    // This runs whether or not the code had a case; enables are only ever added here.
    UpdateToolEnables();
}

// Only sets enables: UpdateToolChecks cleared them before.
void CTessaloomView::UpdateToolEnables()
{
    // In picture editing the buttons keep whatever state SetStitchTypeCheck left, which is all
    // disabled if it ran.
    if (m_pMyCDC != nullptr && m_pMyCDC->bPictureEdit)
        return;
    const unsigned stitchTypes = StitchTypesEnabled(m_nObjType);
    const unsigned effects = EffectsEnabled(m_nObjType, m_StitchFill.byStitchType);
    // Bit i of each mask enables button i of its group; for example, AJ | CP sets bits 0 and 2 and
    // enables FIRST_EFFECT and FIRST_EFFECT + 2.
    for (int i = 0; i < FIRST_EFFECT; ++i)
        if (stitchTypes & (1u << i))
            m_bToolEnable[i] = 1;
    for (int i = 0; i < TOOL_BUTTONS - FIRST_EFFECT; ++i)
        if (effects & (1u << i))
            m_bToolEnable[FIRST_EFFECT + i] = 1;
}

void CTessaloomView::OnStitchShortStitches()
{
    if (m_pMyCDC == nullptr)
        return;
    CDoShortDlg dlg;
    // Any non-zero flag is shown, and stored back, as 1.
    dlg.m_bRemove = m_pMyCDC->bShortRemove != 0 ? 1 : 0;
    // The dialog works in user units, and the context value is converted on the way in and out.
    dlg.m_dMinLength = ToUserUnit(m_pMyCDC->dShortMinLength);
    if (dlg.DoModal() != IDOK)
        return;
    // Kept in the context for the next stitch generation; nothing is redrawn.
    m_pMyCDC->bShortRemove = dlg.m_bRemove != 0 ? 1 : 0;
    m_pMyCDC->dShortMinLength = FromUserUnit(dlg.m_dMinLength);
}
