/*
 * Sets up the test program once per run: its own folder tree, the globals that point into it, the
 * frame class and the design document template. Each test then gets a fresh main frame, and at the
 * end every open document is marked unmodified, all documents are closed and the frame is
 * destroyed. Views come from the template as new, opened or second windows and are activated as
 * MDI children. Command states are read by running a view's update handlers against a probe. Input
 * reaches the view as window messages sent straight to it, each followed by Pump so queued work
 * settles.
 */
#include "ViewFixture.h"

#include "AppIds.h"
#include "CChildFrame.h"
#include "CEngineCall.h"
#include "CRecordingApp.h"
#include "DocumentIds.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "InputTool.h"
#include "LiboraTest.h"
#include "Localisation.h"
#include "PropBarIds.h"
#include "resource.h"

namespace
{

// Takes the place of a menu item or bar button while an update handler runs. It keeps the last
// enable and check it was given, starting enabled with a check of -1, so a handler that never sets
// a check can be told apart from one that sets 0.
class CStateProbe : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        // CCmdUI::Enable records that an enable was set. Without it, DoUpdate with disabling
        // turned on would call Enable again with whether a command handler exists, and that would
        // overwrite the handler's answer.
        CCmdUI::Enable(bOn);
        m_bEnabled = bOn != FALSE;
    }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    bool m_bEnabled = true;
    int m_nCheck = -1;
};

UINT ToolCommand(int nButton)
{
    // Buttons before FIRST_EFFECT count on from ID_STITCHTYPE_SATIN, and later ones count from
    // ID_EFFECT_AUTO_JUMP. For example, FIRST_EFFECT + 2 maps to ID_EFFECT_AUTO_JUMP + 2, which
    // needs both runs of ids to be consecutive.
    return nButton < CTessaloomView::FIRST_EFFECT
               ? ID_STITCHTYPE_SATIN + nButton
               : ID_EFFECT_AUTO_JUMP + (nButton - CTessaloomView::FIRST_EFFECT);
}
}  // namespace

// Made once by SetUpTestSuite and shared by every later test; NewView, OpenView and SecondView all
// create windows through it.
CMultiDocTemplate* ViewFixture::s_pTemplate = nullptr;

std::wstring ViewFixture::ProgramFolder()
{
    return TempPath(L"sorvane-view-tests");
}

void ViewFixture::SetUpTestSuite()
{
    // The template goes to the app only once per process, because AddDocTemplate hands it to the
    // app's document manager for good.
    if (s_pTemplate != nullptr)
        return;
    ::CreateDirectoryW(ProgramFolder().c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Temporary").c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Thread").c_str(), nullptr);
    // The thread and palette folders end in a backslash, while the program folder does not.
    g_GlobePara.strProgramFolder = ProgramFolder().c_str();
    g_GlobePara.strThreadFolder = (ProgramFolder() + L"\\Thread\\").c_str();
    g_GlobePara.strPaletteFolder = (ProgramFolder() + L"\\Palette\\").c_str();
    g_GlobePara.strColorway = L"Colorway1.tdb";
    // Every toolbar is marked as shown, so the frame lays out all its bars.
    for (int& nShown : g_GlobePara.nToolbar)
        nShown = 1;
    LiboraTest_SetProgramFolder(ProgramFolder().c_str());
    RegisterFrameClass(MAIN_WINDOW_CLASS);
    TestApp().SetRegistryKey(L"Sorvane View Tests");
    s_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTessaloomDoc), RUNTIME_CLASS(CChildFrame),
                                        RUNTIME_CLASS(CTessaloomView));
    TestApp().AddDocTemplate(s_pTemplate);
}

void ViewFixture::SetUp()
{
    // A new frame for each test; if the frame cannot load, the test stops there.
    m_pFrame = new CMainFrame;
    ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    TestApp().m_pMainWnd = m_pFrame;
    m_pFrame->ShowLaidOut();
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ::SetActiveWindow(m_pFrame->m_hWnd);
    Pump();
}

