/*
 * Drives the modal sheets and dialogs that view commands open, through a hook whose m_onIdle
 * callback gets each modal once it is idle, and adds helpers that draw a compound fill, type text
 * and click toolbar buttons. Each Run method sets a callback that captures its locals by
 * reference, runs the action, then clears the callback before returning.
 */
#include "ViewSheetsFixture.h"

#include "resource.h"

bool ViewSheetsFixture::RunObjectSheet(const std::function<void()>& command,
                                       const std::function<void(CObjParaSheet&)>& drive,
                                       const std::function<void(CEffectSheet&)>& effects)
{
    bool bShown = false;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        if (info.nKind != afxModalSheet || info.pObject == nullptr)
            return;
        ::SetForegroundWindow(info.hWnd);
        // Lets pending messages be handled before the driver touches the sheet.
        Pump();
        if (info.pObject->IsKindOf(RUNTIME_CLASS(CObjParaSheet)))
        {
            bShown = true;
            drive(*static_cast<CObjParaSheet*>(info.pObject));
        }
        else if (info.pObject->IsKindOf(RUNTIME_CLASS(CEffectSheet)) && effects)
        {
            effects(*static_cast<CEffectSheet*>(info.pObject));
        }
    };
    command();
    // Handles messages the command posted after its modal loop ended.
    Pump();
    m_hook.m_onIdle = nullptr;
    return bShown;
}

bool ViewSheetsFixture::RunObjectSheet(CTessaloomView* pView, const std::function<void(CObjParaSheet&)>& drive)
{
    return RunObjectSheet([pView] { pView->SendMessage(WM_COMMAND, ID_OBJECT_PROPERTIES, 0); }, drive);
}

size_t ViewSheetsFixture::RunModals(const std::function<void()>& action,
                                    const std::vector<std::function<void(CWnd&)>>& drivers)
{
    size_t nNext = 0;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        // Once every driver has had a modal, later ones are left alone.
        if ((info.nKind != afxModalDialog && info.nKind != afxModalSheet) || nNext >= drivers.size())
            return;
        ::SetForegroundWindow(info.hWnd);
        Pump();
        // nNext is bumped before the driver runs, so a modal this driver opens goes to the next
        // driver.
        drivers[nNext++](*static_cast<CWnd*>(info.pObject));
    };
    action();
    m_hook.m_onIdle = nullptr;
    return nNext;
}

size_t ViewSheetsFixture::RunDialogs(CTessaloomView* pView, UINT nCommand,
                                     const std::vector<std::function<void(CDialog&)>>& drivers)
{
    std::vector<std::function<void(CWnd&)>> windows;
    for (const std::function<void(CDialog&)>& drive : drivers)
        windows.push_back([&drive](CWnd& wnd) { drive(static_cast<CDialog&>(wnd)); });
    return RunModals(
        [&] {
            pView->SendMessage(WM_COMMAND, nCommand, 0);
            Pump();
        },
        windows);
}

void ViewSheetsFixture::DrawCompoundFill(CTessaloomView* pView, CPoint corner, CSize size)
{
    // For a 330 x 240 outline the hole is 110 x 80, starting at corner + (110, 80), so it sits in
    // the middle.
    const CSize third(size.cx / 3, size.cy / 3);
    std::vector<std::vector<CPoint>> outlines;
    for (const CRect& rect : {CRect(corner, size), CRect(corner + third, third)})
        outlines.push_back({rect.TopLeft(), CPoint(rect.right, rect.top), rect.BottomRight(), CPoint(rect.left, rect.bottom)});
    DrawRegion(pView, outlines);
}

void ViewSheetsFixture::TypeText(CTessaloomView* pView, CPoint point, const std::wstring& strText)
{
    pView->SendMessage(WM_COMMAND, ID_TOOL_TEXT, 0);
    Click(pView, point);
    for (wchar_t ch : strText)
        pView->SendMessage(WM_CHAR, ch, 1);
    Key(pView, VK_RETURN);
    Pump();
    EndTool(pView);
}

void ViewSheetsFixture::LeftClickButton(UINT nBar, UINT nCommand)
{
    CToolBar& bar = *m_pFrame->GetToolBar(nBar);
    CRect rect;
    ASSERT_TRUE(bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect));
    // The centre is in the toolbar's client coordinates, which mouse messages expect.
    const LPARAM lCentre = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    ::PostMessageW(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lCentre);
    ::PostMessageW(bar.m_hWnd, WM_LBUTTONUP, 0, lCentre);
    Pump();
}
