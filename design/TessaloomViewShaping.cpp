// Shaping the selected outlines (weld, intersect, exclude, trim, split, fill), bending them into envelopes,
// converting objects into another input type and the reshape tool's node commands. The engine does the geometry; a shaping command that made no outline says so, since a command that
// visibly does nothing looks broken.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"
#include "InputTool.h"
#include "Localisation.h"
#include "ViewIds.h"
#include "resource.h"

namespace
{

// A command and its engine call; for a conversion, the entry of the conversion state that enables it.
struct EngineCommand
{
    UINT nID;
    bool (*pfnCall)(MYCDC*);
    int nEntry;
};
const EngineCommand CONVERSIONS[] = {
    {ID_CONVERT_FIRST + 0, OnExchTo_Stitch_Draw, 16},    {ID_CONVERT_FIRST + 1, OnExchTo_Curve_Draw, 1},
    {ID_CONVERT_FIRST + 2, OnExchTo_Ellipse_Draw, 2},    {ID_CONVERT_FIRST + 3, OnExchTo_Rect_Draw, 3},
    {ID_CONVERT_FIRST + 4, OnExchTo_Adjust_Draw, 8},     {ID_CONVERT_FIRST + 5, OnExchTo_Manaul_Draw, 7},
    {ID_CONVERT_FIRST + 6, OnExchTo_Tree_Draw, 9},       {ID_CONVERT_FIRST + 7, OnExchTo_Centric_Draw, 12},
    {ID_CONVERT_FIRST + 8, OnExchTo_Twain_Draw, 11},     {ID_CONVERT_FIRST + 9, OnExchTo_Opposite_Draw, 10},
    {ID_CONVERT_FIRST + 10, OnExchTo_Star_Draw, 14},     {ID_CONVERT_FIRST + 11, OnExchTo_Sunken_Draw, 13},
    {ID_CONVERT_FIRST + 12, OnExchTo_Race_Draw, 15},     {ID_CONVERT_FIRST + 13, OnExchTo_Inlay_Draw, 17},
};

// Each envelope command's preset and the tool mode whose handles then reshape it.
struct EnvelopePreset
{
    int nPreset;
    int nToolMode;
};
const EnvelopePreset ENVELOPES[ID_ENVELOPE_LAST - ID_ENVELOPE_FIRST + 1] = {
    {21, InputTool::MODE_ENVELOPE_ARC},     {23, InputTool::MODE_ENVELOPE_ARC},  {14, InputTool::MODE_ENVELOPE_ARC},
    {22, InputTool::MODE_ENVELOPE_ARC},     {24, InputTool::MODE_ENVELOPE_ARC},  {15, InputTool::MODE_ENVELOPE_ARC},
    {16, InputTool::MODE_ENVELOPE_ARC},     {17, InputTool::MODE_ENVELOPE_ARC},  {19, InputTool::MODE_ENVELOPE_CORNERS},
    {20, InputTool::MODE_ENVELOPE_CORNERS}, {12, InputTool::MODE_ENVELOPE_WAVE}, {13, InputTool::MODE_ENVELOPE_WAVE},
    {18, InputTool::MODE_ENVELOPE_CORNERS}};

// Each node command and its engine call.
const EngineCommand NODE_COMMANDS[] = {
    {ID_NODE_CORNER, ToAngle_Draw, 0}, {ID_NODE_SMOOTH, ToSmooth_Draw, 0},
    {ID_NODE_SYMMETRIC, ToSymmetry_Draw, 0}, {ID_NODE_LINE, ToLine_Draw, 0}};

template <size_t N>
const EngineCommand* CommandOf(const EngineCommand (&commands)[N], UINT nID)
{
    for (const EngineCommand& command : commands)
        if (command.nID == nID)
            return &command;
    return nullptr;
}
}  // namespace

void CTessaloomView::Shape(bool (*pfnCall)(MYCDC*))
{
    if (!InsertGateOpen())
        return;
    bool bChanged = false;
    {
        CEngineCall call(this, m_pMyCDC);
        DrawEditPreSelected_Draw(m_pMyCDC);
        bChanged = pfnCall(m_pMyCDC);
        SetSelectedBoundRect_Draw(m_pMyCDC);
    }
    if (!bChanged)
        AfxMessageBox(LoadLanguageStringCopy(IDS_SHAPE_NO_OUTLINE), MB_OK | MB_ICONINFORMATION);
}

void CTessaloomView::OnWeld()
{
    Shape(OnEdit_Weld_Draw);
}

void CTessaloomView::OnIntersect()
{
    Shape(OnEdit_Across_Draw);
}

void CTessaloomView::OnExclude()
{
    Shape(OnEdit_Elimiate_Draw);
}

void CTessaloomView::OnTrim()
{
    Shape(OnEdit_Clip_Draw);
}

void CTessaloomView::OnUpdateShape(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelMoreVectorgraph(m_pMyCDC));
}

void CTessaloomView::OnSplitOutline()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    m_pMyCDC->nToolMode = InputTool::MODE_SPLIT;
    DrawEditPreSelected_Draw(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateSplitOutline(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelSomeVectorgraph(m_pMyCDC));
}

void CTessaloomView::OnFillOutline()
{
    if (!InsertGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    if (IsFillDrawObj(m_pMyCDC))
    {
        OnEdit_SetFill_Draw(m_pMyCDC, false);
        return;
    }
    CColorDialog dlg(0, 0, NULL);
    if (dlg.DoModal() == IDOK)
        OnEdit_Fill_Draw(m_pMyCDC, dlg.GetColor());
}

void CTessaloomView::OnUpdateFillOutline(CCmdUI* pCmdUI)
{
    const bool bFillable = m_pMyCDC != nullptr && IsSelFillObj(m_pMyCDC);
    pCmdUI->Enable(bFillable);
    pCmdUI->SetCheck(bFillable && IsFillDrawObj(m_pMyCDC) ? 1 : 0);
}

void CTessaloomView::OnConvert(UINT nID)
{
    const EngineCommand* pConversion = CommandOf(CONVERSIONS, nID);
    if (pConversion == nullptr || !InsertGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    pConversion->pfnCall(m_pMyCDC);
}

void CTessaloomView::OnUpdateConvert(CCmdUI* pCmdUI)
{
    const EngineCommand* pConversion = CommandOf(CONVERSIONS, pCmdUI->m_nID);
    pCmdUI->Enable(pConversion != nullptr && m_ExchState[pConversion->nEntry] != 0);
}

void CTessaloomView::OnEnvelope(UINT nID)
{
    // Runs without a device context: the engine repaints through the view window.
    if (m_pMyCDC == nullptr || nID < ID_ENVELOPE_FIRST || nID > ID_ENVELOPE_LAST)
        return;
    const EnvelopePreset& preset = ENVELOPES[nID - ID_ENVELOPE_FIRST];
    if (SetBoundDisplaceRect_Draw(m_pMyCDC, preset.nPreset))
        m_pMyCDC->nToolMode = preset.nToolMode;
}

void CTessaloomView::OnNodeCommand(UINT nID)
{
    const EngineCommand* pCommand = CommandOf(NODE_COMMANDS, nID);
    if (m_pMyCDC == nullptr || pCommand == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    pCommand->pfnCall(m_pMyCDC);
}