void ViewFixture::TearDown()
{
    for (POSITION pos = s_pTemplate->GetFirstDocPosition(); pos != nullptr;)
    {
        CTessaloomDoc* pDoc = static_cast<CTessaloomDoc*>(s_pTemplate->GetNextDoc(pos));
        // Both the engine's object flag and the document's flag are cleared before the documents
        // are closed.
        SetObjModifiedFlag(&pDoc->m_DrawContext, 0);
        pDoc->SetModifiedFlag(FALSE);
    }
    TestApp().CloseAllDocuments(FALSE);
    // The frame is destroyed only while its window still exists.
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    TestApp().m_pMainWnd = nullptr;
    Pump();
}

namespace
{
CTessaloomView* FirstView(CDocument* pDoc)
{
    // Gives null when the template opened no document.
    if (pDoc == nullptr)
        return nullptr;
    POSITION pos = pDoc->GetFirstViewPosition();
    return static_cast<CTessaloomView*>(pDoc->GetNextView(pos));
}
}  // namespace

CTessaloomView* ViewFixture::NewView()
{
    // A null path makes the template open a new, empty document.
    CTessaloomView* pView = FirstView(s_pTemplate->OpenDocumentFile(nullptr));
    Pump();
    if (pView != nullptr)
        Activate(pView);
    return pView;
}

CTessaloomView* ViewFixture::OpenView(const std::wstring& strPath)
{
    CTessaloomView* pView = FirstView(s_pTemplate->OpenDocumentFile(strPath.c_str()));
    Pump();
    if (pView != nullptr)
        Activate(pView);
    return pView;
}

CTessaloomView* ViewFixture::SecondView(CTessaloomView* pView)
{
    CDocument* pDoc = pView->GetDocument();
    // A new child frame on the same document. If it cannot be made, the result is null and nothing
    // is activated.
    CFrameWnd* pNewFrame = s_pTemplate->CreateNewFrame(pDoc, pView->GetParentFrame());
    if (pNewFrame == nullptr)
        return nullptr;
    // InitialUpdateFrame gives the new frame's view its initial update before it is read back as
    // the active view.
    s_pTemplate->InitialUpdateFrame(pNewFrame, pDoc);
    Pump();
    CTessaloomView* pSecond = static_cast<CTessaloomView*>(pNewFrame->GetActiveView());
    if (pSecond != nullptr)
        Activate(pSecond);
    return pSecond;
}

void ViewFixture::Activate(CTessaloomView* pView)
{
    // Assumes the view sits in an MDI child frame.
    CMDIChildWnd* pChild = static_cast<CMDIChildWnd*>(pView->GetParentFrame());
    pChild->MDIActivate();
    pView->SetFocus();
    Pump();
}

ViewFixture::CommandState ViewFixture::StateOf(CTessaloomView* pView, UINT nID)
{
    CStateProbe probe;
    // The id has to be set before DoUpdate, which routes the update to the view by this id. With
    // TRUE, a command that has no handler reads as disabled.
    probe.m_nID = nID;
    probe.DoUpdate(pView, TRUE);
    return {probe.m_bEnabled, probe.m_nCheck};
}

bool ViewFixture::ToolButtonEnabled(CTessaloomView* pView, int nButton)
{
    return StateOf(pView, ToolCommand(nButton)).bEnabled;
}

bool ViewFixture::ToolButtonChecked(CTessaloomView* pView, int nButton)
{
    return StateOf(pView, ToolCommand(nButton)).nCheck == 1;
}

bool ViewFixture::HasSelection(CTessaloomView* pView)
{
    return StateOf(pView, IDC_PROPBAR_STARTCODE).bEnabled;
}

void ViewFixture::ShowWorkingRecords(CTessaloomView* pView)
{
    pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    EXPECT_FALSE(HasSelection(pView)) << "the working records of a selection are the selection's";
}

void ViewFixture::ChangeInCall(CTessaloomView* pView, const std::function<void(MYCDC&)>& change)
{
    // The engine call object stays alive while change runs, so the change happens inside the call.
    CEngineCall call(pView, &Context(pView));
    change(Context(pView));
}

void ViewFixture::GoBackTo(CTessaloomView* pView, double dZoom, double x, double y)
{
    ChangeInCall(pView, [&](MYCDC& dc) {
        // These become the previous view's zoom and origin, and ID_VIEW_PREVIOUS then moves the
        // view to them.
        dc.dOldZoom = dZoom;
        dc.ptOldOrigin.x = x;
        dc.ptOldOrigin.y = y;
    });
    pView->SendMessage(WM_COMMAND, ID_VIEW_PREVIOUS, 0);
}

