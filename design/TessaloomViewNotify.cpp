// The design view's answers to the engine's notifications and to the private messages of the frame, its bars
// and the rulers: status texts, cross-hair, selection changes, shortcuts, guide lines and bar layout.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CColorWayDlg.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars and windows the frame owns
#include "CStitchListDlg.h"
#include "CTessaloomDoc.h"
#include "ColoursIds.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "InputTool.h"
#include "Localisation.h"
#include "Needlora.h"
#include "ObjectKind.h"
#include "SharedStringIds.h"
#include "StitchCodeText.h"
#include "StitchesIds.h"
#include "StitchFlags.h"
#include "UnitScale.h"
#include "ViewIds.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
// The order of these ids matches the slots of m_strStatus that SendStatusText and the resend use.
const UINT STATUS_PANES_IDS[CTessaloomView::STATUS_PANES] = {ID_INDICATOR_STITCHES, ID_INDICATOR_POSITION,
                                                            ID_INDICATOR_VALUES, ID_INDICATOR_PROMPT};
// Texts shorter than this are padded with spaces; longer ones are left unchanged.
const int PADDED_LENGTH = 10;
// This group number resends the remembered pane texts and needs no drawing context.
const int STATUS_RESEND = 4;
// Object-kind names are consecutive string ids starting at IDS_OBJKIND_FIRST.
const int OBJECT_KINDS = 18;
const int CROSS_HAIR_SWITCH = 3;  // among the high display switches
const int FIRST_BAR = IDR_BAR_STANDARD;
const int LAST_BAR = IDR_BAR_COLOR;
// Toolbar-visibility flag of each bar id from IDR_BAR_STANDARD on.
const int BAR_FLAGS[LAST_BAR - FIRST_BAR + 1] = {0, 10, 11, 3, 8, 6, 14, 13, 1, 9, 4, 5, 7, 2};
// Bits 0 to 3 of the code argument name the devices A to D.
const int SEQUIN_DEVICES = 4;

// Stitch-type names of the working stitch code 0-11.
const UINT STITCH_TYPE_NAMES[] = {IDS_STITCH_SATIN,    IDS_STITCH_TATAMI,  IDS_STITCH_E,       IDS_STITCH_GRID,
                                  IDS_STITCH_MOTIF,    IDS_STITCH_TEXTURE, IDS_STITCH_STRAIGHT, IDS_STITCH_OUTLINE,
                                  IDS_STITCH_TOWEL,    IDS_STITCH_SPIRAL,  IDS_STITCH_LOOP,     IDS_STITCH_SNAKE};

CString Padded(LPCWSTR pszFormat, double dValue)
{
    CString strText;
    strText.Format(pszFormat, dValue);
    // An example trace: "X= %.2f" with 1.5 gives "X= 1.50", which is 7 characters, so 3 spaces are
    // appended to reach 10.
    while (strText.GetLength() < PADDED_LENGTH)
        strText += L' ';
    return strText;
}

// A value shown negated (the engine's y grows downwards): one that shows as zero shows without a sign.
double Negated(double dValue)
{
    // Values within 0.005 of zero would print as "-0.00" or "0.00" at two decimals, so they become
    // 0.0. For example, 0.004 gives 0.0 and 2.5 gives -2.5.
    return std::fabs(dValue) < 0.005 ? 0.0 : -dValue;
}

CString StitchTypeText(const MYCDC& context)
{
    const int nNames = static_cast<int>(sizeof(STITCH_TYPE_NAMES) / sizeof(STITCH_TYPE_NAMES[0]));
    // Codes outside 0 to 11 give an empty text.
    if (context.nStitchCode < 0 || context.nStitchCode >= nNames)
        return CString();
    CString strText = LoadLanguageStringCopy(STITCH_TYPE_NAMES[context.nStitchCode]);
    // The stitch value and step length are appended only when a name was found.
    if (!strText.IsEmpty())
    {
        CString strValues;
        strValues.Format(L":%.1f S= %.1f", ToUserUnit(context.dStitchValue), ToUserUnit(context.dStepLength));
        strText += strValues;
    }
    return strText;
}

