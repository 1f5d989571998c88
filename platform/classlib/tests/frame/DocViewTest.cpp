// Templates, documents, views and the MDI frames around them.
#include "SampleFixture.h"
#include "FrameTestsRes.h"

namespace
{
using DocViewTest = SampleFixture;

CString CaptionOf(CWnd* pWnd)
{
    CString strText;
    pWnd->GetWindowText(strText);
    return strText;
}

CString MenuText(HMENU hMenu, int nPos)
{
    // Zeroed so a position with no item reads as an empty string; longer texts are cut to 127
    // characters.
    wchar_t szText[128] = {};
    ::GetMenuStringW(hMenu, nPos, szText, 128, MF_BYPOSITION);
    return szText;
}

// Position of the first occurrence of each event in the log; -1 when missing.
int IndexOf(const std::wstring& strEvent)
{
    const std::vector<std::wstring>& log = SampleLog();
    for (size_t i = 0; i < log.size(); i++)
    {
        if (log[i] == strEvent)
            return (int)i;
    }
    return -1;
}

TEST_F(DocViewTest, DocStringGivesTheSevenFields)
{
    const struct
    {
        CDocTemplate::DocStringIndex index;
        const wchar_t* pszExpected;
    } cases[] = {
        {CDocTemplate::windowTitle, L"Sorvane"},
        {CDocTemplate::docName, L"花样设计"},
        {CDocTemplate::fileNewName, L"Sorvane"},
        {CDocTemplate::filterName, L"Tessaloom Files(*.tsf)"},
        {CDocTemplate::filterExt, L".tsf"},
        {CDocTemplate::regFileTypeId, L"Sorvane.Embroidery"},
        {CDocTemplate::regFileTypeName, L"Sorvane Embroidery CAD"},
    };
    for (const auto& c : cases)
    {
        CString strField;
        // Each field is read from the template's document string by its index, and all seven are
        // expected to be present.
        EXPECT_TRUE(Template()->GetDocString(strField, c.index)) << c.index;
        EXPECT_STREQ(c.pszExpected, strField) << c.index;
    }
}

TEST_F(DocViewTest, NewDocumentsAreNumberedEachInItsFrameInTheFrameworkOrder)
{
    // A template of its own, so its running number starts here.
    CMultiDocTemplate fresh(IDR_DESIGNTYPE, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleChild),
                            RUNTIME_CLASS(CSampleView));
    // The local template's own counter numbers its new documents from 1, appended to the document
    // name.
    ASSERT_NE(nullptr, fresh.OpenDocumentFile(NULL));
    ASSERT_NE(nullptr, fresh.OpenDocumentFile(NULL));
    PumpSample();
    POSITION pos = fresh.GetFirstDocPosition();
    const wchar_t* pszTitles[] = {L"花样设计1", L"花样设计2"};
    for (const wchar_t* pszTitle : pszTitles)
    {
        ASSERT_NE(nullptr, pos);
        CDocument* pDoc = fresh.GetNextDoc(pos);
        EXPECT_STREQ(pszTitle, pDoc->GetTitle());
        POSITION posView = pDoc->GetFirstViewPosition();
        ASSERT_NE(nullptr, posView);
        CView* pView = pDoc->GetNextView(posView);
        EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CSampleView)));
        ASSERT_NE(nullptr, pView->GetParentFrame());
        EXPECT_TRUE(pView->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CSampleChild)));
        EXPECT_STREQ(pszTitle, CaptionOf(pView->GetParentFrame()));
    }
    // First occurrences must come in this order: the document, its frame, the new event, then the
    // initial update; the second document is activated last.
    int nDocument = IndexOf(L"document"), nFrame = IndexOf(L"frame"), nNew = IndexOf(L"new"),
        nInitial = IndexOf(L"initial update");
    EXPECT_LE(0, nDocument);
    EXPECT_LT(nDocument, nFrame);
    EXPECT_LT(nFrame, nNew);
    EXPECT_LT(nNew, nInitial);
    EXPECT_LE(0, IndexOf(L"activate 花样设计2"));
    // The template lives on the stack, so its documents and frames are closed before it goes out
    // of scope.
    fresh.CloseAllDocuments(FALSE);
    PumpSample();
}

TEST_F(DocViewTest, FileNewGoesThroughTheApplicationToTheTemplate)
{
    // Sent to the main frame, the command is routed to the application, which opens one document
    // through the template.
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    PumpSample();
    EXPECT_EQ(1, OpenDocumentCount());
    EXPECT_NE(nullptr, m_pFrame->MDIGetActive());
}

