// The insert tools: each tells the engine which object the next clicks build, loads the engine's defaults for
// new objects into the working records with a stitch type that fits the tool, and shows the tool's page of the
// property bar.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars and windows the frame owns
#include "Figora.h"
#include "InputTool.h"
#include "Needlora.h"
#include "resource.h"

#include <initializer_list>

namespace
{
using Code = STITCH_FILL;

const int NO_BAR_PAGE = -1;  // the ring has no page of its own

// What a tool does after choosing its insert type.
enum ToolKind
{
    KIND_STITCHED,  // loads the defaults and makes the stitch code fit
    KIND_STAR,
    KIND_SHAPE,     // rectangle, ellipse, polyline: outlines only
    KIND_RING       // no object type and no bar of its own
};

// The stitch-type rules, by the codes each accepts.
enum StitchRule
{
    RULE_MANUAL,
    RULE_RUN_OR_MOTIF,
    RULE_EDGE,
    RULE_COMPOUND_FILL,
    RULE_RUN_ONLY,
    RULE_INLAY,
    RULE_TEXT,
    RULE_NONE
};

struct InsertTool
{
    UINT nID;
    int nInsertType;
    int nMode;  // the property bar's page request (PropBarMode)
    ToolKind kind;
    StitchRule rule;
};

const InsertTool INSERT_TOOLS[] = {
    {ID_TOOL_MANUAL_STITCH, InputTool::INSERT_MANUAL_STITCH, PROPBAR_MANUAL, KIND_STITCHED, RULE_MANUAL},
    {ID_TOOL_AUTO_STITCH, InputTool::INSERT_RUN_LINE, PROPBAR_RUN_LINE, KIND_STITCHED, RULE_RUN_OR_MOTIF},
    {ID_TOOL_OPPOSITE_SIDES, InputTool::INSERT_SATIN_ALTERNATE, PROPBAR_COLUMN, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_DOUBLE_SIDES, InputTool::INSERT_SATIN_RAILS, PROPBAR_COLUMN, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_CENTRE_LINE, InputTool::INSERT_CENTRE_SATIN, PROPBAR_COLUMN, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_COMPOUND_FILL, InputTool::INSERT_FILL, PROPBAR_FILL, KIND_STITCHED, RULE_COMPOUND_FILL},
    {ID_TOOL_RING, InputTool::INSERT_FILL_INNER, NO_BAR_PAGE, KIND_RING, RULE_NONE},
    {ID_TOOL_BRANCH, InputTool::INSERT_BRANCH, PROPBAR_BRANCH, KIND_STITCHED, RULE_RUN_ONLY},
    {ID_TOOL_INLAY, InputTool::INSERT_APPLIQUE, PROPBAR_APPLIQUE, KIND_STITCHED, RULE_INLAY},
    {ID_TOOL_STAR, InputTool::INSERT_STAR, PROPBAR_STAR, KIND_STAR, RULE_NONE},
    {ID_TOOL_TEXT, InputTool::INSERT_TEXT, PROPBAR_TEXT, KIND_STITCHED, RULE_TEXT},
    {ID_TOOL_RECTANGLE, InputTool::INSERT_RECTANGLE, PROPBAR_OUTLINES, KIND_SHAPE, RULE_NONE},
    {ID_TOOL_ELLIPSE, InputTool::INSERT_ELLIPSE, PROPBAR_OUTLINES, KIND_SHAPE, RULE_NONE},
    {ID_TOOL_POLYLINE, InputTool::INSERT_POLYLINE, PROPBAR_OUTLINES, KIND_SHAPE, RULE_NONE},
};

const InsertTool* FindTool(UINT nID)
{
    for (const InsertTool& tool : INSERT_TOOLS)
        if (tool.nID == nID)
            return &tool;
    return nullptr;
}

// The stitch codes a rule accepts, and what any other code becomes.
struct RuleTable
{
    std::initializer_list<int> accepted;
    int nFallbackCode;
};

// In the order of StitchRule.
const RuleTable RULES[] = {
    {{Code::CODE_MANUAL}, Code::CODE_MANUAL},
    {{Code::CODE_RUN, Code::CODE_MOTIF}, Code::CODE_RUN},
    {{Code::CODE_SATIN, Code::CODE_TATAMI, Code::CODE_ECHAR, Code::CODE_CONTOUR, Code::CODE_TEXTURE, Code::CODE_LINE},
     Code::CODE_SATIN},
    {{Code::CODE_SATIN, Code::CODE_TATAMI, Code::CODE_ECHAR, Code::CODE_TEXTURE, Code::CODE_MOTIF, Code::CODE_GRID,
      Code::CODE_TOWEL},
     Code::CODE_TATAMI},
    {{Code::CODE_RUN}, Code::CODE_RUN},
    {{Code::CODE_SATIN, Code::CODE_ECHAR}, Code::CODE_SATIN},
    {{Code::CODE_RUN, Code::CODE_SATIN, Code::CODE_TATAMI, Code::CODE_ECHAR, Code::CODE_TEXTURE, Code::CODE_LINE},
     Code::CODE_SATIN}};

bool Accepts(const RuleTable& rule, int nCode)
{
    for (int nAccepted : rule.accepted)
        if (nAccepted == nCode)
            return true;
    return false;
}
}  // namespace

