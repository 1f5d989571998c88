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
    // The engine fills a bool array, which is stored as 0/1 ints in m_ExchState; with no context
    // the old states stay.
    bool bStates[EXCH_STATES] = {};
    GetExchState(m_pMyCDC, bStates);
    for (int i = 0; i < EXCH_STATES; ++i)
        m_ExchState[i] = bStates[i] ? 1 : 0;
}

void CTessaloomView::SetStitchTypeCheck(int nIndex)
{
    // Every check and enable is cleared, effects too, so enables must be set again afterwards; -1
    // or an index at FIRST_EFFECT or above checks no stitch-type button.
    for (int i = 0; i < TOOL_BUTTONS; ++i)
        m_bToolCheck[i] = m_bToolEnable[i] = 0;
    if (nIndex >= 0 && nIndex < FIRST_EFFECT)
        m_bToolCheck[nIndex] = 1;
}

void CTessaloomView::SetEffectCheck(int nButton, int nValue)
{
    m_bToolCheck[nButton] = nValue;
    // Turning one exclusive effect on unchecks the others in the range; turning it off changes
    // nothing else.
    if (nButton >= EFFECT_FLEX_SPLIT && nValue != 0)
        for (int i = EFFECT_FLEX_SPLIT; i <= EFFECT_RHINESTONE; ++i)
            if (i != nButton)
                m_bToolCheck[i] = 0;
}
