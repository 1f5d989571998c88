#include "ObjListFixture.h"

#include "CFigoraEngine.h"
#include "Figora.h"
#include "Needlora.h"
#include "ObjectInfoRecords.h"

namespace
{
const int COLOR_CHANGE = 3;

// The object type an insert tool of the input type makes.
int ObjectTypeOf(int nInputType)
{
    switch (nInputType)
    {
    case 1: return CDesignObject::TYPE_POLYLINE;
    case 2: return CDesignObject::TYPE_ELLIPSE;
    case 3: return CDesignObject::TYPE_RECTANGLE;
    case 8: return CDesignObject::TYPE_RUN_LINE;
    case 9: return CDesignObject::TYPE_BRANCH;
    case 10: return CDesignObject::TYPE_SATIN_ALTERNATE;
    case 11: return CDesignObject::TYPE_SATIN_RAILS;
    case 12: return CDesignObject::TYPE_CENTRE_SATIN;
    case 13: return CDesignObject::TYPE_FILL;
    case 14: return CDesignObject::TYPE_STAR;
    case 15: return CDesignObject::TYPE_FILL_INNER;
    case 17: return CDesignObject::TYPE_APPLIQUE;
    default: return CDesignObject::TYPE_MANUAL;
    }
}

struct TextRecording
{
    COLORREF crColor = 0;
    std::vector<ObjListFixture::Text>* pTexts;
};

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    TextRecording& recording = *reinterpret_cast<TextRecording*>(lParam);
    if (pRecord->iType == EMR_SETTEXTCOLOR)
        recording.crColor = reinterpret_cast<const EMRSETTEXTCOLOR*>(pRecord)->crColor;
    if (pRecord->iType == EMR_EXTTEXTOUTW)
    {
        const EMREXTTEXTOUTW& text = *reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        const wchar_t* pszText = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) + text.emrtext.offString);
        recording.pTexts->push_back(ObjListFixture::Text{text.emrtext.ptlReference.x, text.emrtext.ptlReference.y,
                                                         std::wstring(pszText, text.emrtext.nChars), recording.crColor});
    }
    return 1;
}
}  // namespace

BOOL CCommandSink::OnCommand(WPARAM wParam, LPARAM)
{
    m_commands.push_back(LOWORD(wParam));
    return TRUE;
}