// Needle code (nCode2): the text and, for rhinestones and sequins, the devices in brackets.
CString NeedleCodeText(const MYCDC& context)
{
    CString strText = SmallCodeText(context.nCode2);
    const int nArg = context.nCodeArg;
    if (context.nCode2 == StitchFlags::SMALL_RHINESTONE)
        strText += CString(L"(") + ((nArg & 1) != 0 ? L"A" : (nArg & 2) != 0 ? L"B" : L"") + L")";
    else if (context.nCode2 == StitchFlags::SMALL_SEQUIN)
    {
        strText += L"(";
        // An example trace: a code argument of 5 gives "(AC)", and 0 gives "()".
        for (int nDevice = 0; nDevice < SEQUIN_DEVICES; ++nDevice)
            if ((nArg & (1 << nDevice)) != 0)
                strText += static_cast<wchar_t>(L'A' + nDevice);
        strText += L")";
    }
    return strText;
}

CString FunctionCodeText(const MYCDC& context)
{
    // When both the needle text and the big-code text are empty, the run-kind text is shown
    // instead.
    CString strText = NeedleCodeText(context) + BigCodeText(context.nCode, context.nCodeArg, CodeTextPlace::STATUS_BAR);
    if (strText.IsEmpty())
        strText = RunCodeText(context.nStitchKind, CodeTextPlace::STATUS_BAR);
    return strText;
}

// Group 2: a blank, the digitising limits, the working stitch type or the step lengths.
CString ToolValuesText(const MYCDC& context, int nSub)
{
    switch (nSub)
    {
    case 0:
        return CString(L" ");
    case 1:
        // The maximum step and jump length are passed as stored, without ToUserUnit, unlike in the
        // default case.
        return FormatLanguageString(IDS_STATUS_MAX_STEP, context.dMaxStep, context.dJumpLength);
    case 2:
        return StitchTypeText(context);
    // The default case covers 3, the highest value OnDrawStatus passes.
    default:
        return FormatLanguageString(IDS_STATUS_STEP_JUMP, ToUserUnit(context.dStepLength),
                                    ToUserUnit(context.dJumpLength));
    }
}

CString ObjectKindText(int nKind)
{
    // A kind outside 0 to 17 gives an empty text.
    return nKind >= 0 && nKind < OBJECT_KINDS ? LoadLanguageStringCopy(IDS_OBJKIND_FIRST + nKind) : CString();
}

CString InputPromptText(const MYCDC& context, int nSub)
{
    switch (nSub)
    {
    case 0:
        return CString(L" ");
    case 1:
        return ObjectKindText(context.nObjKind);
    case 2:
        return LoadLanguageStringCopy(IDS_STATUS_END_INPUT);
    case 3:
        return FormatLanguageString(IDS_STATUS_POINT_ON_EDGE, context.nInputPoint, context.nInputEdge);
    case 4:
        return FormatLanguageString(IDS_STATUS_POINT_ON_OUTLINE, context.nInputPoint, context.nInputEdge);
    case 5:
        return FormatLanguageString(IDS_STATUS_DIRECTION_POINT, context.nInputPoint);
    // The default case covers 6, the highest value OnDrawStatus passes.
    default:
        return FormatLanguageString(IDS_STATUS_BOUND_POINT, context.nInputPoint);
    }
}

// The place of an effect button's page (the button's index from the first effect) among the pages a sheet keeps,
// in the buttons' order; a button whose page the sheet leaves out opens the first.
int PlaceAmong(int nButton, std::initializer_list<int> kept)
{
    // An example trace: for a run line, the button EFFECT_SEQUIN - FIRST_EFFECT is found at index
    // 1 and opens page 1. A button not in the list opens page 0.
    const auto found = std::find_if(
        kept.begin(), kept.end(), [nButton](int nEffect) { return nEffect - CTessaloomView::FIRST_EFFECT == nButton; });
    return found != kept.end() ? static_cast<int>(found - kept.begin()) : 0;
}