bool ViewFixture::ReadContextMenu(CTessaloomView* pView, CPoint point, const std::function<void(HMENU)>& read)
{
    MenuVisit visit;
    visit.onShown = [&read](HWND hMenuWnd) {
        read(reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0)));
    };
    {
        // The inner block ends the dismisser before Pump and before bSeen is read.
        CMenuDismisser menus(visit);
        pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    }
    Pump();
    return visit.bSeen;
}

su_dPOINT ViewFixture::VisibleCentre(CTessaloomView* pView)
{
    CRect rect;
    pView->GetClientRect(&rect);
    const MYCDC& dc = Context(pView);
    su_dPOINT centre;
    // Half the client size in pixels divided by the zoom gives logical units. For example, 800
    // pixels wide at zoom 2 puts the centre at origin.x + 200.
    centre.x = dc.ptOrigin.x + rect.Width() / 2.0 / dc.dZoom;
    centre.y = dc.ptOrigin.y + rect.Height() / 2.0 / dc.dZoom;
    return centre;
}

COLORREF ViewFixture::PixelAt(CTessaloomView* pView, CPoint point)
{
    // The view is repainted at once, so the pixel read reflects the current state.
    pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CClientDC dc(pView);
    return dc.GetPixel(point);
}

void ViewFixture::Press(CTessaloomView* pView, CPoint point, UINT nFlags)
{
    pView->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Release(CTessaloomView* pView, CPoint point)
{
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Move(CTessaloomView* pView, CPoint point, UINT nFlags)
{
    pView->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Key(CTessaloomView* pView, UINT nKey)
{
    pView->SendMessage(WM_KEYDOWN, nKey, 1);
    // The key-up lParam has a repeat count of 1 with its previous-state and transition bits set,
    // as the system sends it.
    pView->SendMessage(WM_KEYUP, nKey, 0xC0000001);
}

std::vector<COLORREF> ViewFixture::Shown(CWnd& wnd, const CRect& rect)
{
    return ShownPixels(wnd.GetSafeHwnd(), rect);
}

void ViewFixture::DrawClicked(CTessaloomView* pView, int nInsertType, const std::vector<CPoint>& points)
{
    // The insert type has to be set before the clicks, and each click is a move, press and release
    // followed by Pump.
    Context(pView).nInsertType = nInsertType;
    for (const CPoint& point : points)
    {
        Move(pView, point);
        Press(pView, point);
        Release(pView, point);
        Pump();
    }
    // Enter ends the shape after the last point.
    Key(pView, VK_RETURN);
    Pump();
}

void ViewFixture::DrawRunLine(CTessaloomView* pView, CPoint start)
{
    // The points are the start, 120 pixels right of it, then 80 pixels down from there.
    DrawClicked(pView, InputTool::INSERT_RUN_LINE, {start, start + CPoint(120, 0), start + CPoint(120, 80)});
}

CTessaloomView* ViewFixture::Reopened(CTessaloomView* pView, const std::wstring& strPath)
{
    CTessaloomDoc* pDoc = pView->GetDocument();
    ::DeleteFileW(strPath.c_str());
    if (!pDoc->OnSaveDocument(strPath.c_str()))
        return nullptr;
    pDoc->SetModifiedFlag(FALSE);
    pDoc->OnCloseDocument();
    Pump();
    return OpenView(strPath);
}

void ViewFixture::WithEachFaultyLanguageFile(const std::vector<UINT>& ids, const std::function<void()>& each)
{
    CScratchFolder language;
    const std::wstring strPath = language.PathOf(L"faulty.lng").GetString();
    for (FormatFault fault : FORMAT_FAULTS)
    {
        SCOPED_TRACE(FaultName(fault));
        EXPECT_TRUE(WriteFaultyLanguageFile(strPath, ids, fault));
        // Each round points the program's language file at the freshly written faulty file. It is
        // cleared after the last round.
        wcscpy(g_szLanguageFile, strPath.c_str());
        each();
    }
    g_szLanguageFile[0] = L'\0';
}
