/*
 * Builds small designs through the engine for the object-list tests. Start must come first: it
 * sets up the device context, a twelve-entry palette and a hidden popup window that stands in as
 * the view. Add and AddMany append objects whose stitches run along a diagonal, each object placed
 * 200 units further right than the one before, so Order can recover every object's creation number
 * from its first stitch. Publish, SelectRecords and Selected go through the object-info records,
 * which are rebuilt from the engine before each use. Stop releases Ctrl, then undoes Start.
 */
#include "TestDesign.h"

#include "CFigoraEngine.h"
#include "CommandIds.h"
#include "Figora.h"
#include "InputTool.h"
#include "Needlora.h"
#include "ObjectInfoRecords.h"
#include "StitchFlags.h"

BOOL CCommandSink::OnCommand(WPARAM wParam, LPARAM)
{
    // Records only the command id (the low word), so tests can compare ids sent to the view.
    m_commands.push_back(LOWORD(wParam));
    return TRUE;
}

BOOL CCommandSink::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // MFC passes a handler-info pointer only to ask whether a handler exists, so the properties
    // command shows as available. Actual commands still fall through to CWnd and reach OnCommand.
    if (nID == ID_OBJECT_PROPERTIES && nCode == CN_COMMAND && pHandlerInfo != nullptr)
        return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool TestDesign::Start()
{
    if (!InitDeviceContext(&m_context))
        return false;
    const COLORREF colours[] = {RED,           GREEN, BLUE, WHITE, RGB(200, 10, 10), RED, RGB(127, 127, 127), RGB(128, 128, 128),
                                RGB(240, 220, 0), RGB(0, 200, 200), RGB(200, 0, 200), RGB(0, 0, 0)};
    for (COLORREF colour : colours)
    {
        // The index is the entry count before AddTail, so each entry's index equals its position,
        // 0 to 11.
        const BYTE byIndex = static_cast<BYTE>(m_palette.GetCount());
        m_palette.AddTail(COLOR_SELPAL{0, GetRValue(colour), GetGValue(colour), GetBValue(colour), 0.4, byIndex, byIndex});
    }
    m_context.pSelPalList = &m_palette;
    if (!m_view.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0))
        return false;
    m_context.pWnd = &m_view;
    m_context.nInsertType = -1;
    m_context.nToolMode = 0;
    return true;
}

void TestDesign::Stop()
{
    // Releases Ctrl so a test that held it does not leave it down for the next test.
    HoldControl(false);
    m_view.DestroyWindow();
    m_context.pWnd = nullptr;
    UninitDeviceContext(&m_context);
    m_context.pSelPalList = nullptr;
}

void TestDesign::Add(const Spec& spec)
{
    CFigoraEngine& engine = *CFigoraEngine::Of(&m_context);
    auto object = std::make_unique<CDesignObject>(InputTool::KindOf(spec.nInputType), *m_context.pDefDrawState,
                                                  *m_context.pDefStitchFill, *m_context.pDefStitchEffect);
    object->state.nColorIndex = spec.colours.front();
    object->fill.byStitchType = static_cast<BYTE>(spec.nStitchType);
    object->bStitchesKept = true;
    // The third object added has two objects before it, so x0 = 1000 + 200 × 2 = 1400. Order maps
    // it back to (1400 − 1000) / 200 = 2.
    const double x0 = 1000.0 + 200.0 * static_cast<double>(engine.Objects().size()), y0 = 1000.0;
    const int nParts = static_cast<int>(spec.colours.size());
    for (int i = 0; i < spec.nStitches; ++i)
    {
        STITCH_PT stitch;
        // t runs from 0 to 1 along the stitches. A single stitch gets t = 0 rather than a division
        // by zero.
        const double t = spec.nStitches > 1 ? static_cast<double>(i) / (spec.nStitches - 1) : 0.0;
        stitch.x = x0 + spec.nExtent * t;
        stitch.y = y0 + spec.nExtent * t / 2;
        // With 12 stitches in 2 colours, stitches 0–5 are part 0 and 6–11 are part 1. Stitch 6 is
        // flagged as a colour change to colours[1]; the first colour comes from nColorIndex.
        const int nPart = i * nParts / spec.nStitches;
        if (i > 0 && nPart != (i - 1) * nParts / spec.nStitches)
        {
            set_pos_big(stitch, StitchFlags::BIG_COLOR_CHANGE);
            set_pos_color(stitch, spec.colours[nPart]);
        }
        object->stitches.push_back(stitch);
    }
    engine.Append(std::move(object));
}

void TestDesign::AddMany(int nCount, int nColour)
{
    for (int i = 0; i < nCount; ++i)
        Add(Spec{{nColour}});
}

void TestDesign::Publish()
{
    CFigoraEngine::Of(&m_context)->Publish(m_context);
    GetObjInfoToList_Draw(&m_context);
}

void TestDesign::SelectRecords(std::initializer_list<int> records)
{
    // The records are rebuilt first, so the indexes refer to the engine's current objects.
    GetObjInfoToList_Draw(&m_context);
    std::vector<OBJ_INFO*> all = ObjectInfoRecords(&m_context);
    for (OBJ_INFO* pRecord : all)
        pRecord->bySelected = 0;
    for (int nRecord : records)
        all[nRecord]->bySelected = 1;
    InfoVECTORObjSelected_Draw(&m_context);
}

std::vector<bool> TestDesign::Selected()
{
    GetObjInfoToList_Draw(&m_context);  // the engine's own selection, written into fresh records
    std::vector<bool> out;
    for (const OBJ_INFO* pRecord : ObjectInfoRecords(&m_context))
        out.push_back(pRecord->bySelected != 0);
    return out;
}

std::vector<int> TestDesign::Order()
{
    std::vector<int> out;
    for (const auto& object : CFigoraEngine::Of(&m_context)->Objects())
        out.push_back(static_cast<int>((object->stitches.front().x - 1000.0) / 200.0 + 0.5));
    return out;
}

void TestDesign::HoldControl(bool bDown)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit marks a key as down; zero releases it.
    keys[VK_CONTROL] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
}
