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
#include "RepeatList.h"
#include "UnitScale.h"
#include "resource.h"

namespace
{
// Button indices: nine stitch types, then the ten effects. The effects' bits follow the same order, which is
// also the order of the effect sheet's pages.
const int FIRST_EFFECT = CTessaloomView::STITCH_TYPE_BUTTONS;
constexpr unsigned AJ = 1u << 0;  // automatic jump
constexpr unsigned SH = 1u << 1;  // short stitches
constexpr unsigned CP = 1u << 2;  // pull compensation
constexpr unsigned UL = 1u << 3;  // underlay
constexpr unsigned AN = 1u << 4;  // smart corner
constexpr unsigned SW = 1u << 5;  // sawtooth
constexpr unsigned GR = 1u << 6;  // gradient spacing
constexpr unsigned SP = 1u << 7;  // flexible split
constexpr unsigned SQ = 1u << 8;  // sequins
constexpr unsigned RH = 1u << 9;  // rhinestones
constexpr unsigned ALL_EFFECTS = (1u << 10) - 1;
// Stitch-type buttons: satin, tatami, E-stitch, contour, grid, motif, texture, line, towel.
constexpr unsigned B_SATIN = 1u << 0;
constexpr unsigned B_TATAMI = 1u << 1;
constexpr unsigned B_E = 1u << 2;
constexpr unsigned B_CONTOUR = 1u << 3;
constexpr unsigned B_GRID = 1u << 4;
constexpr unsigned B_MOTIF = 1u << 5;
constexpr unsigned B_TEXTURE = 1u << 6;
constexpr unsigned B_LINE = 1u << 7;
constexpr unsigned B_TOWEL = 1u << 8;
constexpr unsigned ALL_STITCH_TYPES = (1u << 9) - 1;

// The check setters of the effect buttons, in button order.
void (CTessaloomView::*const CHECK_SETTERS[])(int) = {
    &CTessaloomView::SetAutoJumpCheck, &CTessaloomView::SetShortStitchCheck, &CTessaloomView::SetCompensationCheck,
    &CTessaloomView::SetUnderlayCheck, &CTessaloomView::SetSmartCornerCheck, &CTessaloomView::SetSawtoothCheck,
    &CTessaloomView::SetGradientCheck, &CTessaloomView::SetFlexSplitCheck,   &CTessaloomView::SetSequinCheck,
    &CTessaloomView::SetRhinestoneCheck};

bool IsOneOf(int n, std::initializer_list<int> values)
{
    for (int value : values)
        if (n == value)
            return true;
    return false;
}

BYTE& EffectOnByte(STITCH_EFFECT& effect, int nIndex)
{
    switch (nIndex - FIRST_EFFECT)
    {
    case 0:
        return effect.autoJump.bOn;
    case 1:
        return effect.shortStitch.bOn;
    case 2:
        return effect.compensate.bOn;
    case 3:
        return effect.underlay.bOn;
    case 4:
        return effect.corner.bOn;
    case 5:
        return effect.sawtooth.bOn;
    case 6:
        return effect.gradient.bOn;
    case 7:
        return effect.texture.bOn;
    case 8:
        return effect.sequin.bOn;
    default:
        return effect.rhinestone.bOn;
    }
}

// Sequins and rhinestones switched on list the scheme they are sewn with.
void ListSchemesSewn(STITCH_EFFECT& effect, const MYCDC& context)
{
    if (effect.sequin.bOn)
        ListSchemeSewn(effect.sequin.lstScheme, context.pSequinSchemes);
    if (effect.rhinestone.bOn)
        ListSchemeSewn(effect.rhinestone.lstScheme, context.pRhinestoneSchemes);
}

// The stitch-type button a code checks, and the effects whose checks follow the record; false for a code
// without a case.
bool ChecksOfCode(int nCode, int& nButton, unsigned& effects)
{
    const unsigned TEN = AJ | SP | SH | CP | UL | AN | SW | GR | SQ | RH;
    switch (nCode)
    {
    case 1:
        nButton = -1, effects = AJ | SQ | RH;
        return true;
    case 2:
    case 3:
        nButton = 0, effects = TEN;
        return true;
    case 4:
        nButton = 1, effects = TEN;
        return true;
    case 5:
        nButton = 2, effects = TEN;
        return true;
    case 7:
        nButton = 4, effects = AJ | CP;
        return true;
    case 10:
        nButton = 5, effects = AJ | CP;
        return true;
    case 11:
        nButton = 6, effects = AJ | SP | SH | CP | UL | AN | SW | GR;
        return true;
    case 12:
        nButton = 7, effects = AJ;
        return true;
    case 13:
        nButton = 3, effects = AJ | SH | CP | SW;
        return true;
    case 14:
        nButton = 8, effects = 0;
        return true;
    default:
        return false;
    }
}

unsigned StitchTypesEnabled(int nObjType)
{
    switch (nObjType)
    {
    case -1:
        return ALL_STITCH_TYPES;
    case 1:
        return B_MOTIF;
    case 2:
    case 3:
    case 4:
        return B_SATIN | B_TATAMI | B_E | B_CONTOUR | B_TEXTURE | B_LINE;
    case 5:
    case 6:
        return B_SATIN | B_TATAMI | B_E | B_GRID | B_MOTIF | B_TEXTURE | B_TOWEL;
    case 9:
    case 10:
        return B_SATIN | B_TATAMI | B_E | B_TEXTURE | B_LINE;
    case 16:
        return B_SATIN | B_E;
    default:
        return 0;
    }
}

unsigned EffectsEnabled(int nObjType, int nCode)
{
    const unsigned TEXTURE = AJ | SH | CP | UL | AN | SW | GR | SP;
    const unsigned CONTOUR = AJ | SH | CP | SW;
    switch (nObjType)
    {
    case -1:
        if (IsOneOf(nCode, {1, 5}))
            return AJ | SQ | RH;
        if (IsOneOf(nCode, {2, 12}))
            return AJ;
        if (IsOneOf(nCode, {3, 4}))
            return ALL_EFFECTS;
        if (IsOneOf(nCode, {7, 10}))
            return AJ | CP;
        return nCode == 11 ? TEXTURE : nCode == 13 ? CONTOUR : 0;
    case 0:
        return AJ | SQ | RH;
    case 1:
        return nCode == 1 ? AJ | SQ | RH : nCode == 10 ? AJ : 0;
    case 2:
    case 3:
    case 4:
    {
        const unsigned CORNER = nObjType == 2 ? AN : 0;
        if (IsOneOf(nCode, {3, 4}))
            return (ALL_EFFECTS & ~AN) | CORNER;
        if (nCode == 5)
            return AJ | SQ | RH;
        if (nCode == 11)
            return (TEXTURE & ~AN) | CORNER;
        return nCode == 12 ? AJ : nCode == 13 ? CONTOUR : 0;
    }
    case 5:
    case 6:
        if (IsOneOf(nCode, {3, 4}))
            return AJ | CP | UL | SW | GR | SQ | RH;
        if (nCode == 5)
            return AJ | SQ | RH;
        if (IsOneOf(nCode, {7, 10}))
            return AJ | CP;
        return nCode == 11 ? AJ | CP | UL | SW | GR : 0;
    case 7:
    case 8:
    case 16:
        return AJ;
    case 9:
    case 10:
        if (IsOneOf(nCode, {1, 5}))
            return AJ | SQ | RH;
        if (nCode == 3)
            return CONTOUR | SP | SQ | RH;
        if (IsOneOf(nCode, {4, 11}))
            return CONTOUR | SP;
        return nCode == 12 ? AJ : 0;
    default:
        return 0;
    }
}

// Which pages the effect sheet keeps for a stitch type and object type, which of them are loaded (and so
// stored), whether the never-shown chenille page converts its record too, and the remembered page's moves.
struct SheetPlan
{
    unsigned kept = 0;
    unsigned loaded = 0;
    bool bChenille = false;
    int nFrom[2] = {-1, -1};
    int nTo[2] = {-1, -1};
};

SheetPlan Plan(unsigned kept, std::initializer_list<int> moves = {})
{
    SheetPlan plan;
    plan.kept = plan.loaded = kept;
    int i = 0;
    for (auto it = moves.begin(); it != moves.end() && i < 2; it += 2, ++i)
    {
        plan.nFrom[i] = it[0];
        plan.nTo[i] = it[1];
    }
    return plan;
}

SheetPlan SheetPlanFor(int nCode, int nType)
{
    const unsigned SEQUINS = AJ | SQ | RH;
    switch (nCode)
    {
    case 1:
        return IsOneOf(nType, {-1, 1, 9, 10}) ? Plan(SEQUINS, {8, 1, 9, 2}) : Plan(AJ);
    case 2:
        return nType == 0 ? Plan(SEQUINS, {8, 1, 9, 2}) : Plan(AJ);
    case 3:
        if (IsOneOf(nType, {-1, 2}))
            return Plan(ALL_EFFECTS);
        if (IsOneOf(nType, {5, 6}))
            return Plan(ALL_EFFECTS & ~(AN | SP));
        if (IsOneOf(nType, {9, 10}))
            return Plan(ALL_EFFECTS & ~(UL | AN | GR));
        return nType == 16 ? Plan(AJ) : Plan(ALL_EFFECTS & ~AN);
    case 4:
        if (IsOneOf(nType, {-1, 2}))
            return Plan(ALL_EFFECTS);
        if (IsOneOf(nType, {3, 4}))
            return Plan(ALL_EFFECTS & ~AN);
        if (nType == 5)
            return Plan(ALL_EFFECTS & ~(AN | SP));
        return IsOneOf(nType, {9, 10}) ? Plan(AJ | SH | CP | SW | SP) : Plan(ALL_EFFECTS & ~(AN | SQ | RH));
    case 5:
        if (IsOneOf(nType, {2, 3, 4}))
            return Plan(SEQUINS, {7, 1, 8, 2});
        if (IsOneOf(nType, {5, 6}))
            return Plan(SEQUINS, {6, 1, 7, 2});
        return nType == 16 ? Plan(AJ) : Plan(SEQUINS, {8, 1, 9, 2});
    case 6:
    {
        SheetPlan plan = Plan(SEQUINS);
        plan.loaded = AJ;
        plan.bChenille = true;
        return plan;
    }
    case 7:
        return Plan(AJ | CP, {2, 1});
    case 8:
    case 9:
        return Plan(SEQUINS);
    case 10:
        return nType == 1 ? Plan(AJ) : Plan(AJ | CP, {2, 1});
    case 11:
        if (IsOneOf(nType, {-1, 2}))
            return Plan(ALL_EFFECTS & ~(SQ | RH));
        if (IsOneOf(nType, {5, 6}))
            return Plan(ALL_EFFECTS & ~(SQ | RH | AN | SP));
        return IsOneOf(nType, {9, 10}) ? Plan(AJ | SH | CP | SW | SP) : Plan(ALL_EFFECTS & ~(SQ | RH | AN));
    case 12:
        return Plan(AJ);
    case 13:
        return Plan(AJ | SH | CP | SW, {5, 3});
    default:
        return SheetPlan();
    }
}

// Codes 0 and 14 up have no effect page.
bool HasEffectPages(int nCode)
{
    return nCode >= 1 && nCode <= 13;
}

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
    const int nCode = m_StitchFill.byStitchType;
    if (m_pMyCDC == nullptr || !HasEffectPages(nCode))
        return;
    CEffectSheet sheet(LoadLanguageStringCopy(IDS_EFFECT_SHEET), nullptr, 0);
    const SheetPlan plan = SheetPlanFor(nCode, m_nObjType);
    sheet.m_pageSequin.SetDrawContext(m_pMyCDC);
    sheet.m_pageRhinestone.SetDrawContext(m_pMyCDC);
    sheet.m_pageTexture.SetDrawContext(m_pMyCDC);
    CPropertyPage* const pages[] = {&sheet.m_pageAutoJump, &sheet.m_pageShort,    &sheet.m_pageCompensate,
                                    &sheet.m_pageUnderlay, &sheet.m_pageAngle,    &sheet.m_pageSawtooth,
                                    &sheet.m_pageDegrade,  &sheet.m_pageTexture,  &sheet.m_pageSequin,
                                    &sheet.m_pageRhinestone};
    // The rhinestone page leaves with its button.
    const unsigned kept = m_bToolEnable[FIRST_EFFECT + 9] ? plan.kept : plan.kept & ~RH;
    for (int i = static_cast<int>(sizeof(pages) / sizeof(pages[0])) - 1; i >= 0; --i)
        if (!(kept & (1u << i)))
            sheet.RemovePage(pages[i]);
    LoadPages(sheet, plan.loaded, m_StitchEffect);
    if (plan.bChenille)
        sheet.m_pageTowel.SetPara(m_StitchEffect.chenille);
    for (int i = 0; i < 2; ++i)
        if (m_nToolParamPage == plan.nFrom[i])
            m_nToolParamPage = plan.nTo[i];
    // A remembered page beyond this sheet's tabs opens the first one.
    sheet.SetActivePage(m_nToolParamPage >= 0 && m_nToolParamPage < sheet.GetPageCount() ? m_nToolParamPage : 0);
    if (sheet.DoModal() != IDOK)
        return;
    StorePages(sheet, plan.loaded, m_StitchEffect);
    if (plan.bChenille)
        sheet.m_pageTowel.GetPara(m_StitchEffect.chenille);
    if (m_bEffectsForFillPage)
        return;  // the object sheet that asked applies the records after its own OK
    ApplyStitchEffect();
    UpdateToolChecks();
}

