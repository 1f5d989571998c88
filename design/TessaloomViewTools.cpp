// The insert tools: each tells the engine which object the next clicks build, loads the engine's defaults for
// new objects into the working records with a stitch type that fits the tool, and shows the tool's page of the
// property bar.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars and windows the frame owns
#include "Figora.h"
#include "Needlora.h"
#include "resource.h"

namespace
{
const int INSERT_MANUAL_STITCH = 7;
const int INSERT_AUTO_STITCH = 8;
const int INSERT_TEXT = 6;
const int INSERT_MEASURE = -4;
const int SUBKIND_COMPOUND_FILL = 5;
const int SUBKIND_STAR = 7;
const int CODE_TATAMI = STITCH_FILL::CODE_TATAMI;
const int TATAMI_OFFSET_TYPES = 3;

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
    int nObjType;
    int nMode;  // the property bar's page request
    ToolKind kind;
    StitchRule rule;
};

const InsertTool INSERT_TOOLS[] = {
    {ID_TOOL_MANUAL_STITCH, INSERT_MANUAL_STITCH, 0, 1, KIND_STITCHED, RULE_MANUAL},
    {ID_TOOL_AUTO_STITCH, INSERT_AUTO_STITCH, 1, 2, KIND_STITCHED, RULE_RUN_OR_MOTIF},
    {ID_TOOL_OPPOSITE_SIDES, 10, 4, 3, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_DOUBLE_SIDES, 11, 3, 3, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_CENTRE_LINE, 12, 2, 3, KIND_STITCHED, RULE_EDGE},
    {ID_TOOL_COMPOUND_FILL, 13, 5, 4, KIND_STITCHED, RULE_COMPOUND_FILL},
    {ID_TOOL_RING, 15, -1, -1, KIND_RING, RULE_NONE},
    {ID_TOOL_BRANCH, 9, 8, 5, KIND_STITCHED, RULE_RUN_ONLY},
    {ID_TOOL_INLAY, 17, 16, 6, KIND_STITCHED, RULE_INLAY},
    {ID_TOOL_STAR, 14, 7, 7, KIND_STAR, RULE_NONE},
    {ID_TOOL_TEXT, INSERT_TEXT, 10, 8, KIND_STITCHED, RULE_TEXT},
    {ID_TOOL_RECTANGLE, 3, 13, 9, KIND_SHAPE, RULE_NONE},
    {ID_TOOL_ELLIPSE, 2, 14, 9, KIND_SHAPE, RULE_NONE},
    {ID_TOOL_POLYLINE, 1, 12, 9, KIND_SHAPE, RULE_NONE},
};

const InsertTool* FindTool(UINT nID)
{
    for (const InsertTool& tool : INSERT_TOOLS)
        if (tool.nID == nID)
            return &tool;
    return nullptr;
}

// A stitch code the rule accepts and its sub-mode; tatami's is that of offset type 0, types 1 and 2 follow.
struct CodeSubMode
{
    int nCode;
    int nSubMode;
};

struct RuleTable
{
    const CodeSubMode* pAccepted;
    size_t nAccepted;
    int nFallbackCode;  // what any other code becomes
};

template <size_t N>
constexpr RuleTable Rule(const CodeSubMode (&accepted)[N], int nFallbackCode)
{
    return {accepted, N, nFallbackCode};
}

const CodeSubMode MANUAL_CODES[] = {{2, 0}};
const CodeSubMode RUN_OR_MOTIF_CODES[] = {{1, 0}, {10, 1}};
const CodeSubMode EDGE_CODES[] = {{3, 0}, {CODE_TATAMI, 2}, {5, 5}, {13, 6}, {11, 7}, {12, 8}};
const CodeSubMode COMPOUND_FILL_CODES[] = {{3, 0}, {CODE_TATAMI, 1}, {5, 4}, {11, 5}, {10, 6}, {7, 7}, {14, 8}};
const CodeSubMode RUN_ONLY_CODES[] = {{1, 0}};
const CodeSubMode INLAY_CODES[] = {{3, 0}, {5, 1}};
const CodeSubMode TEXT_CODES[] = {{1, 0}, {3, 1}, {CODE_TATAMI, 2}, {5, 5}, {11, 6}, {12, 7}};