// Object type and effect button (its index from the first) to the page of the effect sheet that opens.
int ToolParamPage(int nObjType, int nButton)
{
    using V = CTessaloomView;
    // Appliqué always opens page 0. Object types not listed use the button index itself as the
    // page.
    switch (nObjType)
    {
    case ObjectKind::TYPE_RUN_LINE:
        return PlaceAmong(nButton, {V::EFFECT_AUTO_JUMP, V::EFFECT_SEQUIN, V::EFFECT_RHINESTONE});
    case ObjectKind::TYPE_CENTRE_SATIN:
        return PlaceAmong(nButton, {V::EFFECT_AUTO_JUMP, V::EFFECT_SHORT_STITCH, V::EFFECT_COMPENSATION,
                                    V::EFFECT_UNDERLAY, V::EFFECT_SMART_CORNER, V::EFFECT_SAWTOOTH, V::EFFECT_GRADIENT,
                                    V::EFFECT_FLEX_SPLIT, V::EFFECT_SEQUIN, V::EFFECT_RHINESTONE});
    case ObjectKind::TYPE_SATIN_RAILS:
    case ObjectKind::TYPE_SATIN_ALTERNATE:
        return PlaceAmong(nButton, {V::EFFECT_AUTO_JUMP, V::EFFECT_SHORT_STITCH, V::EFFECT_COMPENSATION,
                                    V::EFFECT_UNDERLAY, V::EFFECT_SAWTOOTH, V::EFFECT_GRADIENT, V::EFFECT_FLEX_SPLIT,
                                    V::EFFECT_SEQUIN, V::EFFECT_RHINESTONE});
    case ObjectKind::TYPE_FILL:
    case ObjectKind::TYPE_FILL_INNER:
        return PlaceAmong(nButton,
                          {V::EFFECT_AUTO_JUMP, V::EFFECT_SHORT_STITCH, V::EFFECT_COMPENSATION, V::EFFECT_UNDERLAY,
                           V::EFFECT_SAWTOOTH, V::EFFECT_GRADIENT, V::EFFECT_SEQUIN, V::EFFECT_RHINESTONE});
    case ObjectKind::TYPE_APPLIQUE:
        return 0;
    default:
        return nButton;
    }
}
}  // namespace

void CTessaloomView::SendStatusText(UINT nPane, const CString& strText, bool bRemember)
{
    // Only a pane listed in STATUS_PANES_IDS has a slot, so texts for other panes are never
    // remembered.
    if (bRemember)
        for (int i = 0; i < STATUS_PANES; ++i)
            if (STATUS_PANES_IDS[i] == nPane)
                m_strStatus[i] = strText;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_STATUS_TEXT, nPane, reinterpret_cast<LPARAM>(&strText));
}

void CTessaloomView::ClearStatusPanes()
{
    CMainFrame* pFrame = GetMainFrame();
    // The front view is found through the active MDI child; a missing frame or child leaves pFront
    // null, and the panes are then cleared.
    CMDIChildWnd* pChild = pFrame != nullptr ? pFrame->MDIGetActive() : nullptr;
    CView* pFront = pChild != nullptr ? pChild->GetActiveView() : nullptr;
    // The design window in front shows its own values; with none left the panes would keep this one's.
    if (pFront != nullptr && pFront != this)
        return;
    for (UINT nPane : STATUS_PANES_IDS)
        SendStatusText(nPane, CString(), false);
}

