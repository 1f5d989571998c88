/*
 * Opens the colour-object window over the test design and drives its list. Open publishes the
 * design, creates the modeless dialog only on its first call, then paints. The mouse helpers turn
 * list points into client points and send the messages synchronously, so the effects are visible
 * on return. PaintedTexts replays one OnPrint of the list into an enhanced metafile and reads back
 * each text drawn, with its reference point and the text colour in force at that moment.
 */
#include "ObjListFixture.h"

#include "Figora.h"

namespace
{
struct TextRecording
{
    COLORREF crColor = 0;
    std::vector<ObjListFixture::Text>* pTexts;
};

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    // Records are visited in drawing order, so each text takes the colour of the last
    // EMR_SETTEXTCOLOR before it; a text drawn before any such record keeps 0.
    TextRecording& recording = *reinterpret_cast<TextRecording*>(lParam);
    if (pRecord->iType == EMR_SETTEXTCOLOR)
        recording.crColor = reinterpret_cast<const EMRSETTEXTCOLOR*>(pRecord)->crColor;
    if (pRecord->iType == EMR_EXTTEXTOUTW)
    {
        const EMREXTTEXTOUTW& text = *reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        const wchar_t* pszText =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) + text.emrtext.offString);
        recording.pTexts->push_back(ObjListFixture::Text{text.emrtext.ptlReference.x, text.emrtext.ptlReference.y,
                                                         std::wstring(pszText, text.emrtext.nChars), recording.crColor});
    }
    return 1;
}

LPARAM ClientPoint(CEmbView& list, CPoint point)
{
    // With the list scrolled down by 36, list point (58, 79) becomes client point (58, 43).
    const CPoint client = point - list.GetScrollPosition();
    return MAKELPARAM(client.x, client.y);
}
}  // namespace

void ObjListFixture::SetUp()
{
    ASSERT_TRUE(Start());
}

void ObjListFixture::TearDown()
{
    if (m_dlg.GetSafeHwnd() != nullptr)
        m_dlg.DestroyWindow();
    Stop();
    Pump();
}

CEmbView& ObjListFixture::Open()
{
    Publish();
    if (m_dlg.GetSafeHwnd() == nullptr)
    {
        EXPECT_TRUE(m_dlg.CreateModeless(&m_context));
        m_dlg.MarkShown();
    }
    Paint();
    return List();
}

void ObjListFixture::Paint()
{
    m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
}

void ObjListFixture::Refresh()
{
    GetObjInfoToList_Draw(&m_context);
    List().AskScrollToSelection();
    List().RefreshRows(&m_context, true);
    Paint();
}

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
    // Button flags on a release tell what is still held after it, so the left button is dropped.
    Release(point, nFlags & ~static_cast<UINT>(MK_LBUTTON));
    Paint();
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
