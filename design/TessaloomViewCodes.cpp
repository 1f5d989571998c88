// Machine function codes at the selection's start or end: the property bar's start and end buttons pop up the
// function-code menu, whose command gives the code to the engine and its picture to the button; the commands of
// menu 156 put a code at the start without a picture. A colour change asks for its colour in the picker.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the frame shows the pop-up and the buttons' pictures
#include "CSelCOLOR.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "PropBarIds.h"
#include "ViewIds.h"

namespace
{
// Menu 156: each command's code, in command order 7005-7022.
const int POPUP_CODES[] = {
    FunctionCode::BLANK,      FunctionCode::NORMAL,     FunctionCode::TRIM,       FunctionCode::TRIM_JUMP,
    FunctionCode::JUMP,       FunctionCode::STOP,       FunctionCode::TWO_STOPS,  FunctionCode::EMPTY_STITCH,
    FunctionCode::EMPTY_JUMP, FunctionCode::CUTTER_ON,  FunctionCode::CUTTER_OFF, FunctionCode::COLOR_CHANGE,
    FunctionCode::SEQUIN_ON,  FunctionCode::SEQUIN_OFF, FunctionCode::SLOW,       FunctionCode::FAST,
    FunctionCode::SEQUIN,     FunctionCode::CUTTER,
};
static_assert(sizeof(POPUP_CODES) / sizeof(POPUP_CODES[0]) == ID_POPFUNC_CUTTER_DOWN - ID_POPFUNC_BLANK + 1,
              "one code per command of menu 156");
}  // namespace

void CTessaloomView::RememberCodes()
{
    m_nStartCode = m_pMyCDC->nStartCode;
    m_nEndCode = m_pMyCDC->nEndCode;
}

bool CTessaloomView::CodesUnchanged() const
{
    return m_nStartCode == m_pMyCDC->nStartCode && m_nEndCode == m_pMyCDC->nEndCode;
}

void CTessaloomView::OnStartCodeButton()
{
    m_bStartButton = 1;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_STARTCODE_MENU, 0, 0);
}

void CTessaloomView::OnEndCodeButton()
{
    m_bStartButton = 0;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_ENDCODE_MENU, 0, 0);
}

void CTessaloomView::OnUpdateCodeButton(CCmdUI* pCmdUI)
{
    // Without a selection the engine would change nothing while the picture changed.
    pCmdUI->Enable(m_pMyCDC != nullptr && m_bObjSelected);
}

bool CTessaloomView::PickCodeColor()
{
    CSelCOLOR picker;
    if (picker.DoModal() != IDOK)
        return false;
    m_pMyCDC->nCodeColor = picker.m_nColorCode;
    return true;
}

void CTessaloomView::OnFuncCode(UINT nID)
{
    const int nCode = static_cast<int>(nID - ID_FUNCCODE_FIRST);
    if (m_pMyCDC == nullptr || !m_bObjSelected || (nCode == FunctionCode::COLOR_CHANGE && !PickCodeColor()))
        return;
    SetCodeFromButton(nCode, nCode == FunctionCode::COLOR_CHANGE ? m_pMyCDC->nCodeColor : 0);
}

void CTessaloomView::SetCodeFromButton(int nCode, int nArg)
{
    CEngineCall call(this, m_pMyCDC);
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_FUNCCODE_BUTTON, m_bStartButton ? START_CODE_BUTTON : END_CODE_BUTTON, nCode);
    SetFunctionCode_Draw(m_pMyCDC, nCode, nArg, m_bStartButton != 0);
    RememberCodes();  // the pictures show the codes already
}

void CTessaloomView::OnPopFunction(UINT nID)
{
    const int nCode = POPUP_CODES[nID - ID_POPFUNC_BLANK];
    if (m_pMyCDC == nullptr || (nCode == FunctionCode::COLOR_CHANGE && !PickCodeColor()))
        return;
    const int nArg = nCode == FunctionCode::COLOR_CHANGE ? m_pMyCDC->nCodeColor
                     : nCode == FunctionCode::SEQUIN     ? m_pMyCDC->nSequinArg
                                                         : 0;
    CEngineCall call(this, m_pMyCDC);
    SetFunctionCode_Draw(m_pMyCDC, nCode, nArg, true);
}
