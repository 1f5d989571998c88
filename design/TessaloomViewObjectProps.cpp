// The object property sheet (针迹 > 对象属性..., key A, the object menu and the property bar's button): the pages
// that fit the selected object, or the defaults for the next object of the active tool, loaded from the working
// records; OK re-stitches the selection or changes the defaults. The fill page's 效果 opens the stitch-effect
// sheet for the stitch type chosen there, which stores into the working records only.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CObjParaSheet.h"
#include "Figora.h"
#include "InputTool.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "ObjectKind.h"
#include "SheetsIds.h"

namespace
{
// Which pages besides the general one an object kind gets.
constexpr unsigned LINK = 1u << 0;
constexpr unsigned FILL = 1u << 1;
constexpr unsigned SPECIAL = 1u << 2;
using Kind = ObjectKind;

unsigned PagesOfKind(int nKind)
{
    switch (nKind)
    {
    case Kind::TYPE_MANUAL:
    case Kind::TYPE_OTHER_STITCHES:
        return LINK;
    case Kind::TYPE_RUN_LINE:
    case Kind::TYPE_SATIN_RAILS:
    case Kind::TYPE_SATIN_ALTERNATE:
    case Kind::TYPE_FILL_INNER:
    case Kind::TYPE_BRANCH:
    case Kind::TYPE_OTHER_TEXT:
        return LINK | FILL;
    case Kind::TYPE_STAR:
        return LINK | SPECIAL;
    case Kind::TYPE_POLYLINE:
    case Kind::TYPE_RECTANGLE:
    case Kind::TYPE_ELLIPSE:
    case Kind::TYPE_OTHER_OUTLINE:
        return 0;
    default:
        return LINK | FILL | SPECIAL;
    }
}

// The working effect record as it was before the object sheet, given back when the sheet is cancelled: its
// 效果 may have changed it.
class CEffectBackup
{
public:
    explicit CEffectBackup(const STITCH_EFFECT& effect) { COPY_STITCH_PARA(effect, m_effect); }
    ~CEffectBackup()
    {
        ReleaseSequinPara(&m_effect.sequin);
        ReleaseRhinestonePara(&m_effect.rhinestone);
    }
    void Restore(STITCH_EFFECT& effect) const { COPY_STITCH_PARA(m_effect, effect); }

private:
    STITCH_EFFECT m_effect;
};
}  // namespace

void CTessaloomView::OnStitchObjectProperties()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nBusy == 2 || m_pMyCDC->nInputStep > 0)
        return;
    CObjParaSheet sheet(LoadLanguageStringCopy(IDS_OBJECT_SHEET), nullptr, 0);
    sheet.m_pageFillStitch.SetView(this);
    sheet.m_pageFillStitch.SetDrawContext(m_pMyCDC);
    int nKind = Kind::TYPE_NONE;
    {
        CEngineCall call(this, m_pMyCDC);
        m_bCommonValid = GetObjCommon_Draw(m_pMyCDC, m_ObjCommon) ? 1 : 0;
        nKind = m_bCommonValid ? m_nObjType : InputTool::KindOf(m_pMyCDC->nInsertType);
    }
    if (m_bCommonValid)
        sheet.m_pageGeneral.SetPara(m_ObjCommon);
    else
        sheet.RemovePage(&sheet.m_pageGeneral);
    const unsigned pages = PagesOfKind(nKind);
    const int nPageType = nKind == Kind::TYPE_FILL ? m_nObjType : nKind;
    if (pages & LINK)
        sheet.m_pageLinkLine.SetPara(m_StitchFill);
    else
        sheet.RemovePage(&sheet.m_pageLinkLine);
    if (pages & FILL)
    {
        sheet.m_pageFillStitch.SetObjType(nPageType);
        sheet.m_pageFillStitch.SetPara(m_StitchFill);
    }
    else
    {
        sheet.RemovePage(&sheet.m_pageFillStitch);
    }
    if (pages & SPECIAL)
    {
        sheet.m_pageSpecial.SetObjType(nPageType);
        sheet.m_pageSpecial.SetEditsObject(m_bCommonValid != 0);
        sheet.m_pageSpecial.SetPara(m_DrawState);
    }
    else
    {
        sheet.RemovePage(&sheet.m_pageSpecial);
    }
    // The shapes' tools with nothing selected would give a sheet without pages.
    if (sheet.GetPageCount() == 0)
        return;
    int nActive = 0;
    if (m_bToolParamEffect)
    {
        nActive = m_nToolParamEffect - (m_bCommonValid ? 0 : 1);
        sheet.m_pageFillStitch.SelectStitchType(m_nToolParamStitch);
        m_bToolParamEffect = 0;
    }
    sheet.SetActivePage(nActive >= 0 && nActive < sheet.GetPageCount() ? nActive : 0);
    const CEffectBackup effectBefore(m_StitchEffect);
    if (sheet.DoModal() != IDOK)
    {
        effectBefore.Restore(m_StitchEffect);
        return;
    }
    if (m_bCommonValid)
        sheet.m_pageGeneral.GetPara(m_ObjCommon);
    if (pages & LINK)
        sheet.m_pageLinkLine.GetPara(m_StitchFill);
    if (pages & FILL)
        sheet.m_pageFillStitch.GetPara(m_StitchFill);
    if (pages & SPECIAL)
        sheet.m_pageSpecial.GetPara(m_DrawState);
    UpdateToolChecks();
    RefreshPropertyBar();
    ApplyObjectRecords();
}

// To the selection (its size and transform first), or the three records into the defaults for new objects.
void CTessaloomView::ApplyObjectRecords()
{
    CEngineCall call(this, m_pMyCDC);
    if (m_bCommonValid)
    {
        SetObjCommon_Draw(m_pMyCDC, m_ObjCommon);
        SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
        Invalidate_Draw(m_pMyCDC);
        return;
    }
    StoreWorkingRecordsAsDefaults();
}

void CTessaloomView::OnPropObjectProperties()
{
    OnStitchObjectProperties();
}

// The effect sheet of the stitch type the fill page has chosen; its stores stay in the working records, which
// the object sheet applies after its own OK.
LRESULT CTessaloomView::OnOpenEffects(WPARAM, LPARAM lParam)
{
    m_bEffectsForFillPage = 1;
    const BYTE byKept = m_StitchFill.byStitchType;
    m_StitchFill.byStitchType = static_cast<BYTE>(lParam & 0xFF);
    OnStitchEffects();
    m_StitchFill.byStitchType = byKept;
    m_bEffectsForFillPage = 0;
    return 0;
}