// In the order of StitchRule.
const RuleTable RULES[] = {Rule(MANUAL_CODES, 2),       Rule(RUN_OR_MOTIF_CODES, 1),
                           Rule(EDGE_CODES, 3),         Rule(COMPOUND_FILL_CODES, CODE_TATAMI),
                           Rule(RUN_ONLY_CODES, 1),     Rule(INLAY_CODES, 3),
                           Rule(TEXT_CODES, 3)};

const CodeSubMode* FindCode(const RuleTable& rule, int nCode)
{
    for (size_t i = 0; i < rule.nAccepted; ++i)
        if (rule.pAccepted[i].nCode == nCode)
            return &rule.pAccepted[i];
    return nullptr;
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

void CTessaloomView::ApplyStitchRule(int nRule, int nMode)
{
    const RuleTable& rule = RULES[nRule];
    const CodeSubMode* pEntry = FindCode(rule, m_StitchFill.byStitchType);
    if (pEntry == nullptr)
    {
        SetStitchCode(rule.nFallbackCode);
        pEntry = FindCode(rule, rule.nFallbackCode);
    }
    int nSubMode = pEntry->nSubMode;
    if (pEntry->nCode == CODE_TATAMI)
    {
        // The page variant follows the tatami offset type; an unknown one has no page to show.
        int nOffsetType = m_StitchFill.tatami.byOffsetType;
        if (nOffsetType >= TATAMI_OFFSET_TYPES)
            return;
        nSubMode += nOffsetType;
    }
    SendPropBarPage(nMode, nSubMode);
}

void CTessaloomView::StartInsertTool(UINT nID)
{
    const InsertTool& tool = *FindTool(nID);
    bool bActive = m_pMyCDC != nullptr && m_pMyCDC->nInsertType == tool.nInsertType;
    if (!ToolGateOpen(bActive) || (tool.nInsertType == INSERT_TEXT && m_pMyCDC->nInputStep > 0))
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        EndRunningTool();
        m_pMyCDC->bPictureEdit = 0;
        m_pMyCDC->nToolMode = 0;
        if (tool.nInsertType != INSERT_MANUAL_STITCH && tool.nInsertType != INSERT_AUTO_STITCH)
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
            m_nObjType = tool.nObjType;
            if (tool.rule == RULE_COMPOUND_FILL)
                m_nSubKind = SUBKIND_COMPOUND_FILL;
            if (m_pMyCDC->pDefStitchFill != nullptr)
                COPY_STITCH_PARA(*m_pMyCDC->pDefStitchFill, m_StitchFill);
            if (m_pMyCDC->pDefStitchEffect != nullptr)
                COPY_STITCH_PARA(*m_pMyCDC->pDefStitchEffect, m_StitchEffect);
            ApplyStitchRule(tool.rule, tool.nMode);
            RefreshPropertyBar();
            UpdateToolChecks();
        }
        else if (tool.kind == KIND_STAR)
        {
            m_nSubKind = m_nObjType = SUBKIND_STAR;
            SendPropBarPage(tool.nMode, 0);
            RefreshPropertyBar();
            UpdateToolChecks();
        }
    }
    if (tool.kind == KIND_SHAPE)
    {
        m_nObjType = tool.nObjType;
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
    if (!ToolGateOpen(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == INSERT_MEASURE))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_pMyCDC->nToolMode = 0;
    m_pMyCDC->nInsertType = INSERT_MEASURE;
    CancelOtherObjSelected_Draw(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateInsertTool(CCmdUI* pCmdUI)
{
    int nInsertType = pCmdUI->m_nID == ID_TOOL_MEASURE ? INSERT_MEASURE : FindTool(pCmdUI->m_nID)->nInsertType;
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == nInsertType ? 1 : 0);
}