LRESULT CTessaloomView::OnDrawStatus(WPARAM nGroup, LPARAM nSub)
{
    if (GetMainFrame() == nullptr)
        return 0;
    // The resend is answered before the drawing-context check, so it works even without one.
    if (nGroup == STATUS_RESEND)
    {
        for (int i = 0; i < STATUS_PANES; ++i)
            SendStatusText(STATUS_PANES_IDS[i], m_strStatus[i], false);
        return 0;
    }
    if (m_pMyCDC == nullptr)
        return 0;
    const MYCDC& context = *m_pMyCDC;
    switch (nGroup)
    {
    case STATUS_STITCH_COUNT:
    {
        CString strCount;
        strCount.Format(L"%d", context.nStitchCount);
        SendStatusText(ID_INDICATOR_STITCHES, strCount, true);
        break;
    }
    case STATUS_POSITION:
    {
        CString strPosition =
            Padded(L"X= %.2f", ToUserUnit(context.dPosX)) + Padded(L"Y= %.2f", Negated(ToUserUnit(context.dPosY)));
        // When bShowLenAngle is set, the second send replaces the first, so the coordinates show
        // even when bShowPos is off.
        SendStatusText(ID_INDICATOR_POSITION, context.bShowPos ? strPosition : CString(), true);
        if (context.bShowLenAngle)
            SendStatusText(ID_INDICATOR_POSITION,
                           strPosition + Padded(L"L= %.2f", ToUserUnit(context.dStatusLength)) +
                               Padded(L"A= %.2f", context.dStatusAngle),
                           true);
        break;
    }
    case STATUS_SELECTION:
        // Sub-group 4 shows the current stitch and 0 to 3 show the tool values. Other values
        // change nothing.
        if (nSub == 4)
            ShowCurrentStitch();
        else if (nSub >= 0 && nSub <= 3)
            SendStatusText(ID_INDICATOR_VALUES, ToolValuesText(context, static_cast<int>(nSub)), true);
        break;
    case STATUS_INPUT:
        // Sub-groups outside 0 to 6 leave the prompt pane unchanged.
        if (nSub >= 0 && nSub <= 6)
            SendStatusText(ID_INDICATOR_PROMPT, InputPromptText(context, static_cast<int>(nSub)), true);
        break;
    default:
        break;
    }
    return 0;
}

void CTessaloomView::ShowCurrentStitch()
{
    STITCH_PT stitch;
    OffSetData(stitch);
    double dLength = 0.0, dAngle = 0.0;
    GetStitchInfo_Draw(m_pMyCDC, stitch, dLength, dAngle);
    // The stitch is in logical units: shown, like the cursor, in millimetres from the design's zero point.
    su_dPOINT point;
    point.x = stitch.x;
    point.y = stitch.y;
    // The conversion is done in place, with the same point passed as both source and destination.
    LogicToUser(m_pMyCDC, point, point);
    CString strStitch = Padded(L"X = %.2f", ToUserUnit(LogicValueToUser(point.x))) +
                        Padded(L"Y = %.2f", Negated(ToUserUnit(LogicValueToUser(point.y)))) +
                        Padded(L"L = %.2f", ToUserUnit(dLength)) + Padded(L"A = %.2f", dAngle);
    // The stitch position is not remembered, so a resend brings back the last remembered cursor
    // text.
    SendStatusText(ID_INDICATOR_POSITION, strStitch, false);
    SendStatusText(ID_INDICATOR_VALUES, FunctionCodeText(*m_pMyCDC), true);
    CString strNumber;
    strNumber.Format(L" %d ", m_pMyCDC->nCurStitch + 1);  // users count stitches from 1
    CString strReached =
        LoadLanguageStringCopy(IDS_STATUS_RUN_TO) + strNumber + LoadLanguageStringCopy(IDS_STATUS_STITCH_UNIT);
    SendStatusText(ID_INDICATOR_PROMPT, strReached, true);
}

LRESULT CTessaloomView::OnDrawCursor(WPARAM, LPARAM)
{
    // The cross-hair is drawn only when its display switch is on.
    if (m_pMyCDC == nullptr || m_pMyCDC->nDisplaySwitchHigh[CROSS_HAIR_SWITCH] == 0)
        return 0;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(&rectClient);
    // A cursor outside the client area changes nothing.
    if (!rectClient.PtInRect(point))
        return 0;
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();
    call.SetMouse(point);
    RepaintThisWindow();
    return 0;
}

LRESULT CTessaloomView::OnDrawSlowShowEnd(WPARAM, LPARAM)
{
    OnSlowStop();
    return 0;
}