void CTessaloomView::OnUpdateStitchEffects(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && HasEffectPages(m_StitchFill.byStitchType));
}

void CTessaloomView::ApplyStitchEffect()
{
    CEngineCall call(this, m_pMyCDC);
    if (m_bObjSelected)
    {
        SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
        Invalidate_Draw(m_pMyCDC);
    }
    else if (m_pMyCDC->pDefStitchEffect != nullptr)
    {
        COPY_STITCH_PARA(m_StitchEffect, *m_pMyCDC->pDefStitchEffect);
    }
}

void CTessaloomView::OnEffectAutoJump() { ToggleEffect(FIRST_EFFECT + 0); }
void CTessaloomView::OnEffectShortStitch() { ToggleEffect(FIRST_EFFECT + 1); }
void CTessaloomView::OnEffectCompensation() { ToggleEffect(FIRST_EFFECT + 2); }
void CTessaloomView::OnEffectUnderlay() { ToggleEffect(FIRST_EFFECT + 3); }
void CTessaloomView::OnEffectSmartCorner() { ToggleEffect(FIRST_EFFECT + 4); }
void CTessaloomView::OnEffectSawtooth() { ToggleEffect(FIRST_EFFECT + 5); }
void CTessaloomView::OnEffectGradient() { ToggleEffect(FIRST_EFFECT + 6); }
void CTessaloomView::OnEffectFlexSplit() { ToggleEffect(FIRST_EFFECT + 7); }
void CTessaloomView::OnEffectSequin() { ToggleEffect(FIRST_EFFECT + 8); }
void CTessaloomView::OnEffectRhinestone() { ToggleEffect(FIRST_EFFECT + 9); }

