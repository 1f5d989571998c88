// The view's life cycle: construction, the first update, activation of one of several views, Alt alone,
// a design's own threads, destruction, and a view that never got an engine context.
#include "ViewFixture.h"

#include "AppMessages.h"
#include "CColorBar.h"
#include "CColorWayDlg.h"
#include "CShowBar.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "Localisation.h"
#include "Needlora.h"
#include "STITCH_FILL.h"
#include "ViewIds.h"
#include "resource.h"

namespace
{
// Adds nothing to ViewFixture; each test uses its frame (m_pFrame) and helpers such as NewView,
// Context, Activate and Pump.
class ViewCoreTest : public ViewFixture
{
};

// Thickness is fixed at 0.4, so the colour-bar test tells its three threads apart by nCode alone.
THREAD_PARA Thread(int nCode, int nRed, int nGreen, int nBlue)
{
    THREAD_PARA thread;
    thread.nCode = nCode;
    thread.nRed = nRed;
    thread.nGreen = nGreen;
    thread.nBlue = nBlue;
    thread.dThickness = 0.4;
    return thread;
}
}  // namespace

TEST_F(ViewCoreTest, ConstructionFillsThePrintRecord)
{
    // Built on the stack and never created as a window, so everything read below comes from the
    // constructor alone.
    CTessaloomView view;
    const Print_Para& para = view.PrintSettings();
    // The texts the user gives start empty: the work sheet prints no field name as a value.
    for (const CString* pText : {&para.m_strName, &para.m_strDesigner, &para.m_strCompany, &para.m_strAddress,
                                 &para.m_strTel, &para.m_strWeb, &para.m_strMachine})
        EXPECT_TRUE(pText->IsEmpty()) << CStringA(*pText).GetString();
    // Both paths are built on ProgramFolder(), so the expectations follow wherever the fixture
    // places the program.
    EXPECT_EQ(std::wstring(para.m_strIcon), ProgramFolder() + L"\\Sorvane.bmp");
    EXPECT_EQ(std::wstring(para.m_strTemplatePath), ProgramFolder() + L"\\Option\\Design.cib");
    EXPECT_DOUBLE_EQ(para.m_dThreadAllowance, 1.85);
    EXPECT_EQ(para.m_fScale, 1.0f);
    EXPECT_EQ(para.m_nPages, 1);
    EXPECT_EQ(para.m_nCurPage, 1);
    EXPECT_EQ(para.m_pCDC, nullptr);
    // Each of the TOOL_BUTTONS slots starts unchecked and disabled; the index is streamed so a
    // failure names the slot.
    for (int i = 0; i < CTessaloomView::TOOL_BUTTONS; ++i)
    {
        EXPECT_FALSE(ToolButtonChecked(&view, i)) << i;
        EXPECT_FALSE(ToolButtonEnabled(&view, i)) << i;
    }
    EXPECT_EQ(view.WorkingObjectType(), -1);
    EXPECT_EQ(view.EngineContext(), nullptr);
}

TEST_F(ViewCoreTest, FirstUpdateBindsViewContextAndBars)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    // Context returns the engine context by reference; the checks show it is the document's own
    // m_DrawContext, aimed at this view and sized to the client rectangle it had when bound.
    MYCDC& dc = Context(pView);
    EXPECT_EQ(&dc, &pView->GetDocument()->m_DrawContext);
    EXPECT_EQ(dc.pWnd, pView);
    CRect rectClient;
    pView->GetClientRect(&rectClient);
    EXPECT_EQ(CRect(dc.rcClientInit), rectClient);
    EXPECT_TRUE(m_pFrame->GetColorBar().IsBoundTo(pView));
    EXPECT_EQ(m_pFrame->GetColorWayDlg().m_pView, pView);
    EXPECT_NE(pView->StitchListWindow(), nullptr);
    {
        // The code buttons' pictures already show the selection's codes: a selection change sends none.
        CMessageRecorder pictures(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        EXPECT_TRUE(pictures.Matches({}));
    }
    EXPECT_EQ(pView->PendingSimulation(), CTessaloomView::SIM_IDLE);
    EXPECT_TRUE(pView->GetParentFrame()->IsZoomed());
    // After the first update the context keeps no device context.
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewCoreTest, ActivationRetargetsEngineWindowAndBars)
{
    CTessaloomView* pFirst = NewView();
    ASSERT_NE(pFirst, nullptr);
    CTessaloomView* pSecond = SecondView(pFirst);
    ASSERT_NE(pSecond, nullptr);
    MYCDC& dc = Context(pFirst);
    // Both views share the first view's context through the one document; the order first, second,
    // first checks switching back as well as away.
    ASSERT_EQ(pSecond->EngineContext(), &dc);
    for (CTessaloomView* pView : {pFirst, pSecond, pFirst})
    {
        Activate(pView);
        EXPECT_EQ(dc.pWnd, pView);
        EXPECT_TRUE(m_pFrame->GetColorBar().IsBoundTo(pView));
        EXPECT_EQ(m_pFrame->GetShowBar().m_pView, pView);
        EXPECT_EQ(m_pFrame->GetColorWayDlg().m_pView, pView);
    }
}