TEST_F(DocViewTest, DocumentMenuAndCaptionFollowTheActiveChild)
{
    // With no document open, the frame shows its own default menu and a bare caption.
    HMENU hFrameMenu = m_pFrame->m_hMenuDefault;
    EXPECT_EQ(hFrameMenu, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_STREQ(L"Sorvane", CaptionOf(m_pFrame));

    CSampleDoc* pFirst = NewDocument();
    CSampleDoc* pSecond = NewDocument();
    PumpSample();
    CString strFirst = pFirst->GetTitle(), strSecond = pSecond->GetTitle();
    // Once a child is open, the bar carries the template's shared menu and the caption names the
    // active document, the one opened last.
    EXPECT_EQ(Template()->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_STREQ(L"Sorvane - " + strSecond, CaptionOf(m_pFrame));

    // Cleared so that the activation events checked below come only from this switch.
    SampleLog().clear();
    POSITION pos = pFirst->GetFirstViewPosition();
    CFrameWnd* pFirstFrame = pFirst->GetNextView(pos)->GetParentFrame();
    m_pFrame->MDIActivate(pFirstFrame);
    PumpSample();
    EXPECT_EQ(pFirstFrame, m_pFrame->MDIGetActive());
    EXPECT_STREQ(L"Sorvane - " + strFirst, CaptionOf(m_pFrame));
    EXPECT_LE(0, IndexOf(L"deactivate " + std::wstring(strSecond)));
    EXPECT_LE(0, IndexOf(L"activate " + std::wstring(strFirst)));

    // Closing the active child hands activation, menu and caption back to the second document;
    // closing the last one restores the default menu and bare caption.
    pFirstFrame->SendMessage(WM_CLOSE);
    PumpSample();
    EXPECT_EQ(Template()->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_STREQ(L"Sorvane - " + strSecond, CaptionOf(m_pFrame));
    pos = pSecond->GetFirstViewPosition();
    pSecond->GetNextView(pos)->GetParentFrame()->SendMessage(WM_CLOSE);
    PumpSample();
    EXPECT_EQ(0, OpenDocumentCount());
    EXPECT_EQ(hFrameMenu, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_STREQ(L"Sorvane", CaptionOf(m_pFrame));
}

// Window > New Window: the document's frames are numbered ":1", ":2" in their titles and the main caption, and the
// one left after a close goes back to the plain title.
TEST_F(DocViewTest, ANewWindowNumbersTheFramesOfItsDocument)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    const CString strTitle = pDoc->GetTitle();
    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    PumpSample();
    std::vector<CFrameWnd*> frames;
    // Walks the document's views and collects each view's frame, in view order.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;)
        frames.push_back(pDoc->GetNextView(pos)->GetParentFrame());
    ASSERT_EQ(2u, frames.size());
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_STREQ(strTitle + L":1", CaptionOf(frames[0]));
    EXPECT_STREQ(strTitle + L":2", CaptionOf(frames[1]));
    EXPECT_EQ(frames[1], m_pFrame->MDIGetActive());
    EXPECT_STREQ(L"Sorvane - " + strTitle + L":2", CaptionOf(m_pFrame));

    // With one frame left, the number suffix is dropped; the document stays open because a view
    // remains.
    frames[0]->SendMessage(WM_CLOSE);
    PumpSample();
    EXPECT_EQ(1, OpenDocumentCount());
    EXPECT_STREQ(strTitle, CaptionOf(frames[1]));
    EXPECT_STREQ(L"Sorvane - " + strTitle, CaptionOf(m_pFrame));
}

TEST_F(DocViewTest, MaximisedChildPutsItsSystemMenuFirstAndItsTitleInTheCaption)
{
    CString strTitle = NewDocument()->GetTitle();
    PumpSample();
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = m_pFrame->MDIGetActive(&bMaximized);
    ASSERT_NE(nullptr, pChild);
    pChild->MDIMaximize();
    PumpSample();
    m_pFrame->MDIGetActive(&bMaximized);
    EXPECT_TRUE(bMaximized);
    HMENU hBar = ::GetMenu(m_pFrame->m_hWnd);
    EXPECT_EQ(hBar, Template()->m_hMenuShared);
    // Windows adds the child's system menu in front of the document menu's three popups.
    EXPECT_NE(nullptr, ::GetSubMenu(hBar, 0));
    EXPECT_STREQ(L"文件(&F)", MenuText(hBar, 1));
    EXPECT_STREQ(L"编辑(&E)", MenuText(hBar, 2));
    EXPECT_GE(::GetMenuItemCount(hBar), 4);
    // While maximised, the main caption puts the child's title in brackets; after restoring, the
    // plain form returns and the first document popup is back at position 0.
    EXPECT_STREQ(L"Sorvane - [" + strTitle + L"]", CaptionOf(m_pFrame));
    pChild->MDIRestore();
    PumpSample();
    EXPECT_STREQ(L"Sorvane - " + strTitle, CaptionOf(m_pFrame));
    EXPECT_STREQ(L"文件(&F)", MenuText(::GetMenu(m_pFrame->m_hWnd), 0));
}

TEST_F(DocViewTest, CommandsReachTheActiveViewByMenuAndAccelerator)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    m_pFrame->SendMessage(WM_COMMAND, ID_SAMPLE_COMMAND);
    EXPECT_EQ(1, std::count(SampleLog().begin(), SampleLog().end(), L"view command"));

    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pDoc->GetNextView(pos);
    // A hand-built F5 key-down aimed at the view; AfxPreTranslateMessage translates it as an
    // accelerator for the same command and returns TRUE, so the count reaches 2.
    MSG msg{pView->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ(2, std::count(SampleLog().begin(), SampleLog().end(), L"view command"));
}

namespace
{
// A control that asks for every key, as a dropped list asks for Esc and Enter.
class CKeyTakingWnd : public CWnd
{
protected:
    // DLGC_WANTMESSAGE claims every key, so AfxPreTranslateMessage has to leave the key to the
    // control.
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTMESSAGE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyTakingWnd, CWnd)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()
}  // namespace

TEST_F(DocViewTest, AKeyTheControlAsksForIsNoAccelerator)
{
    CSampleDoc* pDoc = NewDocument();
    PumpSample();
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pDoc->GetNextView(pos);
    CKeyTakingWnd control;
    ASSERT_TRUE(control.Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), pView, 1));
    MSG msg{control.m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    // The same F5 aimed at the control is not translated, and the view never gets the command.
    EXPECT_FALSE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ(0, std::count(SampleLog().begin(), SampleLog().end(), L"view command"));
    control.DestroyWindow();
}

TEST_F(DocViewTest, PopupItemsAreUpdatedAlongTheRoutingAndGreyedWithoutHandler)
{
    NewDocument();
    PumpSample();
    HMENU hEdit = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), 1);
    ASSERT_NE(nullptr, hEdit);
    // The low word of lParam is the popup's index, 1 while the child is not maximised, and the
    // high word FALSE marks it as not the window menu.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hEdit), MAKELPARAM(1, FALSE));
    // The view's update handler checks and enables its item, and the item with no handler anywhere
    // along the routing is greyed.
    EXPECT_EQ((UINT)MF_CHECKED, ::GetMenuState(hEdit, ID_SAMPLE_COMMAND, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, ::GetMenuState(hEdit, ID_SAMPLE_COMMAND, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ((UINT)MF_GRAYED, ::GetMenuState(hEdit, ID_SAMPLE_NO_HANDLER, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(DocViewTest, PromptsAreTheTextBeforeTheLineFeedAndTheIdleTextIsTheLayers)
{
    CString strPrompt;
    // The command's prompt is only the part of its string before the line feed.
    m_pFrame->GetMessageString(ID_SAMPLE_COMMAND, strPrompt);
    EXPECT_STREQ(L"执行样本命令", strPrompt);
    m_pFrame->GetMessageString(AFX_IDS_IDLEMESSAGE, strPrompt);
    EXPECT_STREQ(L"就绪", strPrompt);
}

TEST_F(DocViewTest, MenuPromptsGoToTheMessageBarAndTheIdleTextWhenMenusClose)
{
    // Any child with the status bar's id is the message bar.
    CWnd bar;
    // Created hidden as a plain static; giving it the status bar's id is enough for the frame to
    // write prompts into it.
    ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 100, 20), m_pFrame, AFX_IDW_STATUS_BAR));
    NewDocument();
    PumpSample();
    HMENU hEdit = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), 1);
    // Highlighting an item writes that command's prompt into the bar.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_SAMPLE_COMMAND, MF_STRING), reinterpret_cast<LPARAM>(hEdit));
    CString strText;
    bar.GetWindowText(strText);
    EXPECT_STREQ(L"执行样本命令", strText);
    // Flags of 0xFFFF with a null menu is the Windows signal that the menu has closed, which
    // brings back the idle text.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    bar.GetWindowText(strText);
    EXPECT_STREQ(L"就绪", strText);
    bar.DestroyWindow();
}

TEST_F(DocViewTest, ClosingTheMainFrameAsksEachModifiedDocumentOnce)
{
    CSampleDoc* pFirst = NewDocument();
    CSampleDoc* pSecond = NewDocument();
    pFirst->SetModifiedFlag();
    pSecond->SetModifiedFlag();
    // Two IDNO answers, one for each modified document the close is expected to ask about.
    SampleApp().m_answers = {IDNO, IDNO};
    HWND hFrame = m_pFrame->m_hWnd;
    // Closing the main frame handles the modified documents, destroys the frame and posts WM_QUIT,
    // all checked below.
    m_pFrame->SendMessage(WM_CLOSE);
    m_pFrame = nullptr;  // gone with its window
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));  // the program ends
    // Two recorded messages show that each document was asked once.
    EXPECT_EQ(2u, SampleApp().m_messages.size());
    EXPECT_EQ(0, OpenDocumentCount());
    EXPECT_FALSE(::IsWindow(hFrame));
}
}  // namespace