void ObjListFixture::SetUp()
{
    ASSERT_TRUE(InitDeviceContext(&m_context));
    const COLORREF colours[] = {RED, GREEN, BLUE, WHITE, RGB(200, 10, 10), RED};
    for (COLORREF colour : colours)
    {
        const BYTE byIndex = static_cast<BYTE>(m_palette.GetCount());
        m_palette.AddTail(COLOR_SELPAL{0, GetRValue(colour), GetGValue(colour), GetBValue(colour), 0.4, byIndex, byIndex});
    }
    m_context.pSelPalList = &m_palette;
    ASSERT_TRUE(m_view.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    m_context.pWnd = &m_view;
    m_context.nInsertType = -1;
    m_context.nToolMode = 0;
}

void ObjListFixture::TearDown()
{
    if (m_dlg.GetSafeHwnd() != nullptr)
        m_dlg.DestroyWindow();
    m_view.DestroyWindow();
    m_context.pWnd = nullptr;
    UninitDeviceContext(&m_context);
    m_context.pSelPalList = nullptr;
    Pump();
}

void ObjListFixture::Add(const Spec& spec)
{
    CFigoraEngine& engine = *CFigoraEngine::Of(&m_context);
    auto object = std::make_unique<CDesignObject>(ObjectTypeOf(spec.nInputType), *m_context.pDefDrawState,
                                                  *m_context.pDefStitchFill, *m_context.pDefStitchEffect);
    object->state.nColorIndex = spec.colours.front();
    object->fill.byStitchType = static_cast<BYTE>(spec.nStitchType);
    object->bStitchesKept = true;
    const double x0 = 1000.0 + 200.0 * static_cast<double>(engine.Objects().size()), y0 = 1000.0;
    const int nParts = static_cast<int>(spec.colours.size());
    for (int i = 0; i < spec.nStitches; ++i)
    {
        STITCH_PT stitch;
        const double t = spec.nStitches > 1 ? static_cast<double>(i) / (spec.nStitches - 1) : 0.0;
        stitch.x = x0 + spec.nExtent * t;
        stitch.y = y0 + spec.nExtent * t / 2;
        const int nPart = i * nParts / spec.nStitches;
        if (i > 0 && nPart != (i - 1) * nParts / spec.nStitches)
        {
            set_pos_big(stitch, COLOR_CHANGE);
            set_pos_color(stitch, spec.colours[nPart]);
        }
        object->stitches.push_back(stitch);
    }
    engine.Append(std::move(object));
}

void ObjListFixture::AddMany(int nCount, int nColour)
{
    for (int i = 0; i < nCount; ++i)
        Add(Spec{{nColour}});
}

void ObjListFixture::Publish()
{
    CFigoraEngine::Of(&m_context)->Publish(m_context);
    GetObjInfoToList_Draw(&m_context);
}

CEmbView& ObjListFixture::Open()
{
    Publish();
    if (m_dlg.GetSafeHwnd() == nullptr)
    {
        EXPECT_TRUE(m_dlg.CreateModeless(&m_context));
        m_dlg.m_bShown = 1;
    }
    Paint();
    return List();
}

void ObjListFixture::Paint()
{
    m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
}

namespace
{
LPARAM ClientPoint(CEmbView& list, CPoint point)
{
    const CPoint client = point - list.GetScrollPosition();
    return MAKELPARAM(client.x, client.y);
}
}  // namespace

void ObjListFixture::Press(CPoint point, UINT nFlags)
{
    List().SendMessage(WM_LBUTTONDOWN, nFlags, ClientPoint(List(), point));
}

void ObjListFixture::Release(CPoint point, UINT nFlags)
{
    List().SendMessage(WM_LBUTTONUP, nFlags, ClientPoint(List(), point));
}

void ObjListFixture::MoveTo(CPoint point, UINT nFlags)
{
    List().SendMessage(WM_MOUSEMOVE, nFlags, ClientPoint(List(), point));
}

void ObjListFixture::Click(CPoint point, UINT nFlags)
{
    Press(point, nFlags);
    Release(point, nFlags & ~static_cast<UINT>(MK_LBUTTON));
    Paint();
}

std::vector<bool> ObjListFixture::Selected()
{
    GetObjInfoToList_Draw(&m_context);  // the engine's own selection, written into fresh records
    std::vector<bool> out;
    for (const OBJ_INFO* pRecord : ObjectInfoRecords(&m_context))
        out.push_back(pRecord->bySelected != 0);
    return out;
}

void ObjListFixture::SelectRecords(std::initializer_list<int> records)
{
    GetObjInfoToList_Draw(&m_context);
    std::vector<OBJ_INFO*> all = ObjectInfoRecords(&m_context);
    for (OBJ_INFO* pRecord : all)
        pRecord->bySelected = 0;
    for (int nRecord : records)
        all[nRecord]->bySelected = 1;
    InfoVECTORObjSelected_Draw(&m_context);
}

std::vector<ObjListFixture::Text> ObjListFixture::PaintedTexts()
{
    std::vector<Text> texts;
    HDC hMeta = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    CDC dc;
    dc.Attach(hMeta);
    List().OnPrint(&dc, nullptr);
    dc.Detach();
    HENHMETAFILE hPicture = ::CloseEnhMetaFile(hMeta);
    TextRecording recording;
    recording.pTexts = &texts;
    ::EnumEnhMetaFile(nullptr, hPicture, CollectText, &recording, nullptr);
    ::DeleteEnhMetaFile(hPicture);
    return texts;
}

const ObjListFixture::Text* ObjListFixture::FindText(const std::vector<Text>& texts, const std::wstring& text, int y)
{
    for (const Text& painted : texts)
        if (painted.text == text && (y < 0 || painted.y == y))
            return &painted;
    return nullptr;
}

void ObjListFixture::Refresh()
{
    GetObjInfoToList_Draw(&m_context);
    List().m_bScrollToSel = 1;
    List().RefreshRows(&m_context, true);
    Paint();
}

std::vector<int> ObjListFixture::Order()
{
    std::vector<int> out;
    for (const auto& object : CFigoraEngine::Of(&m_context)->Objects())
        out.push_back(static_cast<int>((object->stitches.front().x - 1000.0) / 200.0 + 0.5));
    return out;
}

void ObjListFixture::HoldControl(bool bDown)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
}