TEST_F(ViewCoreTest, AnOpenedMachineFileIsListedUnderItsTitleInTheWindowMenu)
{
    CTessaloomView* pDrawn = NewView();
    ASSERT_NE(pDrawn, nullptr);
    DrawRunLine(pDrawn, CPoint(150, 150));
    CScratchFolder folder(L"SorvaneWindowMenu");
    // A non-ASCII title saved as a machine file, so the menu text must carry it through unchanged.
    const CString strPath = folder.PathOf(L"花样.dst");
    ASSERT_TRUE(pDrawn->GetDocument()->OnSaveDocument(strPath));
    CTessaloomView* pOpened = OpenView(strPath.GetString());
    ASSERT_NE(pOpened, nullptr);
    // The Window menu lists each design window under its window's control id.
    const HMENU hMenuBar = ::GetMenu(m_pFrame->m_hWnd);
    CString strListed;
    for (int i = 0; i < ::GetMenuItemCount(hMenuBar); ++i)
    {
        const HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        for (int j = 0; hPopup != nullptr && j < ::GetMenuItemCount(hPopup); ++j)
        {
            const UINT nID = ::GetMenuItemID(hPopup, j);
            // Every popup is scanned for the item whose id is the opened view's MDI child frame
            // control id; if several match, the last one wins.
            if (nID == static_cast<UINT>(pOpened->GetParentFrame()->GetDlgCtrlID()))
            {
                wchar_t szText[MAX_PATH] = L"";
                ::GetMenuStringW(hPopup, j, szText, MAX_PATH, MF_BYPOSITION);
                strListed = szText;
            }
        }
    }
    // The Window menu text has a prefix before the first space, which Mid drops; with no space
    // Find gives -1 and Mid(0) keeps the whole text, so the comparison fails visibly.
    EXPECT_EQ(strListed.Mid(strListed.Find(L' ') + 1), CString(L"花样.dst")) << CStringA(strListed).GetString();
}

TEST_F(ViewCoreTest, ClosingAViewLetsGoOfTheSharedBars)
{
    CTessaloomView* pFirst = NewView();
    ASSERT_NE(pFirst, nullptr);
    CTessaloomView* pSecond = SecondView(pFirst);
    ASSERT_NE(pSecond, nullptr);
    // SecondView leaves the shared context aimed at the second view, so closing that view is what
    // must hand it back.
    ASSERT_EQ(Context(pFirst).pWnd, pSecond);
    pSecond->GetParentFrame()->DestroyWindow();
    // Destruction is finished by messages, so the bars are checked only after they are handled.
    Pump();
    EXPECT_EQ(Context(pFirst).pWnd, pFirst) << "the engine's messages go to the view that stays";
    EXPECT_FALSE(m_pFrame->GetColorBar().IsBoundTo(pSecond));
    EXPECT_NE(m_pFrame->GetShowBar().m_pView, pSecond);
    EXPECT_NE(m_pFrame->GetColorWayDlg().m_pView, pSecond);
    Activate(pFirst);
    EXPECT_TRUE(m_pFrame->GetColorBar().IsBoundTo(pFirst));
}

TEST_F(ViewCoreTest, AltAloneLeavesTheMenuBarAlone)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    CMessageRecorder recorder(m_pFrame->m_hWnd, {WM_SYSCOMMAND, WM_ENTERMENULOOP});
    // Posted rather than sent, so the Alt press and release go through the message loop and the
    // view's PreTranslateMessage while Pump runs.
    pView->PostMessage(WM_SYSKEYDOWN, VK_MENU, 0x20380001);
    pView->PostMessage(WM_SYSKEYUP, VK_MENU, 0xC0380001);
    Pump();
    EXPECT_TRUE(recorder.Matches({}));
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &info);
    // GUI_INMENUMODE clear means no menu loop started on this thread.
    EXPECT_EQ(info.flags & GUI_INMENUMODE, 0u);
    MSG msg = {};
    msg.hwnd = pView->m_hWnd;
    msg.message = WM_SYSKEYUP;
    msg.wParam = VK_MENU;
    // A bare Alt key-up is consumed, while the same message for another key such as 'F' is passed
    // on.
    EXPECT_TRUE(pView->PreTranslateMessage(&msg));
    msg.wParam = 'F';
    EXPECT_FALSE(pView->PreTranslateMessage(&msg));
}