void CTessaloomView::SendPropBarPage(int nMode, int nSubMode)
{
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_PROPBAR_PAGE, static_cast<WPARAM>(nMode), nSubMode);
}

void CTessaloomView::SetStitchCode(int nCode)
{
    m_StitchFill.byStitchType = static_cast<BYTE>(nCode);
    if (m_pMyCDC->pDefStitchFill != nullptr)
        m_pMyCDC->pDefStitchFill->byStitchType = static_cast<BYTE>(nCode);
}

void CTessaloomView::ApplyStitchRule(int nRule)
{
    const RuleTable& rule = RULES[nRule];
    if (!Accepts(rule, m_StitchFill.byStitchType))
        SetStitchCode(rule.nFallbackCode);
    SendStitchTypePage(m_StitchFill.byStitchType);
}

void CTessaloomView::StartInsertTool(UINT nID)
{
    const InsertTool& tool = *FindTool(nID);
    bool bActive = m_pMyCDC != nullptr && m_pMyCDC->nInsertType == tool.nInsertType;
    if (!ToolGateOpen(bActive) || (tool.nInsertType == InputTool::INSERT_TEXT && m_pMyCDC->nInputStep > 0))
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        EndRunningTool();
        m_pMyCDC->bPictureEdit = 0;
        m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
        if (tool.nInsertType != InputTool::INSERT_MANUAL_STITCH && tool.nInsertType != InputTool::INSERT_RUN_LINE)
            m_nOutlineKind = tool.nInsertType;
        m_pMyCDC->nInsertType = tool.nInsertType;
        if (tool.rule == RULE_COMPOUND_FILL)
        {
            // The selection stays: it is prepared for the compound fill.
            SetSelectedObj_Sunken(m_pMyCDC);
        }
        else
        {
            CancelOtherObjSelected_Draw(m_pMyCDC);
            SetSelectedBoundRect_Draw(m_pMyCDC);
        }
        if (tool.kind == KIND_STITCHED)
        {
            m_nObjType = InputTool::KindOf(tool.nInsertType);
            if (m_pMyCDC->pDefStitchFill != nullptr)
                COPY_STITCH_PARA(*m_pMyCDC->pDefStitchFill, m_StitchFill);
            if (m_pMyCDC->pDefStitchEffect != nullptr)
                COPY_STITCH_PARA(*m_pMyCDC->pDefStitchEffect, m_StitchEffect);
            ApplyStitchRule(tool.rule);
            RefreshPropertyBar();
            UpdateToolChecks();
        }
        else if (tool.kind == KIND_STAR)
        {
            m_nObjType = InputTool::KindOf(tool.nInsertType);
            SendPropBarPage(tool.nMode, 0);
            RefreshPropertyBar();
            UpdateToolChecks();
        }
    }
    if (tool.kind == KIND_SHAPE)
    {
        m_nObjType = InputTool::KindOf(tool.nInsertType);
        SendPropBarPage(tool.nMode, 0);
        UpdateToolChecks();
    }
}

void CTessaloomView::OnInsertManualStitch() { StartInsertTool(ID_TOOL_MANUAL_STITCH); }
void CTessaloomView::OnInsertAutoStitch() { StartInsertTool(ID_TOOL_AUTO_STITCH); }
void CTessaloomView::OnInsertOppositeEdges() { StartInsertTool(ID_TOOL_OPPOSITE_SIDES); }
void CTessaloomView::OnInsertDoubleEdge() { StartInsertTool(ID_TOOL_DOUBLE_SIDES); }
void CTessaloomView::OnInsertCentre() { StartInsertTool(ID_TOOL_CENTRE_LINE); }
void CTessaloomView::OnInsertCompoundFill() { StartInsertTool(ID_TOOL_COMPOUND_FILL); }
void CTessaloomView::OnInsertRing() { StartInsertTool(ID_TOOL_RING); }
void CTessaloomView::OnInsertBranch() { StartInsertTool(ID_TOOL_BRANCH); }
void CTessaloomView::OnInsertApplique() { StartInsertTool(ID_TOOL_INLAY); }
void CTessaloomView::OnInsertStar() { StartInsertTool(ID_TOOL_STAR); }
void CTessaloomView::OnInsertText() { StartInsertTool(ID_TOOL_TEXT); }
void CTessaloomView::OnInsertRectangle() { StartInsertTool(ID_TOOL_RECTANGLE); }
void CTessaloomView::OnInsertEllipse() { StartInsertTool(ID_TOOL_ELLIPSE); }
void CTessaloomView::OnInsertPolyline() { StartInsertTool(ID_TOOL_POLYLINE); }

void CTessaloomView::OnViewMeasure()
{
    // The backdrop editing, the last outline tool and the property bar stay as they are.
    if (!ToolGateOpen(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == InputTool::INSERT_MEASURE))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
    m_pMyCDC->nInsertType = InputTool::INSERT_MEASURE;
    CancelOtherObjSelected_Draw(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateInsertTool(CCmdUI* pCmdUI)
{
    int nInsertType =
        pCmdUI->m_nID == ID_TOOL_MEASURE ? InputTool::INSERT_MEASURE : FindTool(pCmdUI->m_nID)->nInsertType;
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == nInsertType ? 1 : 0);
}