// The button inverts what it shows: the check decides, not the record. Flexible split, sequins and rhinestones
// exclude each other in the working record; the defaults take only the button's own byte.
void CTessaloomView::ToggleEffect(int nIndex)
{
    if (m_pMyCDC == nullptr)
        return;
    const int nWasChecked = m_bToolCheck[nIndex];
    const BYTE bOn = nWasChecked == 0 ? 1 : 0;
    const int EXCLUSIVE = FIRST_EFFECT + 7;
    if (bOn && nIndex >= EXCLUSIVE)
        for (int i = EXCLUSIVE; i < EXCLUSIVE + 3; ++i)
            EffectOnByte(m_StitchEffect, i) = 0;
    EffectOnByte(m_StitchEffect, nIndex) = bOn;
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
            ListSchemesSewn(*m_pMyCDC->pDefStitchEffect, *m_pMyCDC);
        }
    }
    RefreshPropertyBar();
    (this->*CHECK_SETTERS[nIndex - FIRST_EFFECT])(nWasChecked == 0 ? 1 : 0);
}

void CTessaloomView::OnUpdateToolButton(CCmdUI* pCmdUI)
{
    const UINT nID = pCmdUI->m_nID;
    const int nIndex = nID >= ID_EFFECT_AUTO_JUMP ? FIRST_EFFECT + static_cast<int>(nID - ID_EFFECT_AUTO_JUMP)
                                                  : static_cast<int>(nID - ID_STITCHTYPE_SATIN);
    const BOOL bEnabled = m_bToolEnable[nIndex] != 0;
    pCmdUI->Enable(bEnabled);
    pCmdUI->SetCheck(bEnabled && m_bToolCheck[nIndex] != 0 ? 1 : 0);
}