void CTessaloomView::ShowFunctionCodes()
{
    // Both pictures follow whenever either code changed; no code is written to the selection here.
    const bool bChanged = !CodesUnchanged();
    // The codes are remembered before the early return, so the next comparison is made against the
    // current values.
    RememberCodes();
    CMainFrame* pFrame = GetMainFrame();
    if (!bChanged || pFrame == nullptr)
        return;
    pFrame->SendMessage(WM_FUNCCODE_BUTTON, START_CODE_BUTTON, m_nStartCode);
    pFrame->SendMessage(WM_FUNCCODE_BUTTON, END_CODE_BUTTON, m_nEndCode);
}

LRESULT CTessaloomView::OnDrawSelChange(WPARAM nKind, LPARAM)
{
    if (m_pMyCDC == nullptr)
        return 0;
    // A move of the current stitch leaves the selection and its panes as they are, and the engine's stitch list
    // is as fresh as its change left it: the list only follows.
    if (nKind == SELCHANGE_CURRENT_STITCH)
    {
        FollowCurrentStitch();
        return 0;
    }
    // The engine's results are stored as 1 or 0.
    m_bObjSelected = GetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect) ? 1 : 0;
    m_bCommonValid = GetObjCommon_Draw(m_pMyCDC, m_ObjCommon) ? 1 : 0;
    ShowFunctionCodes();
    SyncStitchTypeCommand();
    if (m_bObjSelected)
    {
        // Sub-group 2 shows the stitch type and input sub-group 1 shows the object kind.
        OnDrawStatus(STATUS_SELECTION, 2);
        OnDrawStatus(STATUS_INPUT, 1);
    }
    // The current thread follows the selection's colour index even when nothing is selected.
    TakeCurrentThread(m_DrawState.nColorIndex);
    RefreshConversionState();
    RefreshPropertyBar();
    RefreshListWindows();
    if (m_pColorWayDlg != nullptr && m_pColorWayDlg->GetSafeHwnd() != NULL)
        LocalizeDialog(m_pColorWayDlg->GetSafeHwnd(), MAKEINTRESOURCEW(IDD_COLORWAY));
    return 0;
}

void CTessaloomView::RefreshListWindows()
{
    if (m_pMyCDC == nullptr)
        return;
    if (m_ObjColorDlg.IsShown())
    {
        // A design without objects builds empty lists (and says it built none): the window shows them empty.
        const bool bBuilt = GetObjInfoToList_Draw(m_pMyCDC);
        // The window is refreshed when the lists were built, and also when the object list is null
        // or empty.
        if (bBuilt || m_pMyCDC->pColorObjList == nullptr || m_pMyCDC->pColorObjList->IsEmpty())
            m_ObjColorDlg.RefreshToSelection();
    }
    if (m_pStitchListDlg != nullptr && m_pStitchListDlg->GetSafeHwnd() != NULL)
    {
        // The stitch list is rebuilt before it follows the current stitch.
        GetStitchInfoToList_Draw(m_pMyCDC);
        FollowCurrentStitch();
    }
}

void CTessaloomView::FollowCurrentStitch()
{
    if (m_pMyCDC == nullptr || m_pStitchListDlg == nullptr || m_pStitchListDlg->GetSafeHwnd() == NULL)
        return;
    m_pStitchListDlg->FollowCurrentStitch();
}

LRESULT CTessaloomView::OnDrawAccel(WPARAM, LPARAM lParam)
{
    CMainFrame* pFrame = GetMainFrame();
    // A value of 1 suspends the accelerators and 0 resumes them. Any other value is ignored.
    if (m_pMyCDC == nullptr || pFrame == nullptr || (lParam != 0 && lParam != 1))
        return 0;
    pFrame->SuspendAccelerators(lParam == 1);
    return 0;
}

