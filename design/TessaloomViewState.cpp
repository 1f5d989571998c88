// What tests read and set of the view's state that nothing shows: the working records and the sheets' requested
// pages.
#include "CTessaloomView.h"

void CTessaloomView::SetWorkingRecords(int nObjType, const STITCH_FILL& fill, const STITCH_EFFECT& effect)
{
    m_nObjType = nObjType;
    m_StitchFill = fill;
    m_StitchEffect = effect;
}

bool CTessaloomView::ObjectSheetRequest(int& nPage, int& nStitchType) const
{
    if (!m_bToolParamEffect)
        return false;
    nPage = m_nToolParamEffect;
    nStitchType = m_nToolParamStitch;
    return true;
}