void CTessaloomView::UpdateToolChecks()
{
    // The order in which the effects' checks are set: of flexible split, sequins and rhinestones the last one
    // on stays checked.
    static const int ORDER[] = {0, 7, 1, 2, 3, 4, 5, 6, 8, 9};
    m_bToolCheck[FIRST_EFFECT] = m_StitchEffect.autoJump.bOn;
    int nButton = -1;
    unsigned effects = 0;
    if (ChecksOfCode(m_StitchFill.byStitchType, nButton, effects))
    {
        SetStitchTypeCheck(nButton);
        for (int i : ORDER)
        {
            if (!(effects & (1u << i)))
                continue;
            const BYTE bOn = EffectOnByte(m_StitchEffect, FIRST_EFFECT + i);
            const bool bChecked = i == 9 ? bOn != 0 : bOn == 1;
            (this->*CHECK_SETTERS[i])(bChecked ? 1 : 0);
        }
    }
    UpdateToolEnables();
}

// Only sets enables: UpdateToolChecks cleared them before.
void CTessaloomView::UpdateToolEnables()
{
    if (m_pMyCDC != nullptr && m_pMyCDC->bPictureEdit)
        return;
    const unsigned stitchTypes = StitchTypesEnabled(m_nObjType);
    const unsigned effects = EffectsEnabled(m_nObjType, m_StitchFill.byStitchType);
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
    dlg.m_bRemove = m_pMyCDC->bShortRemove != 0 ? 1 : 0;
    dlg.m_dMinLength = ToUserUnit(m_pMyCDC->dShortMinLength);
    if (dlg.DoModal() != IDOK)
        return;
    // Kept in the context for the next stitch generation; nothing is redrawn.
    m_pMyCDC->bShortRemove = dlg.m_bRemove != 0 ? 1 : 0;
    m_pMyCDC->dShortMinLength = FromUserUnit(dlg.m_dMinLength);
}