TEST_F(ViewCoreTest, DesignWithItsOwnThreadsShowsThemInTheColourBar)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    CTessaloomDoc* pDoc = pView->GetDocument();
    // The document's threads are replaced by three with codes 11, 12 and 13 before the design is
    // reopened from the .tsf file.
    pDoc->m_ThreadList.RemoveAll();
    pDoc->m_ThreadList.AddTail(Thread(11, 200, 0, 0));
    pDoc->m_ThreadList.AddTail(Thread(12, 0, 200, 0));
    pDoc->m_ThreadList.AddTail(Thread(13, 0, 0, 200));
    CTessaloomView* pOpened = Reopened(pView, ProgramFolder() + L"\\three-threads.tsf");
    ASSERT_NE(pOpened, nullptr);
    const CList<THREAD_PARA>& bar = m_pFrame->GetColorBar().m_ThreadList;
    ASSERT_EQ(bar.GetCount(), 3);
    int nCode = 11;
    // nCode steps once per element while GetNext advances pos, so the bar must hold 11, 12 and 13
    // in that order.
    for (POSITION pos = bar.GetHeadPosition(); pos != nullptr; ++nCode)
        EXPECT_EQ(bar.GetNext(pos).nCode, nCode);
    EXPECT_EQ(pOpened->GetDocument()->m_ThreadList.GetCount(), 3);
    // WM_IDLEUPDATECMDUI runs the update handlers; with three threads, slot indexes 0 to 2 are
    // enabled and index 3, the fourth slot, is not.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(m_pFrame->GetColorBar().GetToolBarCtrl().IsButtonEnabled(ID_THREAD_SLOT_FIRST + 2));
    EXPECT_FALSE(m_pFrame->GetColorBar().GetToolBarCtrl().IsButtonEnabled(ID_THREAD_SLOT_FIRST + 3));
}

TEST_F(ViewCoreTest, ViewWithoutContextIgnoresEverything)
{
    // Created as a bare child of the frame with no document, so no engine context is ever bound to
    // it.
    CTessaloomView* pView = new CTessaloomView;
    ASSERT_TRUE(pView->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_pFrame, 0xE900, nullptr));
    const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK,
                             WM_MOUSEMOVE,   WM_KEYDOWN,   WM_KEYUP,       WM_CHAR,      WM_MOUSEWHEEL,
                             WM_NCMOUSEMOVE, WM_TIMER};
    for (UINT nMessage : messages)
        pView->SendMessage(nMessage, nMessage == WM_TIMER ? 101 : 0, MAKELPARAM(10, 10));
    pView->Invalidate();
    pView->UpdateWindow();
    Pump();
    // Passing means every message was dropped: no context appeared and no left-button state was
    // kept.
    EXPECT_EQ(pView->EngineContext(), nullptr);
    EXPECT_FALSE(pView->IsLeftButtonDown());
    pView->DestroyWindow();
    Pump();
}

TEST_F(ViewCoreTest, DefaultParametersFromTheStyleLibraryOrBuiltIn)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    ASSERT_NE(dc.pDefStitchFill, nullptr);
    ASSERT_NE(dc.pDefDrawState, nullptr);
    // 窗口 > 新建窗口: the new window on the design starts from its defaults.
    const auto newWindow = [this]() -> CTessaloomView* {
        m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
        Pump();
        CMDIChildWnd* pChild = m_pFrame->MDIGetActive();
        return pChild != nullptr ? dynamic_cast<CTessaloomView*>(pChild->GetActiveView()) : nullptr;
    };

    // The engine's defaults (what the style library left there) become the working records.
    dc.nDefaultSource = 0;
    dc.pDefStitchFill->byStitchType = STITCH_FILL::CODE_LINE;
    dc.pDefDrawState->nColorIndex = 3;
    CTessaloomView* pSecond = newWindow();
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(pSecond, pView);
    EXPECT_EQ(pSecond->WorkingFill().byStitchType, dc.pDefStitchFill->byStitchType);
    const int nFirst = m_pFrame->GetColorBar().GetFirstIndex();
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(m_pFrame->GetColorBar().GetToolBarCtrl().IsButtonChecked(ID_THREAD_SLOT_FIRST + 3 - nFirst))
        << "the working colour is the default's";

    // Built-in defaults go the other way: into the working records and over the engine's.
    dc.nDefaultSource = 1;
    dc.pDefStitchFill->byStitchType = 99;
    CTessaloomView* pThird = newWindow();
    ASSERT_NE(pThird, nullptr);
    STITCH_FILL builtIn;
    Default_STITCH_PARA(&dc, builtIn);
    EXPECT_EQ(pThird->WorkingFill().byStitchType, builtIn.byStitchType);
    EXPECT_EQ(dc.pDefStitchFill->byStitchType, builtIn.byStitchType);
    // The shared context outlives the windows opened here, so the source is returned to 0 for
    // whatever runs after.
    dc.nDefaultSource = 0;
}
