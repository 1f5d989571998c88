// The hooks that the stitch-type, property-bar and library commands fill.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "resource.h"

void CTessaloomView::RefreshConversionState()
{
    if (m_pMyCDC == nullptr)
        return;
    bool bStates[EXCH_STATES] = {};
    GetExchState(m_pMyCDC, bStates);
    for (int i = 0; i < EXCH_STATES; ++i)
        m_ExchState[i] = bStates[i] ? 1 : 0;
}

void CTessaloomView::SetStitchTypeCheck(int nIndex)
{
    for (int i = 0; i < TOOL_BUTTONS; ++i)
        m_bToolCheck[i] = m_bToolEnable[i] = 0;
    if (nIndex >= 0 && nIndex < FIRST_EFFECT)
        m_bToolCheck[nIndex] = 1;
}

namespace
{
// Flexible split, sequin and rhinestone exclude each other.
void SetEffectCheck(int* pChecks, int nIndex, int nValue)
{
    const int FLEX_SPLIT = CTessaloomView::EFFECT_FLEX_SPLIT;
    pChecks[nIndex] = nValue;
    if (nIndex >= FLEX_SPLIT && nValue != 0)
        for (int i = FLEX_SPLIT; i <= CTessaloomView::EFFECT_RHINESTONE; ++i)
            if (i != nIndex)
                pChecks[i] = 0;
}
}  // namespace

void CTessaloomView::SetAutoJumpCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_AUTO_JUMP, nValue); }
void CTessaloomView::SetShortStitchCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_SHORT_STITCH, nValue); }
void CTessaloomView::SetCompensationCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_COMPENSATION, nValue); }
void CTessaloomView::SetUnderlayCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_UNDERLAY, nValue); }
void CTessaloomView::SetSmartCornerCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_SMART_CORNER, nValue); }
void CTessaloomView::SetSawtoothCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_SAWTOOTH, nValue); }
void CTessaloomView::SetGradientCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_GRADIENT, nValue); }
void CTessaloomView::SetFlexSplitCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_FLEX_SPLIT, nValue); }
void CTessaloomView::SetSequinCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_SEQUIN, nValue); }
void CTessaloomView::SetRhinestoneCheck(int nValue) { SetEffectCheck(m_bToolCheck, EFFECT_RHINESTONE, nValue); }
