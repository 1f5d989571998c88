// The hooks that the stitch-type, property-bar and library commands fill.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "resource.h"

namespace
{
const int FIRST_EFFECT = 9;
const int FLEX_SPLIT = 16;
}  // namespace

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
    pChecks[nIndex] = nValue;
    if (nIndex >= FLEX_SPLIT && nValue != 0)
        for (int i = FLEX_SPLIT; i < FLEX_SPLIT + 3; ++i)
            if (i != nIndex)
                pChecks[i] = 0;
}
}  // namespace

void CTessaloomView::SetAutoJumpCheck(int nValue) { SetEffectCheck(m_bToolCheck, 9, nValue); }
void CTessaloomView::SetShortStitchCheck(int nValue) { SetEffectCheck(m_bToolCheck, 10, nValue); }
void CTessaloomView::SetCompensationCheck(int nValue) { SetEffectCheck(m_bToolCheck, 11, nValue); }
void CTessaloomView::SetUnderlayCheck(int nValue) { SetEffectCheck(m_bToolCheck, 12, nValue); }
void CTessaloomView::SetSmartCornerCheck(int nValue) { SetEffectCheck(m_bToolCheck, 13, nValue); }
void CTessaloomView::SetSawtoothCheck(int nValue) { SetEffectCheck(m_bToolCheck, 14, nValue); }
void CTessaloomView::SetGradientCheck(int nValue) { SetEffectCheck(m_bToolCheck, 15, nValue); }
void CTessaloomView::SetFlexSplitCheck(int nValue) { SetEffectCheck(m_bToolCheck, 16, nValue); }
void CTessaloomView::SetSequinCheck(int nValue) { SetEffectCheck(m_bToolCheck, 17, nValue); }
void CTessaloomView::SetRhinestoneCheck(int nValue) { SetEffectCheck(m_bToolCheck, 18, nValue); }