LRESULT CTessaloomView::OnDrawBadRow(WPARAM wParam, LPARAM lParam)
{
    // Only the pair wParam 0 and lParam 1 shows the message.
    if (m_pMyCDC != nullptr && wParam == 0 && lParam == 1)
        AfxMessageBox(LoadLanguageStringCopy(IDS_BAD_STITCH_ROW), MB_OK);
    return 0;
}

LRESULT CTessaloomView::OnDrawBeyondArea(WPARAM wParam, LPARAM)
{
    // Any refusal other than PLACE shows the message for a change.
    const bool bPlace = static_cast<AreaRefusal>(wParam) == AreaRefusal::PLACE;
    AfxMessageBox(LoadLanguageStringCopy(bPlace ? IDS_PLACE_BEYOND_AREA : IDS_CHANGE_BEYOND_AREA),
                  MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

LRESULT CTessaloomView::OnDrawChanged(WPARAM, LPARAM)
{
    if (CTessaloomDoc* pDoc = GetDocument())
        pDoc->UpdateAllViews(this);
    return 0;
}

LRESULT CTessaloomView::OnViewNoop(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CTessaloomView::OnZoomFit(WPARAM, LPARAM)
{
    OnViewZoomFit();
    return 0;
}

LRESULT CTessaloomView::OnBarToggled(WPARAM nBar, LPARAM nVisible)
{
    // Ids outside the bar range set no flag but still refit the client area. Only a value of
    // exactly 1 counts as visible.
    if (nBar >= FIRST_BAR && nBar <= LAST_BAR)
        g_GlobePara.nToolbar[BAR_FLAGS[nBar - FIRST_BAR]] = nVisible == 1 ? 1 : 0;
    if (m_pMyCDC != nullptr)
        RefitClientArea();
    return 0;
}

LRESULT CTessaloomView::OnToolParams(WPARAM nKind, LPARAM nCode)
{
    const int nButtonKind = static_cast<int>(nKind);
    // A zero code chooses the effect page. TOOL_PARAM_SHEET_PAGE records the effect code. Any
    // other kind stores a stitch code.
    if (nCode == 0)
    {
        m_nToolParamPage = ToolParamPage(m_nObjType, nButtonKind);
    }
    else if (nButtonKind == TOOL_PARAM_SHEET_PAGE)
    {
        m_bToolParamEffect = 1;
        m_nToolParamEffect = static_cast<int>(nCode);
    }
    else
    {
        // The kinds from satin to line follow the buttons' order; any other kind stands for the satin's.
        int nButton = BUTTON_SATIN;
        // An example trace: kind TOOL_PARAM_SATIN+2 maps to button BUTTON_SATIN+2.
        if (nButtonKind >= TOOL_PARAM_SATIN && nButtonKind <= TOOL_PARAM_LINE)
            nButton = BUTTON_SATIN + nButtonKind - TOOL_PARAM_SATIN;
        else if (nButtonKind == TOOL_PARAM_TOWEL)
            nButton = BUTTON_TOWEL;
        // The code is taken only while its button is enabled. Otherwise the current fill's stitch
        // type is kept.
        m_nToolParamStitch = m_bToolEnable[nButton] ? static_cast<int>(nCode) : m_StitchFill.byStitchType;
    }
    return 0;
}

LRESULT CTessaloomView::OnRulerClick(WPARAM, LPARAM nRuler)
{
    // A click is ignored while a guide line is already being inserted.
    if (m_pMyCDC == nullptr || m_pMyCDC->nInsertType == InputTool::INSERT_GUIDE_LINE)
        return 0;
    CEngineCall call(this, m_pMyCDC);
    // The running tool is ended first. The mode is then set to select with guide-line insertion,
    // and a left-button press is passed to the engine to start the line.
    EndRunningTool();
    m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
    m_pMyCDC->nInsertType = InputTool::INSERT_GUIDE_LINE;
    // Rulers 0 to 2 set the kind of the mouse point; any other value leaves the previous kind.
    if (nRuler >= 0 && nRuler <= 2)
        m_pMyCDC->ptMouse.byKind = static_cast<BYTE>(nRuler);
    OnLButtonDown_Draw(m_pMyCDC);
    return 0;
}
