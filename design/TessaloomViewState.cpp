// What callers and tests see of the view's state: the working records, the buttons, the colour slots, the
// remembered status texts and the sheets' requested pages.
#include "CTessaloomView.h"

void CTessaloomView::SetWorkingRecords(int nObjType, const STITCH_FILL& fill, const STITCH_EFFECT& effect)
{
    m_nObjType = nObjType;
    m_StitchFill = fill;
    m_StitchEffect = effect;
}

bool CTessaloomView::IsToolButtonChecked(int nButton) const
{
    return nButton >= 0 && nButton < TOOL_BUTTONS && m_bToolCheck[nButton] != 0;
}

bool CTessaloomView::IsToolButtonEnabled(int nButton) const
{
    return nButton >= 0 && nButton < TOOL_BUTTONS && m_bToolEnable[nButton] != 0;
}

bool CTessaloomView::IsSlotEnabled(int nSlot) const
{
    return nSlot >= 0 && nSlot < COLOR_SLOTS && m_bSlotEnable[nSlot] != 0;
}

CString CTessaloomView::StatusText(int nPane) const
{
    return nPane >= 0 && nPane < STATUS_PANES ? m_strStatus[nPane] : CString();
}

bool CTessaloomView::ObjectSheetRequest(int& nPage, int& nStitchType) const
{
    if (!m_bToolParamEffect)
        return false;
    nPage = m_nToolParamEffect;
    nStitchType = m_nToolParamStitch;
    return true;
}
